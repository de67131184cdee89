#pragma once

#include <optional>

#include "tools/playtest/bot/Sight.h"

namespace playtest {

/// A fight that has stuck: the enemies stand where they are, and none of them is in the hero's line, because whatever
/// flies along their rows keeps him away. A player who sees that go on for a while walks into the line of the nearest
/// enemy just after a volley, and stays there until it falls, until he has been hurt too badly, or until the try has
/// gone on too long. Whether he is worn down meanwhile from where he hides makes no difference to the wait.
class Standoff {
public:
    /// Follows the fight by one more glance, on the two latest that have sunk in.
    void follow(const Sight& earlier, const Sight& later);
    /// The row to hold, while a push is under way. It overrules every other thought of where to stand.
    std::optional<double> push() const { return _target ? std::optional(_row) : std::nullopt; }

private:
    void begin(const Sight& sight);

    int _quiet = 0; ///< Glances in a row in which the enemies stood and none of them was in the hero's line.
    const void* _target = nullptr;
    double _row = 0;
    int _healthAtStart = 0;
    int _pushed = 0; ///< Glances since the push began.
};

} // namespace playtest
