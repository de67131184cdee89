#pragma once

#include <optional>

#include "tools/playtest/Session.h"

namespace playtest {

/// Waits until a control is on the screen and would take a tap, takes a person's time to react, and taps it.
void pressWhenLive(Session& session, std::string_view name);

/// Finds its way round the shop by the controls' names, and reads the money and the prices off the screen.
class Shopper {
public:
    explicit Shopper(Session& session) : _session(session) {}

    /// Waits for the shop to open, and on the first visit does as the tutorial says.
    void enter();
    /// Goes down its wish list until it comes to something that it cannot afford.
    void spend();
    void startLevel(int level);

private:
    void followTutorial();
    void press(std::string_view name) { pressWhenLive(_session, name); }
    int money();
    std::optional<int> priceShown();

    Session& _session;
    bool _hasBeenHere = false;
    size_t _nextWish = 0;
};

} // namespace playtest
