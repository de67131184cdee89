#pragma once

#include <span>

#include "source/unitAll/enemy/BaseEnemy.h"

class BigHealBar;
class BossDead;
class Boss_roja;

/// One of a boss's animations.
struct BossClip {
    const char* name;
    const char* prefix;
    Point offset;
    /// Added to the offset, it gives the corner of the death show for a boss who is killed in this animation.
    Point deathAdjustment = {};
};

struct BossStats {
    int type;
    const char* atlas;
    int health;
    int minDamage;
    int maxDamage;
    double speed;
    std::span<const BossClip> clips;
};

/// The life of every boss: it drops onto the field, says its line, fights under the big health bar, and dies in the
/// death show. A class adds its numbers and its fight.
class Boss : public BaseEnemy {
public:
    /// Places the boss above the field and has the level begin its entrance.
    void init() override;
    void update() final;

    /// Does nothing before the fight and after the boss's death.
    void setDamage(int damage, bool bonus = false) final;
    /// The same in every state, so a shot may be spent on a boss who takes no damage.
    bool getHitTest(const DisplayObject& shot, double speed) const final;

    /// The next `frames` steps of the fight are skipped, in place of any wait that is running.
    void setWait(int frames) { _waitInner = frames; }
    /// The death show has ended: the boss shows again, and falls.
    virtual void playDead();

protected:
    /// The height at which every boss lands.
    static constexpr double landingY = 295;
    static constexpr double landingX = 690;

    /// Keeps the reference.
    explicit Boss(const BossStats& stats);

    /// One step of the boss's own script.
    virtual void fight() = 0;
    /// The boss's own counters, which run on through a wait.
    virtual void countFrame() {}
    /// A hit that counts. Unless a boss does otherwise, it sounds and does its full damage.
    virtual void takeHit(int damage, bool bonus);
    /// Takes away what the boss shows besides its clip, when it dies.
    virtual void dropExtras() {}

    void playOnce(std::string_view animation);
    void playLooping(std::string_view animation);
    /// True once a pass of the clip: on `frame`, or on the next if that one was passed over.
    bool takeCue(int frame);
    /// Counts one shot or strike off. The clip loops for as long as there are more.
    void countAttackOff() { setRepeat(--_attackCount > 0); }
    /// Whether the clip stands on its last frame, and will not start again.
    bool clipHasRunOut() const { return !repeat() && onLastFrame(); }
    /// Takes a step toward the point. Once it is near, the boss stands in "idle" and the answer is true.
    bool runTo(Point target);
    void showHealth();

    int _attackCount = 0; ///< Shots or strikes left in the current attack.

private:
    Point getSmeshenie() const final { return currentClip().offset; }
    void tearDown() final;

    const BossClip& currentClip() const;
    void dropBoss();
    void deadUpdate();
    /// Where the death show's corner goes.
    Point getPoindDead() const;

    const BossStats& _stats;
    bool _isDrop = false;      ///< Has landed.
    int _bummMapInner = 6;     ///< Frames left of the landing shake.
    int _waitInner = 0;        ///< Frames left of the wait.
    int _waitMoneyMagnit = 60; ///< Dying frames until everything on the ground flies to the hero.
    std::shared_ptr<Boss_roja> _boss_roja;
    std::shared_ptr<BigHealBar> _bigHealBar;
    std::shared_ptr<BossDead> _deadAnim;
};
