// The fifteen bonus boxes, and the draw among them.
#include "engine/runtime/Search.h"
#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/Lightning.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/bullet/BlastBullets.h"
#include "source/unitAll/my/Hero.h"
#include "source/unitAll/my/Targets.h"
#include "source/unitAll/my/bonus/BaseBonus.h"

namespace {

Hero& hero() {
    return currentLevel().hero();
}

// Works on a list of its own, so dropping the dead leaves the world's list as it is and keeps the
// order from last to first.
Enemies livingEnemies() {
    Enemies enemies = enemiesLastToFirst();
    std::erase_if(enemies, [](const auto& enemy) { return enemy->dead(); });
    return enemies;
}

} // namespace

/// Heals a tenth.
struct Heal_1 final : BaseBonus {
    Heal_1() : BaseBonus({"heal1Ikon", "heal_1", "heal"}) {}
    // The power scales the share itself: at a power of 1.5 the hero is passed 0.15.
    void actionBonus() override { hero().setHPBonus(0.1 * power()); }
};

/// Heals a fifth.
struct Heal_2 final : BaseBonus {
    Heal_2() : BaseBonus({"heal2Ikon", "heal_2", "heal"}) {}
    void actionBonus() override { hero().setHPBonus(0.2 * power()); }
};

/// Heals three tenths.
struct Heal_3 final : BaseBonus {
    Heal_3() : BaseBonus({"heal3Ikon", "heal_3", "heal"}) {}
    void actionBonus() override { hero().setHPBonus(0.3 * power()); }
};

/// Chain lightning, from the nearest enemy on.
struct Damage_1 final : BaseBonus {
    Damage_1() : BaseBonus({"lightIkon", "damage_1", "bonus_chainLight", 0, 0.6}) {}
    void actionBonus() override {
        constexpr LightningChain chain{
            .mostLinks = 4, .bonus = true, .makeLink = makerOf<LightningLink, ChainLightBonus_light>};
        const Enemies& enemies = world().allEnemy.objects();
        const auto distance = [this](const auto& enemy) { return Amath::distance(position(), enemy->position()); };
        // With no enemies there is no nearest one: the link and the chain are left out, but the
        // caption still shows.
        if (const auto nearest = engine::leastBy(enemies, distance); nearest != enemies.end()) {
            // strike is given the enemy but not the box, so the link from the box to him is made
            // here.
            chain.makeLink()->init(position(), (*nearest)->position());
            chain.strike(**nearest, static_cast<int>(40 * power()));
        }
        showCaption("shock", 1.6, {10, 2});
    }
};

/// A bomb.
struct Damage_2 final : BaseBonus {
    Damage_2() : BaseBonus({"bombIkon", "damage_2"}) {}
    void actionBonus() override {
        for (const auto& enemy : enemiesLastToFirst()) {
            // The range is taken to a point 25 less in y than the enemy's position, and 250 itself
            // is out. With the box at y 300 and an enemy at the same x and y 570, the distance is
            // 245 and he is hit.
            if (Amath::distance(position(), {enemy->x, enemy->y - 25}) < 250)
                enemy->setDamage(static_cast<int>(50 * power()), true);
        }
        std::make_shared<ExplorerRocket>()->init(position());
        showCaption("booom", 1.2, {10, 2});
    }
};

/// A ring of twelve bullets.
struct Damage_3 final : BaseBonus {
    Damage_3() : BaseBonus({"splashIkon", "damage_3", "damage_3"}) {}
    void actionBonus() override {
        // Steps of 30 from 0 to 330 degrees make the twelve bullets; 360 is left out because it
        // would double the first.
        for (int degrees = 0; degrees < 360; degrees += 30)
            bulletCache.get()->init(position(), 8, 70 * power(), Amath::toRadians(degrees));
        showCaption("splash", 1.2);
    }

    MyCache<BulletBonusDamage3> bulletCache{12};
};

/// Slows the soldiers.
struct DeBaf_1 final : BaseBonus {
    DeBaf_1() : BaseBonus({"slowIkon", "debaf_1", "slowSpeed", 150}) {}
    void actionBonus() override {
        // duration() is 150 frames times the power, cut to a whole number: 225 at a power of 1.5.
        // The box's panel is given the result of the same call.
        for (const auto& enemy : livingEnemies())
            enemy->slowSpeed(duration());
        showCaption("slowDown", 1.3);
    }
};

