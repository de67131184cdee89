#include "tools/playtest/bot/Standoff.h"

#include <algorithm>

#include "engine/runtime/Clock.h"
#include "tools/playtest/bot/Tactics.h"

namespace playtest {
namespace {

/// How long a player puts up with a fight in which nothing happens, and then how long he waits for a lull.
constexpr int patience = 10 * engine::framesPerSecond / glanceFrames;
constexpr int longestLull = 3 * engine::framesPerSecond / glanceFrames;
/// How long he keeps at it, and how much of his health he will give for it.
constexpr int longestPush = 8 * engine::framesPerSecond / glanceFrames;
constexpr double dearest = 1.0 / 3;

ptrdiff_t rocketsIn(const Sight& sight) {
    return std::count_if(sight.threats.begin(), sight.threats.end(),
                         [](const auto& each) { return each.hazard == Sight::Hazard::rocket; });
}

} // namespace

void Standoff::follow(const Sight& earlier, const Sight& later) {
    if (!later.hero || later.dimmed || later.enemies.empty()) {
        *this = {};
        return;
    }
    const int health = later.health.value_or(0);
    if (_target) {
        const Sight::Enemy* target = later.enemy(_target);
        const bool tooDear = health < _healthAtStart * (1 - dearest);
        if (!target || tooDear || ++_pushed > longestPush)
            *this = {};
        else
            _row = rowFacing(*target);
        return;
    }

    const bool hitting = std::any_of(later.enemies.begin(), later.enemies.end(),
                                     [&later](const auto& each) { return inLine(each, later.hero->y); });
    const auto standsStill = [&earlier](const Sight::Enemy& each) {
        const Sight::Enemy* before = earlier.enemy(each.id);
        return before && before->feet == each.feet;
    };
    const bool still = later.enemies.size() == earlier.enemies.size() &&
                       std::all_of(later.enemies.begin(), later.enemies.end(), standsStill);
    _quiet = hitting || !still ? 0 : _quiet + 1;
    // Just after a volley: when a rocket has burst, or none is in flight.
    const ptrdiff_t rockets = rocketsIn(later);
    const bool lull = rockets == 0 || rockets < rocketsIn(earlier);
    if (_quiet >= patience + longestLull || (_quiet >= patience && lull))
        begin(later);
}

void Standoff::begin(const Sight& sight) {
    const auto nearest = std::min_element(sight.enemies.begin(), sight.enemies.end(),
                                          [](const auto& one, const auto& other) { return one.feet.x < other.feet.x; });
    _target = nearest->id;
    _row = rowFacing(*nearest);
    _healthAtStart = sight.health.value_or(0);
    _pushed = 0;
}

} // namespace playtest
