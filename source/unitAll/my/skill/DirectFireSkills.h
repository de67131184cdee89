#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/SkillBullets.h"
#include "source/unitAll/my/skill/BaseSkill.h"

/// The skill of a fresh slot: one fast charge.
class FirstSkill final : public BaseSkill {
public:
    FirstSkill() : BaseSkill(0, 90) {}
    void init(int level, int damage) override { _damage = damage + (damage + 9) / 10 + 4 * level; }

private:
    void launch() override;

    MyCache<FirstSkillBullet> cacheBullet{skillPoolSize};
};

/// A burst of three straight bullets.
class Queue3 final : public BurstSkill {
public:
    Queue3() : BurstSkill(1, 120, 4) {}
    void init(int level, int /*damage*/) override { _damage = 8 + 2 * level; }

private:
    int burstLength() const override { return 3; }
    void launch() override;

    MyCache<QueueSkillBullet> cacheBullet{skillPoolSize};
};

/// A burst of seven bullets at small angles.
class QueueRandomAngel final : public BurstSkill {
public:
    QueueRandomAngel() : BurstSkill(2, 210, 2) {}
    void init(int level, int /*damage*/) override { _damage = 8 + 2 * level; }

private:
    static constexpr std::array angles{1, 8, -8, 6, -6, 4, -4};

    int burstLength() const override { return angles.size(); }
    void launch() override;
    void endBurst() override;

    MyCache<QueueRandomAngelBullet> cacheBullet{skillPoolSize};
};

/// The shotgun: five bullets in a fan.
class Drobovik final : public BaseSkill {
public:
    Drobovik() : BaseSkill(3, 150) {}
    void init(int level, int /*damage*/) override { _damage = 10 + 2 * level; }

private:
    void launch() override;

    MyCache<DrobovSkillBullet> cacheBullet{skillPoolSize};
};
