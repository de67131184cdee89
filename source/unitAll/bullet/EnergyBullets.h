#pragma once

#include <array>

#include "source/framework/Pools.h"
#include "source/gui/Lightning.h"
#include "source/unitAll/bullet/Projectile.h"

/// The ball lightning. The first enemy that it touches starts a chain.
class ChainLightBullet final : public Projectile, public IBullet {
public:
    ChainLightBullet();
    void init(Point start, double speed, int damage);

private:
    void checkDist() override;
    void attackLight(BaseEnemy& enemy) const;

    int _damage = 0;
};

/// A shot of the laser: three beams in a narrow fan, whose damage is all dealt at once. It shows nothing itself.
class LaserBullet final : public GameObject {
public:
    LaserBullet();
    void init(Point start, int damage);

private:
    std::array<std::shared_ptr<LightsLine>, 3> _lines;
};

/// The plasma ball. It drifts through everyone, and on every fourth frame zaps all who are near.
class MegaSharBullet final : public Projectile, public IBullet {
public:
    MegaSharBullet();
    void init(Point start, double speed, int damage);

private:
    void checkDist() override;

    MyCache<Plazma_light> _lineCache{50};
    int _damage = 0;
    int _zabbInner = 0; ///< Silent zaps before the next one that sounds.
};
