#pragma once

#include "source/framework/Pools.h"
#include "source/gui/Effects.h"
#include "source/unitAll/bullet/LobbedShot.h"

/// The hero's rocket. It explodes on the first enemy that it meets, and hurts all who are near.
class RocketBullet final : public Projectile, public IBullet {
public:
    RocketBullet();
    void init(Point start, double speed, int damage);

private:
    void checkDist() override;

    std::shared_ptr<ExplorerRocket> _explore = std::make_shared<ExplorerRocket>();
    int _damage = 0;
};

/// The freezing grenade.
class GranateStunBullet final : public LobbedShot {
public:
    GranateStunBullet();
    void init(Point start, Point target, int damage);
    void update() override;

private:
    void burst() override;

    int _damage = 0;
};

/// The quake: a fixed grid of explosions that crosses the field a column at a time. It shows nothing itself.
class HolyStolbBullet final : public GameObject {
public:
    void init(int damage);
    void update() override;

private:
    static constexpr int columns = 8;
    static constexpr int rows = 3;

    void fireOne(int column);

    MyCache<ExplorerRocket> _explosions{static_cast<size_t>(columns) * rows};
    int _innerExplore = 2; ///< Frames to the next step.
    int _steps = 0;
    int _damage = 0;
};

/// One of the twelve bullets of the splash box.
class BulletBonusDamage3 final : public Projectile, public IBullet {
public:
    BulletBonusDamage3();
    void init(Point start, double speed, double damage, double angel);

private:
    void checkDist() override;

    double _speed = 0;
    int _damage = 0;
};
