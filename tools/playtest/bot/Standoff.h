#pragma once

#include <optional>

#include "tools/playtest/bot/Sight.h"

namespace playtest {

/// A fight that has stuck: enemies stand on the field, but none is in the hero's line and none hurts him, because
/// whatever is in their rows keeps him away. A player who sees that go on walks into the line of the nearest enemy
/// just after a volley, and stays there until it falls, he has been hurt too badly, or the try has gone on too long.
class Standoff {
public:
    /// Follows the fight by one more glance, on the two latest that have sunk in.
    void follow(const Sight& earlier, const Sight& later);
    /// The row to hold, while a push is under way. It overrules every other thought of where to stand.
    std::optional<double> push() const { return _target ? std::optional(_row) : std::nullopt; }

private:
    void begin(const Sight& sight);

    int _quiet = 0; ///< Glances in a row in which nobody was hit either way.
    const void* _target = nullptr;
    double _row = 0;
    int _healthAtStart = 0;
    int _pushed = 0; ///< Glances since the push began.
};

} // namespace playtest
