#pragma once

#include <string>

#include "source/framework/Engine.h"

class Hero;

constexpr size_t skillPoolSize = 40;

/// An active skill: fired by a double tap, and then cooling down in the HUD's skill box. This one launches everything
/// at once; see BurstSkill for the others.
class BaseSkill : public Owner {
public:
    /// Fixes the skill's damage for the level, from the launcher's level and one roll of the rifle's damage.
    virtual void init(int level, int damage) = 0;

    /// The double tap. The hero asks `ready` first.
    void startSkill();
    /// One step of the hero.
    void update();

    bool ready() const { return _ready; }
    /// The name of its icon.
    std::string getSkillName() const { return "skill_" + std::to_string(_number); }

    /// Until the skill shutters open.
    bool blocked = true;

protected:
    BaseSkill(int number, int reloadTime) : _number(number), _reloadTime(reloadTime), _reloadTimeInner(reloadTime) {}

    virtual void launch() = 0;

    /// What the double tap does, and what a step does while the skill is ready.
    virtual void trigger();
    virtual void stepWhileReady() {}
    void startCoolDown() { _ready = false; }

    static Hero& hero();

    int _damage = 0;

private:
    int _number;
    int _reloadTime;
    int _reloadTimeInner; ///< Frames of cool-down left.
    bool _ready = true;
};

/// A skill that spreads its shots over frames, calling `launch` for each. It stays ready, and holds the rifle, until
/// the last is out.
class BurstSkill : public BaseSkill {
protected:
    /// `gap` steps pass before each shot.
    BurstSkill(int number, int reloadTime, int gap) : BaseSkill(number, reloadTime), _reloadQueue(gap), _gap(gap) {}

    /// How many shots a burst that begins now has.
    virtual int burstLength() const = 0;
    virtual void endBurst();

    int _queueBullet = 0; ///< Within `launch`, the shots that are left after this one.
    int _reloadQueue;     ///< Steps to the next shot.

private:
    void trigger() override;
    void stepWhileReady() override;

    int _gap;
    bool _startSkill = false; ///< A burst is under way.
};
