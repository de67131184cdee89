#pragma once

#include "source/framework/AntActor.h"
#include "source/gui/HitFlash.h"

class DeadSprite;
class EnemySay;
class EnemySayStart;
class FreezeAnim;
class HealthBar;
class SlowSpeedAnim;

/// What soldiers and bosses share: coming on, taking and dealing damage, debuffs, death and gloating.
class BaseEnemy : public AntActor, public IUnit {
public:
    /// The unit type code; 0 until the enemy has come on.
    int typeUnit = 0;
    /// The row on which it comes on.
    int DY = 0;

    /// Brings the enemy on. A class sets its type and its numbers first.
    virtual void init();
    /// The walking step.
    void update() override;
    /// Ends an enemy that never came on.
    void destroyNotInit() { destroy(); }

    /// `bonus` marks damage from a bonus box.
    virtual void setDamage(int damage, bool bonus = false);
    /// Whether one of the hero's shots, moving right at that speed, hits.
    virtual bool getHitTest(const DisplayObject& shot, double speed) const = 0;
    /// One roll of the damage it deals. It still answers after the enemy is destroyed.
    int getDamage() const;

    // The debuffs, in frames. Bosses ignore them.
    void slowSpeed(double frames);
    /// Weakness, which adds to what is left of it.
    void debuffDamage(double frames);
    /// Freezing.
    void stunInner(int frames);

    int HP() const { return _HP; }
    bool dead() const { return _dead; }
    bool isBoss() const { return typeUnit > lastSoldierCode; }
    /// 1 to 4.
    int bossNumber() const { return typeUnit - lastSoldierCode; }

    /// From now on the enemy only stands and gloats.
    void heroLose() { _heroLose = true; }

    // A boss's entrance: the level lets it drop in, and its talk panel starts the fight.
    void droping(bool drops) { _droping = drops; }
    virtual void startBoss(bool starts) { _startBoss = starts; }

protected:
    using AntActor::AntActor;

    void tearDown() override;

    /// Where the small health bar sits.
    virtual Point correctCoordsHealBar() const { return {}; }

    /// Whether a shot is, or after one more step will be, within `radius` of the middle of the body.
    bool isWithinReach(const DisplayObject& shot, double speed, double radius) const;
    /// One frame of gloating over the fallen hero.
    void fuuuProebal();
    void advanceStartTaunt();
    /// Makes the corpse from the animation "dead".
    void prepareCorpse();
    /// Destroys the enemy and leaves its corpse where its clip was.
    void becomeCorpse();

    int _maxHP = 0;
    int _HP = 0;
    int _costDead = 0; ///< Coins for the kill.
    int _minDamage = 0;
    int _maxDamage = 0;
    double speedX = 0;
    int _finalX = 0;          ///< The line at which it stops.
    int _lastAttackCount = 0; ///< Frames until it may act on its clip again, so that it acts once a pass.
    HitFlash _flash{*this};
    bool _heroLose = false;
    bool _droping = false;
    bool _startBoss = false;

    // Frames left of each debuff.
    int _stunInner = 0;
    int _slowSpeedInner = 0;
    int _debufDamage = 0;
    std::shared_ptr<SlowSpeedAnim> _slowSpeedAnim;
    std::shared_ptr<FreezeAnim> _freezeAnim;

private:
    static constexpr int lastSoldierCode = 600;

    void run();
    void die();

    bool _dead = false;
    std::shared_ptr<HealthBar> _healbar; ///< Soldiers only.
    std::shared_ptr<DeadSprite> _deadSpirte;
    std::shared_ptr<EnemySayStart> _enemySayStart;
    std::shared_ptr<EnemySay> _enemySay;
};
