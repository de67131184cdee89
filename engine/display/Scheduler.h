#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

/// Something that the scheduler moves on once a frame, until it is cancelled or its owner is released.
class Animation : public Binding {
public:
    explicit Animation(Owner& owner) : Binding(owner, &Census::schedulerEntries) {}
    virtual void advance() = 0;
};

/// Takes properties of an object from wherever they are on its first frame to new values.
class Tween final : public Animation {
public:
    Tween(DisplayObject& target, double seconds, Ease easing);

    Tween& animate(double DisplayObject::*property, double to);
    Tween& moveTo(Point to) { return animate(&DisplayObject::x, to.x).animate(&DisplayObject::y, to.y); }
    Tween& scaleTo(double to) { return animate(&DisplayObject::scaleX, to).animate(&DisplayObject::scaleY, to); }
    Tween& fadeTo(double to) { return animate(&DisplayObject::alpha, to); }
    Tween& rotateTo(double to) { return animate(&DisplayObject::rotation, to); }

    /// Calls back when the tween has ended, unless the owner has been released by then.
    Tween& onComplete(Owner& owner, std::function<void()> callback);

    void advance() override;

    /// Free for whoever started the tween to recognise it by, through Scheduler::tweensOf.
    std::any note;

private:
    struct Change {
        double DisplayObject::*property;
        double from;
        double to;
    };

    DisplayObject& _target;
    Ease _easing;
    int _frames;
    int _elapsed = 0;
    std::vector<Change> _changes;
    Signal<> _completed;
};

/// Advances clips and tweens every frame, in the order in which they were added. Pausing the game does not stop it.
class Scheduler {
public:
    /// One added while the scheduler is advancing first moves on the next frame.
    void add(std::shared_ptr<Animation> animation) { _animations.push_back(std::move(animation)); }

    /// Drops everything; nothing completes.
    void purge();

    /// Good until the scheduler next advances.
    std::vector<Tween*> tweensOf(const DisplayObject& target) const;

    void advance();

private:
    std::vector<std::shared_ptr<Animation>> _animations;
};

} // namespace engine
