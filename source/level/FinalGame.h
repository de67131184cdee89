#pragma once

#include "source/framework/Engine.h"

/// The end of the game, in place of the last level's victory screen: the field darkens, a caption comes and goes, and
/// the credits wait with a button to the shop. It runs on tweens, and so goes on when the level's loop has stopped.
class FinalGame final : public Sprite {
public:
    /// Records the level's stars, and covers World.
    void init();

private:
    void showCredits();
    void leave();
};
