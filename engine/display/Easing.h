#pragma once

namespace engine {

enum class Ease { linear, easeIn, easeOut, easeInBack, easeOutBack, easeOutElastic, easeInOutElastic };

/// How far along a tween is when `ratio` of its time, 0 to 1, has passed.
double ease(Ease easing, double ratio);

} // namespace engine
