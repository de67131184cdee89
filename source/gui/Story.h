#pragma once

#include <string_view>

/// What the talk panels say. Each line has to fit its panel in one row.
namespace story {

/// What the hero says before a level, in at most 75 characters.
std::string_view heroLine(int level);

/// What boss 1 to 4 says before the fight, in at most 51 characters.
std::string_view bossLine(int boss);

/// What the hero says before he runs away. Its length is part of the defeat scene's timing.
constexpr std::string_view farewell = "Back in five...";

} // namespace story
