#pragma once

#include "source/framework/GameObject.h"

/// The word that pops up when a bonus takes effect: it grows, turns and shrinks away. There is one, so a request that
/// comes while it grows or turns is lost.
class TextBuffTwin final : public GameObject {
public:
    void init(Sprite& hero) { _hero = hold(hero); }

    /// The kinds "speed", "healing", "shield" and "powerShot" ride on the hero, and `at` is from his feet. The others
    /// stand at a point of the field.
    void show(std::string_view kind, double scale = 1.5, Point at = {0, -25});

private:
    void turn();
    void shrink();

    std::weak_ptr<Sprite> _hero;
    bool _tweenStart = false; ///< It is growing or turning.
};
