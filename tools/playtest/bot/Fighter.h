#pragma once

#include <deque>
#include <random>
#include <utility>

#include "tools/playtest/Session.h"
#include "tools/playtest/bot/Sight.h"
#include "tools/playtest/bot/Standoff.h"

namespace playtest {

/// Plays one level with two fingers: the left steers, and the right collects, fires the skill and turns pages. Both act
/// on what was on the screen a moment ago.
class Fighter {
public:
    explicit Fighter(Session& session) : _session(session) {}

    /// Plays until the level's closing screen waits for a choice, and returns the name of the button that leads on.
    /// Throws when the level does not end.
    std::string playLevel();
    /// One step of that: looks at the screen and queues its touches, or names the button that leads on.
    std::optional<std::string> glance();

private:
    void steer(const Sight& earlier, const Sight& later);
    void useRightHand(const Sight& sight);
    void tap(engine::Point at);

    Session& _session;
    std::deque<Sight> _seen; ///< Oldest first; the last few have not sunk in yet.
    double _heading = 280;
    double _thumbError = 0;
    std::minstd_rand _unsteadiness;
    Standoff _standoff;
    int _committed = 0; ///< Glances until it thinks about its row again.
    bool _steering = false;
    std::optional<engine::Point> _secondTap;
    int _rest = 0; ///< Glances until the right hand is free.
};

} // namespace playtest
