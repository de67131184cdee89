#pragma once

class Loot;
class ShopDataBase;

/// The hero's numbers, as they stand before any purchase.
struct HeroStats {
    int maxHP = 200;
    bool regenHP = false;
    double speedY = 2.5;

    int heroReload = 18; ///< Frames between two shots.
    double speedBullet = 13;
    int minDamage = 5;
    int maxDamage = 7;
    int critChance = 10;
    double critPower = 1.3;

    int magnitRadius = 50;     ///< How near a touch must be to take a pickup.
    int autoPick = 0;          ///< The chance that a pickup is taken as it drops.
    double costDeadBust = 0;   ///< The extra share of every enemy's coins.
    double speedEnemyBust = 1; ///< The factor on every enemy's walking speed.
};

/// The numbers with a slot's purchases applied.
HeroStats loadParamsHero(const ShopDataBase& record);

/// Applies the third line of passive upgrades, which improves the level's bonus boxes and not the hero.
void applyBonusPassives(const ShopDataBase& record, Loot& loot);
