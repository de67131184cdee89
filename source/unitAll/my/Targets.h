#pragma once

#include <vector>

#include "source/unitAll/enemy/BaseEnemy.h"

// How the hero's skills and boxes choose among the enemies. Dying enemies count unless a name says otherwise.

using Enemies = std::vector<std::shared_ptr<BaseEnemy>>;

/// The point that aimed and area weapons measure to.
inline Point bodyOf(const BaseEnemy& enemy) {
    return {enemy.x, enemy.y - 40};
}

Enemies enemiesLastToFirst();

/// Those whose body is nearer to the point than `radius`, from the last to the first.
Enemies enemiesWithin(double radius, Point centre);

/// Null when there is none to choose from.
std::shared_ptr<BaseEnemy> randomOf(const Enemies& enemies);
