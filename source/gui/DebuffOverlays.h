#pragma once

#include "source/framework/AntActor.h"

// An enemy owns these two and drives them each frame with itself and its counter.

/// The ice on a frozen enemy, with the blue tint of its clip.
class FreezeAnim final : public AntActor {
public:
    FreezeAnim();
    void follow(AntActor& enemy, int framesLeft);

private:
    void playOnce(std::string_view animation);
};

/// The mark on the ground under a slowed enemy.
class SlowSpeedAnim final : public AntActor, public IBack {
public:
    SlowSpeedAnim();
    void follow(const AntActor& enemy, int framesLeft);
};
