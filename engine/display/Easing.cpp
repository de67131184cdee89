/*
 * Shapes the progress of a tween. easeOut and easeOutBack are their ease-in curves turned about
 * the middle, and easeInOutElastic joins two half-length elastic curves at 0.5.
 */
#include "engine/display/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

double ease(Ease easing, double ratio) {
    constexpr double overshoot = 1.70158; // Goes a tenth too far.
    constexpr double elasticPeriod = 0.3;
    switch (easing) {
        case Ease::easeIn:
            return ratio * ratio * ratio;
        case Ease::easeOut:
            return 1 - ease(Ease::easeIn, 1 - ratio);
        case Ease::easeInBack:
            return ratio * ratio * ((overshoot + 1) * ratio - overshoot);
        case Ease::easeOutBack:
            return 1 - ease(Ease::easeInBack, 1 - ratio);
        case Ease::easeOutElastic:
            // The swing halves with every tenth of the time: the curve first crosses 1 at 0.075
            // and is at about 1.35 at 0.15. At ratio 1 it gives about 1.0005, not exactly 1.
            return 1 - std::exp2(-10 * ratio) * std::cos(2 * std::numbers::pi * ratio / elasticPeriod);
        case Ease::easeInOutElastic:
            return (ratio < 0.5 ? 1 - ease(Ease::easeOutElastic, 1 - 2 * ratio)
                                : 1 + ease(Ease::easeOutElastic, 2 * ratio - 1)) /
                   2;
        case Ease::linear:
            break;
    }
    return ratio;
}

} // namespace engine
