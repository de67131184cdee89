#pragma once

#include "source/framework/GameObject.h"

/// A corpse: the last frame of a death, fading on the ground.
class DeadSprite final : public GameObject, public IBack {
public:
    explicit DeadSprite(Texture lastFrame) { add<Image>(std::move(lastFrame)); }

    /// `corner` is where the corner of the death clip was.
    void init(Point corner) { enterBattle(corner); }

    void update() override {
        alpha -= 0.015;
        if (alpha < 0.05)
            destroy();
    }
};
