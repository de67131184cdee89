#pragma once

#include "source/framework/GameObject.h"

/// A coin, a crystal or a bonus box. It springs out of a kill, then lies there, blinking ever faster, until it is taken
/// or its time is up.
class Pickup : public GameObject, public IMoneyOrBonus {
public:
    void update() final;
    void setBeginToHero() override { _beginToHero = true; }
    bool isTaken() const { return _beginToHero; }

protected:
    /// Puts the pickup on the field with that many frames to lie there. The hero's magnet or luck may take it at once.
    void drop(Point from, int life);

    /// Each frame, once the pickup has landed and been taken.
    virtual void collect() = 0;
    virtual void expire() = 0;

    /// What blinks. A class sets it before the drop.
    std::shared_ptr<DisplayObject> _look;

private:
    void springOut();
    /// Blinking.
    void morganie();

    Point _dropPoint;
    double _speedDrop = 0;
    bool _dropEnd = false;
    bool _beginToHero = false;
    int _maxTimeLifeMoney = 0; ///< Frames left on the ground.
    int _visibleInner = 8;     ///< Frames to the next blink; a reused coin starts with what its last life left.
};
