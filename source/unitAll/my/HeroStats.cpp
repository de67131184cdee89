/*
 * Turns a save record into the hero's battle numbers and the level's loot bonuses. Weapon levels
 * add fixed steps to the defaults, while passives are looked up in tables of small functions, one
 * table to a line. applyBought walks a line and runs the function for each owned position. Lines a
 * and b change HeroStats; line c changes a Loot that the caller owns.
 */
#include "source/unitAll/my/HeroStats.h"

#include "source/dataBase/ShopDataBase.h"
#include "source/level/Loot.h"

namespace {

template <class Target>
using Upgrades = std::array<void (*)(Target&), ShopDataBase::passivesInLine>;

// Raises compound on the current value: with all three owned, 200 becomes 240, then 312, then 468.
void raiseHealth(HeroStats& stats, double share) {
    stats.maxHP = static_cast<int>(stats.maxHP + stats.maxHP * share);
}

// The result is cut to a whole number, so two widenings take 50 to 75 and then 112.
void widenMagnet(HeroStats& stats) {
    stats.magnitRadius = static_cast<int>(stats.magnitRadius * 1.5);
}

constexpr Upgrades<HeroStats> lineA{
    [](HeroStats& stats) { raiseHealth(stats, 0.2); }, [](HeroStats& stats) { stats.costDeadBust += 0.1; },
    [](HeroStats& stats) { raiseHealth(stats, 0.3); }, [](HeroStats& stats) { stats.costDeadBust += 0.2; },
    [](HeroStats& stats) { raiseHealth(stats, 0.5); }, [](HeroStats& stats) { stats.regenHP = true; },
};

constexpr Upgrades<HeroStats> lineB{
    widenMagnet, [](HeroStats& stats) { stats.speedY += 0.5; }, [](HeroStats& stats) { stats.autoPick = 20; },
    widenMagnet, [](HeroStats& stats) { stats.speedY += 1; },   [](HeroStats& stats) { stats.autoPick = 50; },
};

constexpr Upgrades<Loot> lineC{
    [](Loot& loot) { loot.setBonusProcentDrop(3); },          [](Loot& loot) { loot.setBonusPower(0.1); },
    [](Loot& loot) { loot.setBonusProcentDrop(7); },          [](Loot& loot) { loot.setBonusPower(0.2); },
    [](Loot& loot) { loot.setBonusProcentDropTwoBonus(10); }, [](Loot& loot) { loot.setBonusProcentDropTwoBonus(20); },
};

template <class Target>
void applyBought(const ShopDataBase& record, PassiveLine line, const Upgrades<Target>& upgrades, Target& target) {
    // Positions in the record start at 1 and the table at 0. Each is tested alone, so gaps are
    // allowed.
    for (int position = 1; position <= ShopDataBase::passivesInLine; ++position) {
        if (record.ownsPassive(line, position))
            upgrades.at(position - 1)(target);
    }
}

} // namespace

// At fireRate 3 the reload is 15 frames and the bullet speed 14.5; at damage 2 the roll is 11 to
// 13.
HeroStats loadParamsHero(const ShopDataBase& record) {
    HeroStats stats;
    const int fireRate = record.weaponLevel(WeaponPart::fireRate);
    stats.heroReload -= fireRate;
    stats.speedBullet += 0.5 * fireRate;
    const int crit = record.weaponLevel(WeaponPart::crit);
    stats.critChance += crit;
    stats.critPower += 0.1 * crit;
    const int damage = record.weaponLevel(WeaponPart::damage);
    stats.minDamage += 3 * damage;
    stats.maxDamage += 3 * damage;

    applyBought(record, PassiveLine::a, lineA, stats);
    applyBought(record, PassiveLine::b, lineB, stats);
    return stats;
}

void applyBonusPassives(const ShopDataBase& record, Loot& loot) {
    applyBought(record, PassiveLine::c, lineC, loot);
}
