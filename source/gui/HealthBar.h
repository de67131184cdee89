#pragma once

#include "source/framework/Engine.h"

/// The small bar over a soldier's head. A hit shows it, and it hides again after 60 of its owner's updates.
class HealthBar final : public Sprite {
public:
    explicit HealthBar(const TextureAtlas& atlas);

    void reset(double fullHealth);
    void setHP(double health);
    void update();
    void hide() { visible = false; }

private:
    static constexpr int framesShown = 60;

    std::shared_ptr<Image> _bar;
    double _fullHealth = 1;
    int _wait = framesShown;
};
