#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/Projectile.h"

/// Turns straight at its target every frame and passes through everyone else. When the target dies it takes another.
class HomingShot : public Projectile, public IBullet {
public:
    void init(Point start, double speed, int damage, const std::shared_ptr<BaseEnemy>& enemy);
    void update() override;

protected:
    HomingShot(std::string_view picture, double scale);

private:
    void checkDist() override;

    std::weak_ptr<BaseEnemy> _enemy;
    double _speed = 0;
    int _damage = 0;
};

struct HomingBullet final : HomingShot {
    HomingBullet() : HomingShot("hero_bullet_homing3", 1) {}
};

struct HomingBulletAll final : HomingShot {
    HomingBulletAll() : HomingShot("hero_bullet_homingAll", 0.8) {}
};

/// The splitter's charge. A hit sends two weaker ones at other enemies, for two generations.
class SeparationBullet final : public Projectile, public IBullet {
public:
    using Pool = MyCache<SeparationBullet>;
    static constexpr int mostSplits = 2;

    SeparationBullet();

    /// Its children come from `pool`. It passes through `oldEnemy`, whom its parent struck.
    void init(const std::shared_ptr<Pool>& pool, Point start, double speed, int damage, int separate, double angel = 0,
              const std::shared_ptr<BaseEnemy>& oldEnemy = nullptr);

private:
    void checkDist() override;
    void split(const std::shared_ptr<BaseEnemy>& struck);

    std::weak_ptr<Pool> _pool;
    std::weak_ptr<BaseEnemy> _oldEnemy;
    double _speed = 0;
    int _damage = 0;
    int _separate = 0; ///< Splits left.
};
