#pragma once

#include "source/unitAll/bullet/EnemyShots.h"

class Boss_4;

/// The point that lies `height` above the hero's feet, which is what the bosses aim at.
Point aboveHeroFeet(double height);

/// A boss's shot whose picture points left and is turned to its angle.
class BossShot : public StraightShot {
public:
    /// At angle 0 it flies straight left, and a positive angle climbs.
    void init(Point start, int damage, double angel = 0);

protected:
    BossShot(std::string_view picture, double speed, const char* sound = nullptr);

private:
    double _speed;
    const char* _sound;
};

// The first boss's two carry no layer marker, and so fly over the HUD.

/// The thrown pike. It flies at the hero as he stood, and on past him.
class Boss_1_PikeBullet final : public BossShot {
public:
    Boss_1_PikeBullet() : BossShot("pika_mc", 7) {}
    void init(Point start, int damage);

private:
    bool hasLeftField() const override { return x < -100; }
};

/// A shot that the shield has thrown back.
struct Boss_1_ShildBullet final : BossShot {
    Boss_1_ShildBullet() : BossShot("shildBullet", 5) {}
};

/// The machine-gun bullet.
struct Boss_2_bullet_pulemet final : BossShot, IBullet {
    Boss_2_bullet_pulemet() : BossShot("boss_2_bullet_1", 5, "mashinGun_enemy") {}
};

/// The shotgun pellet.
struct Boss_2_bullet_drob final : BossShot, IBullet {
    Boss_2_bullet_drob() : BossShot("boss_2_bullet_2", 5) {}
};

/// The bullet of a sweeping burst.
struct Boss_2_bullet_ochered final : BossShot, IBullet {
    Boss_2_bullet_ochered() : BossShot("boss_2_bullet_3", 5, "avtomatchik") {}
    void init(Point start, int damage, Point target);
};

/// The rocket. It hits nothing on its way and bursts well behind the hero, so it seldom reaches him.
class Boss_2_bullet_rocket final : public Projectile, public IBullet {
public:
    Boss_2_bullet_rocket();
    void init(Point start, int damage);

private:
    void checkDist() override;

    std::shared_ptr<ExplorerRocket> _explore = std::make_shared<ExplorerRocket>();
    int _damage = 0;
};

/// A shot of the third boss's ray gun. Its picture points right and its angle is the way it flies, which makes it a
/// `BossShot` in reverse.
class RayGunShot : public BossShot, public IBullet {
protected:
    RayGunShot(std::string_view picture, double speed, const char* sound) : BossShot(picture, -speed, sound) {}
};

struct Boss_3_Bullet_normal final : RayGunShot {
    Boss_3_Bullet_normal() : RayGunShot("boss_3_bullet_1", 5, "mashinGun_enemy") {}
};

struct Boss_3_Bullet_laser final : RayGunShot {
    Boss_3_Bullet_laser() : RayGunShot("boss_3_bullet_2", 20, "granateSkill") {}
};

/// The toxic grenade.
struct Boss_3_Bullet_granate final : ToxicShell {
    Boss_3_Bullet_granate() : ToxicShell("toxicGranate_spr", 1) {}
    void init(Point start, Point target, int damage);
};

/// The plasma ball. It is larger than a bullet, and has a hit test of its own.
class Boss_4_bullet_plazma final : public StraightShot, public IBullet {
public:
    Boss_4_bullet_plazma();
    /// At angle 0 it flies straight left, and a positive angle climbs.
    void init(Point start, double angel, int damage);

private:
    bool touchesHero() const override;
};

/// The beam. On every frame on which it crosses the hero it drains a little of his health into the boss, who holds
/// still until it ends.
class Boss_4_bullet_laser final : public Projectile, public IBullet {
public:
    /// Where the beam sweeps to.
    enum class Direction { bottom, top, center };

    Boss_4_bullet_laser();
    void init(Point start, Direction direction, Boss_4& boss);
    void update() override;

private:
    std::weak_ptr<Boss_4> _boss;
    Direction _direction = Direction::center;
    Point _pointEnd; ///< The far end of the line that hurts.
    int _inner = 60; ///< Frames left.
};
