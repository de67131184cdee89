#pragma once

#include "source/level/BaseLevel.h"

/// A new level, 1 to 20.
std::shared_ptr<BaseLevel> makeLevel(int number);
