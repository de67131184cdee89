#pragma once

#include "source/framework/Engine.h"

enum class Axis { x, y };

enum class AfterSlide { stay, remove, dispose };

/// Moves a control along one axis. It takes no touches on the way, and one that stays gets back the touchability that
/// it had before, even when a second slide takes over from the first.
void slide(DisplayObject& object, Axis axis, double begin, double end, double seconds, Ease easing, AfterSlide then);
