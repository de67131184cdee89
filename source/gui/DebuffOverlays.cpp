/*
 * Turns an enemy's debuff counters into overlays that appear, follow and vanish. Whether an
 * overlay has a parent is its on/off state, so repeated calls do not add it twice. The ice passes
 * from "start" to "end" to removal, while the slow mark just enters and leaves.
 */
#include "source/gui/DebuffOverlays.h"

FreezeAnim::FreezeAnim() : AntActor("effect") {
    addAnimation("freezeAnimStart", "start");
    addAnimation("freezeAnimEnd", "end");
    setPosition({-5, -25});
}

void FreezeAnim::follow(AntActor& enemy, int framesLeft) {
    constexpr int thawFrames = 16;
    static const auto tint = engine::makeFilter(
        engine::ColorMatrix{{{{1, 0, 0, -15 / 255.F}, {0, 1, 0, 30 / 255.F}, {0, 0, 1, 100 / 255.F}}}});

    if (!parent()) {
        if (framesLeft > 0) {
            playOnce("start");
            enemy.addChild(hold(*this));
            enemy.getCurMov()->filter = tint;
        }
    } else if (framesLeft < thawFrames && animName() != "end") {
        // Reached once 15 or fewer frames are left; the name test keeps later calls from
        // restarting the clip, and lets them fall through to the removal at 0.
        playOnce("end");
    } else if (framesLeft < 1) {
        enemy.getCurMov()->filter.reset();
        removeFromParent();
        stop();
    }
}

void FreezeAnim::playOnce(std::string_view animation) {
    switchAnim(animation);
    setRepeat(false);
    getCurMov()->alignPivot();
    getCurMov()->setScale(0.8);
}

SlowSpeedAnim::SlowSpeedAnim() : AntActor("effect") {
    addAnimation("newDebufSpeed", "newDebufSpeed", true);
    alignPivot();
    stop();
}

void SlowSpeedAnim::follow(const AntActor& enemy, int framesLeft) {
    // Set before the entry below, which passes this position on.
    setPosition(enemy.position() + Point{-5, -5});
    if (framesLeft > 0 && !parent()) {
        enterLevel(position());
        play();
    } else if (framesLeft < 1 && parent()) {
        removeFromParent();
        stop();
    }
}
