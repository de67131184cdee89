#pragma once

#include "source/unitAll/bullet/Projectile.h"

/// The bullet of a direct-fire skill. It hurts the first enemy that it touches, and leaves only by the right edge.
class SkillBullet : public Projectile, public IBullet {
public:
    /// A positive angle points down the screen.
    void init(Point start, double speed, int damage, double angel = 0);

protected:
    /// `ahead` is how far to the right of the point handed to `init` the bullet starts.
    SkillBullet(std::string_view picture, Anchor anchor, double ahead, bool turns = false);

private:
    void checkDist() override;

    double _ahead;
    bool _turns;
    double _speed = 0;
    int _damage = 0;
};

struct FirstSkillBullet final : SkillBullet {
    FirstSkillBullet() : SkillBullet("hero_bullet_homing3", Anchor::left, 0) {}
};

struct QueueSkillBullet final : SkillBullet {
    QueueSkillBullet() : SkillBullet("hero_bullet_queue", Anchor::left, 0) {}
};

struct QueueRandomAngelBullet final : SkillBullet {
    QueueRandomAngelBullet() : SkillBullet("hero_bullet_randomAngel", Anchor::right, 15, true) {}
};

struct DrobovSkillBullet final : SkillBullet {
    DrobovSkillBullet() : SkillBullet("hero_bullet_drob0004", Anchor::left, 10) {}
};
