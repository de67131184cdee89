#pragma once

#include "source/unitAll/bullet/EnemyShots.h"

/// A soldier's bullet that flies straight left, and asks its shooter for the damage when it hits.
class LevelShot : public Projectile, public IBullet {
public:
    void init(Point start, std::shared_ptr<const BaseEnemy> shooter);

protected:
    LevelShot(std::string_view picture, const char* sound);

private:
    void checkDist() override;

    const char* _sound;
    std::shared_ptr<const BaseEnemy> _thisEnemy; ///< Held, because the bullet may outlive him.
};

/// A soldier's bullet that flies at an angle, with its damage already rolled.
class AngledShot : public StraightShot, public IBullet {
public:
    /// At angle 0 it flies straight left, and a positive angle climbs.
    void init(Point start, int damage, double angel = 0);

protected:
    /// A picture that is anchored at its right end is turned to its angle.
    AngledShot(std::string_view picture, Anchor anchor, const char* sound = nullptr);

private:
    const char* _sound;
    bool _turns;
};

struct Bullet_Solder_1 final : LevelShot {
    Bullet_Solder_1() : LevelShot("solder_1_bulletSprite", "enemyPistol_shot") {}
};

struct Bullet_Solder_2 final : LevelShot {
    Bullet_Solder_2() : LevelShot("solder_2_bulletSprite", "avtomatchik") {}
};

struct Bullet_Solder_3 final : AngledShot {
    Bullet_Solder_3() : AngledShot("solder_3_bulletSprite", Anchor::left) {}
};

struct Bullet_Solder_4 final : AngledShot {
    Bullet_Solder_4() : AngledShot("solder_4_bulletSprite", Anchor::right, "enemyPistol_shot") {}
};

struct Bullet_Solder_6 final : AngledShot {
    Bullet_Solder_6() : AngledShot("solder_6_bulletSprite", Anchor::right) {}
};

/// The rocket. It hits nothing on its way, and always bursts behind the barricade.
class Bullet_Solder_5 final : public Projectile, public IBullet, public IBack {
public:
    Bullet_Solder_5();
    void init(Point start, int damage);

private:
    void checkDist() override;

    std::shared_ptr<ExplosivRocketEnemy> _explore = std::make_shared<ExplosivRocketEnemy>();
    int _damage = 0;
};

/// The laser beam. It hurts on every frame of its clip on which it crosses the hero.
class Bullet_Solder_7 final : public Projectile, public IBullet {
public:
    Bullet_Solder_7();
    void init(Point start, std::shared_ptr<const BaseEnemy> shooter);
    void update() override;

private:
    std::shared_ptr<const BaseEnemy> _enemy; ///< Held, because the beam may outlive him.
};

struct Bullet_Solder_12 final : ToxicShell {
    Bullet_Solder_12();
};