/// Weakens the soldiers.
struct DeBaf_2 final : BaseBonus {
    DeBaf_2() : BaseBonus({"curseIkon", "debaf_2", "weakness", 150}) {}
    void actionBonus() override {
        for (const auto& enemy : livingEnemies())
            enemy->debuffDamage(duration());
        showCaption("weakness", 1.3);
    }
};

/// Freezes the soldiers.
struct DeBaf_3 final : BaseBonus {
    DeBaf_3() : BaseBonus({"freezIkon", "debaf_3", "freez", 150}) {}
    void actionBonus() override {
        for (const auto& enemy : livingEnemies())
            enemy->stunInner(duration());
        showCaption("freezeText", 1.3);
    }
};

/// Speeds the hero up.
struct Baf_1 final : BaseBonus {
    Baf_1() : BaseBonus({"speedIkon", "baf_1", "speed", 150}) {}
    void actionBonus() override { hero().setSpeedBaf(duration()); }
};

/// Shields the hero.
struct Baf_2 final : BaseBonus {
    Baf_2() : BaseBonus({"defenceIkon", "baf_2", "defenc", 150}) {}
    void actionBonus() override { hero().setDefence(duration()); }
};

/// Makes every shot a strong critical hit.
struct Baf_3 final : BaseBonus {
    Baf_3() : BaseBonus({"powerIkon", "baf_3", "attack", 150}) {}
    void actionBonus() override { hero().setDamageBaff(duration()); }
};

/// The coin magnet.
struct Money_1 final : BaseBonus {
    Money_1() : BaseBonus({"magnitIkon", "money_1", "money", 300}) {}
    void actionBonus() override {
        hero().setMoneyAutoPickBonusInner(duration());
        showCaption("magnit", 1.3);
    }
};

/// Two more coins for each kill.
struct Money_2 final : BaseBonus {
    Money_2() : BaseBonus({"twoMoneyIkon", "money_2", "money", 200}) {}
    void actionBonus() override {
        hero().setBonusThoMoney(duration());
        showCaption("costPlus2", 1.2);
    }
};

/// A crystal for each kill.
struct Money_3 final : BaseBonus {
    Money_3() : BaseBonus({"dobleMoney", "money_3", "money", 150}) {}
    void actionBonus() override {
        hero().setDobleMoneyBonus(duration());
        showCaption("costX2", 1.2);
    }
};

namespace {

// Builds one group's row, with its types in rising order of tier. A fourth type in a row would not
// compile.
template <class... Box>
constexpr std::array<Maker<BaseBonus>, 3> tiers{makerOf<BaseBonus, Box>...};

// The rows stand in the order of the group numbers, which start at 1: group 1 heals and group 5 is
// about money. Moving a row changes what getClassBonus returns for a group.
constexpr std::array boxesByGroup{
    tiers<Heal_1, Heal_2, Heal_3>, tiers<Damage_1, Damage_2, Damage_3>, tiers<DeBaf_1, DeBaf_2, DeBaf_3>,
    tiers<Baf_1, Baf_2, Baf_3>,    tiers<Money_1, Money_2, Money_3>,
};

} // namespace

int StaticParam::getBonus(int last) {
    // Starting from last makes the loop roll at least once, and it rolls on until the group
    // differs, so the result is never last. It needs a second group to be able to end.
    int group = last;
    while (group == last)
        group = Amath::randomInt(1, bonusGroups);
    return group;
}

Maker<BaseBonus> StaticParam::getClassBonus(int group) {
    // The fraction is cut off before the tests, so 20.9 counts as 20 and gives tier 3. From 21 to
    // 49 it is tier 2, and from 50 on tier 1.
    const int roll = static_cast<int>(Amath::random(0, 100));
    if (roll <= 20)
        return getClassBonus(group, 3);
    return getClassBonus(group, roll < 50 ? 2 : 1);
}

// A group out of range gives a null maker, but a tier outside 1 to 3 throws from at. Group 2 with
// tier 3 reads row 1, place 2, which is Damage_3.
Maker<BaseBonus> StaticParam::getClassBonus(int group, int tier) {
    return group >= 1 && group <= bonusGroups ? boxesByGroup.at(group - 1).at(tier - 1) : nullptr;
}
