#pragma once

#include "tools/playtest/bot/Sight.h"

namespace playtest {

/// Frames between two looks at the screen.
constexpr int glanceFrames = 4;
/// Frames between seeing something and acting on it.
constexpr int reactionFrames = 8;

/// Chooses the row to stand in, from two glances in a row: in line with whoever most needs shooting, and out of the way
/// of what is flying. `heading` is the row that the hero was last sent to.
double chooseRow(const Sight& earlier, const Sight& later, double heading);

/// Whether the rifle, from that row, reaches that enemy.
bool inLine(const Sight::Enemy& enemy, double row);
/// The row from which the rifle meets that enemy squarely.
double rowFacing(const Sight::Enemy& enemy);

/// The enemy whom a skill fired now would best be spent on, if it is ready and one is in the hero's line.
std::optional<engine::Point> skillTarget(const Sight& sight);

/// Where one touch takes the most pickups.
std::optional<engine::Point> richestSpot(const Sight& sight);

} // namespace playtest
