/*
 * Draws health as a horizontally scaled strip between a background and a border, and hides it when
 * a countdown of updates runs out.
 */
#include "source/gui/HealthBar.h"

HealthBar::HealthBar(const TextureAtlas& atlas) {
    add<Image>(atlas.getTexture("niz_healBar"));
    _bar = add<Image>(atlas.getTexture("vverh_healBar"));
    add<Image>(atlas.getTexture("borde_healBar"), Point{-2, -2});
    setScale(0.7);
    touchable = false;
    hide();
}

void HealthBar::reset(double fullHealth) {
    _fullHealth = fullHealth;
    _bar->scaleX = 1;
    hide();
}

void HealthBar::setHP(double health) {
    visible = health > 0;
    _wait = framesShown;
    // The share of the value given to reset, which must come first: 30 of 120 gives 0.25.
    _bar->scaleX = health / _fullHealth;
}

void HealthBar::update() {
    if (_wait < 1)
        hide();
    else
        --_wait;
}
