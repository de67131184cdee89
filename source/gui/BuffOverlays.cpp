/*
 * Shows or hides looping clips by the frames a buff has left. The heal burst times itself instead:
 * its update watches for the last frame, replays once, then hides.
 */
#include "source/gui/BuffOverlays.h"

#include <utility>

BuffOverlay::BuffOverlay(std::string_view prefix, const std::string& animation, Point at) : AntActor("effect") {
    addAnimation(prefix, animation, true);
    alignPivot();
    setPosition(at);
    showFor(0);
}

void BuffOverlay::showFor(int framesLeft) {
    // Acts only on a change, so calling it every frame does not disturb a running clip.
    if (visible == (framesLeft > 0))
        return;
    visible = !visible;
    if (visible)
        play();
    else
        stop();
}

HealingBuffAnim::HealingBuffAnim() : BuffOverlay("healingUp", "healingUp", {0, -50}) {
    setRepeat(false);
}

void HealingBuffAnim::show() {
    visible = true;
    _replays = true;
    play(0);
}

void HealingBuffAnim::update() {
    if (!visible || !onLastFrame())
        return;
    if (std::exchange(_replays, false))
        play(0);
    else
        showFor(0);
}
