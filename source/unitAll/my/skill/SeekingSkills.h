#pragma once

#include "source/unitAll/bullet/SeekingBullets.h"
#include "source/unitAll/my/Targets.h"
#include "source/unitAll/my/skill/BaseSkill.h"

/// Three homing charges, each at a different enemy where it can.
class Homing3 final : public BurstSkill {
public:
    Homing3() : BurstSkill(4, 60, 3) {}
    void init(int level, int /*damage*/) override { _damage = 12 + 2 * level; }

private:
    int burstLength() const override { return 3; }
    void launch() override;
    void endBurst() override;
    /// The first living enemy not yet aimed at, or else any at random.
    std::shared_ptr<BaseEnemy> getRandoMtarget();

    MyCache<HomingBullet> cacheBullet{skillPoolSize};
    std::vector<std::weak_ptr<BaseEnemy>> _enemyArray; ///< Those aimed at in this burst.
};

/// The splitter.
class Separation final : public BaseSkill {
public:
    Separation() : BaseSkill(6, 80) {}
    void init(int level, int /*damage*/) override { _damage = 16 + 3 * level; }

private:
    void launch() override;

    std::shared_ptr<SeparationBullet::Pool> cacheBullet = std::make_shared<SeparationBullet::Pool>(skillPoolSize);
};

/// One homing bullet for each place in the enemy list, from the last to the first.
class HomingAll final : public BurstSkill {
public:
    HomingAll() : BurstSkill(8, 120, 2) {}
    void init(int level, int /*damage*/) override { _damage = static_cast<int>(15 + 2.5 * level); }

private:
    int burstLength() const override;
    void launch() override;

    MyCache<HomingBulletAll> cacheBullet{skillPoolSize};
};
