#pragma once

#include "source/framework/AntActor.h"

/// A clip that shows on the hero what a bonus box has given him. It begins hidden and stopped.
class BuffOverlay : public AntActor {
public:
    /// Shows the overlay, looping, for as long as its buff has frames left.
    void showFor(int framesLeft);

protected:
    BuffOverlay(std::string_view prefix, const std::string& animation, Point at);
};

/// The speed trail. It is not the hero's child, but stands behind him on his layer.
class SpeedBuffAnim final : public BuffOverlay {
public:
    SpeedBuffAnim() : BuffOverlay("speedUp", "speed", {}) {}
    void follow(const DisplayObject& hero) { setPosition(hero.position() + Point{-15, -35}); }
};

struct DefenceBuffAnim final : BuffOverlay {
    DefenceBuffAnim() : BuffOverlay("shieldUp", "shieldUp", {0, -30}) {}
};

struct PowerBuffAnim final : BuffOverlay {
    PowerBuffAnim() : BuffOverlay("powerBuff", "powerBuff", {40, -23}) {}
};

/// The burst of a heal, which plays twice through.
class HealingBuffAnim final : public BuffOverlay {
public:
    HealingBuffAnim();
    void show();
    void update() override;

private:
    bool _replays = false;
};
