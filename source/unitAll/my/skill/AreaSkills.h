/*
 * Defines skills that fire a single bullet for each double tap and then cool down. Each hands its
 * number and cool-down to BaseSkill, derives its damage from the launcher's level alone, and draws
 * its bullets from a pool of its own, so the skills don't use up each other's bullets.
 */
#pragma once

#include "source/unitAll/bullet/BlastBullets.h"
#include "source/unitAll/bullet/EnergyBullets.h"
#include "source/unitAll/my/skill/BaseSkill.h"

/// The ball lightning.
class ChaingLight final : public BaseSkill {
public:
    ChaingLight() : BaseSkill(5, 90) {}
    void init(int level, int /*damage*/) override { _damage = 15 + 3 * level; }

private:
    void launch() override;

    MyCache<ChainLightBullet> cacheBullet{skillPoolSize};
};

class Laser final : public BaseSkill {
public:
    Laser() : BaseSkill(7, 100) {}
    void init(int level, int /*damage*/) override { _damage = 18 + 3 * level; }

private:
    void launch() override;

    MyCache<LaserBullet> cacheBullet{50};
};

class Rocket final : public BaseSkill {
public:
    Rocket() : BaseSkill(9, 90) {}
    // The cast drops the half that odd levels bring: level 1 gives 27.5 and so 27, level 2 gives
    // 30.
    void init(int level, int /*damage*/) override { _damage = static_cast<int>(25 + 2.5 * level); }

private:
    void launch() override;

    MyCache<RocketBullet> cacheBullet{skillPoolSize};
};

/// The freezing grenade, thrown at the point of the second tap.
class GranateStun final : public BaseSkill {
public:
    GranateStun() : BaseSkill(10, 120) {}
    void init(int level, int /*damage*/) override { _damage = 16 + 3 * level; }

private:
    void launch() override;

    MyCache<GranateStunBullet> cacheBullet{skillPoolSize};
};

/// The quake.
class HolyStolb final : public BaseSkill {
public:
    HolyStolb() : BaseSkill(11, 190) {}
    void init(int level, int /*damage*/) override { _damage = 25 + 3 * level; }

private:
    // Needs no place to start from: the bullet is given nothing but the damage.
    void launch() override { cacheBullet.get()->init(_damage); }

    MyCache<HolyStolbBullet> cacheBullet{skillPoolSize};
};

/// The plasma ball.
class MegaShar final : public BaseSkill {
public:
    MegaShar() : BaseSkill(12, 150) {}
    void init(int level, int /*damage*/) override { _damage = 4 + level; }

private:
    void launch() override;

    MyCache<MegaSharBullet> cacheBullet{skillPoolSize};
};
