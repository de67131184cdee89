#pragma once

#include "source/framework/Engine.h"

/// A boss's health bar. It slides in at the top of the field as soon as it is made.
class BigHealBar final : public Sprite {
public:
    explicit BigHealBar(const TextureAtlas& atlas);

    void setFullHP(int health) { _fullHealth = health; }
    void setHP(int health) { _bar->scaleX = health / _fullHealth; }
    /// Slides out, and is disposed of at the end.
    void destroy();

private:
    std::shared_ptr<Image> _bar;
    double _fullHealth = 1;
};
