#include "tools/playtest/bot/Fighter.h"

#include "tools/playtest/bot/Tactics.h"

namespace playtest {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr int leftHand = 1;
constexpr int rightHand = 2;
/// A person changes his mind two or three times a second at most, and his thumb lands near where he means it to.
constexpr int glancesPerDecision = 3;
constexpr int worstAim = 10;
constexpr int longestLevel = 20 * 60 * engine::framesPerSecond;

/// A glance to compare with, the one that is acted on, and those that have not sunk in.
constexpr size_t glancesKept = 2 + reactionFrames / glanceFrames;

} // namespace

std::string Fighter::playLevel() {
    for (int frame = 0; frame < longestLevel; frame += glanceFrames) {
        _session.wait(glanceFrames);
        if (const auto wayOn = glance())
            return *wayOn;
    }
    throw std::runtime_error("The level has not ended after twenty minutes");
}

std::optional<std::string> Fighter::glance() {
    if (_seen.size() == glancesKept)
        _seen.pop_front();
    _seen.push_back(Sight::of(_session.world()));
    if (_seen.size() < glancesKept)
        return std::nullopt;

    const Sight& sight = _seen[1];
    for (const char* wayOn : {"next", "quit", "back_cred"}) {
        if (sight.button(wayOn)) {
            _session.touch(TouchPhase::ended, {60, 100}, leftHand);
            _steering = false;
            return wayOn;
        }
    }
    useRightHand(sight);
    if (sight.hero)
        steer(_seen[0], sight);
    return std::nullopt;
}

void Fighter::steer(const Sight& earlier, const Sight& later) {
    // The thumb comes down with the first enemy and lifts between waves, so it is never down when a panel wants a tap.
    const bool wanted = !later.dimmed && !(later.enemies.empty() && later.threats.empty());
    _standoff.follow(earlier, later);
    if (wanted && --_committed <= 0) {
        const std::optional<double> push = _standoff.push();
        _heading = push ? *push : chooseRow(earlier, later, _heading);
        _thumbError = static_cast<int>(_unsteadiness() % (2 * worstAim + 1)) - worstAim;
        _committed = glancesPerDecision;
    }
    const Point thumb{60, _heading - 33 + _thumbError};
    if (wanted)
        _session.touch(_steering ? TouchPhase::moved : TouchPhase::began, thumb, leftHand);
    else if (_steering)
        _session.touch(TouchPhase::ended, thumb, leftHand);
    _steering = wanted;
}

void Fighter::useRightHand(const Sight& sight) {
    if (_secondTap) {
        tap(*std::exchange(_secondTap, std::nullopt));
        return;
    }
    if (_rest-- > 0)
        return;

    const auto target = skillTarget(sight);
    const auto loot = richestSpot(sight);
    if (const auto* turnPage = sight.button("btn_next")) {
        tap(turnPage->middle);
    } else if (sight.askedToTap) {
        tap({400, 120});
    } else if (sight.dimmed) {
        return;
    } else if (target) {
        // If there is something to pick up, the first of the two taps may as well do that.
        tap(loot.value_or(*target));
        _secondTap = Point{std::max(target->x, 230.0), target->y};
    } else if (loot) {
        tap(*loot);
    }
}

void Fighter::tap(Point at) {
    at.y = std::min(at.y, 418.0); // Clear of the HUD's buttons.
    _session.touch(TouchPhase::began, at, rightHand);
    _session.touch(TouchPhase::ended, at, rightHand);
    _rest = 2;
}

} // namespace playtest
