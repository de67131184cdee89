/*
 * Runs one-shot callbacks once the device's clock reaches their due time. after() keeps the list
 * sorted, so fireDue() can cut the due timers off its front. A timer cancelled in the meantime is
 * dropped without a call.
 */
#include "engine/runtime/Timers.h"

#include <algorithm>

#include "engine/runtime/Device.h"

namespace engine {

struct Timers::Timer final : Binding {
    Timer(Owner& owner, Time when, std::function<void()> function)
        : Binding(owner, &Census::timers), due(when), callback(std::move(function)) {}

    Time due;
    std::function<void()> callback;
};

void Timers::after(Time delay, Owner& owner, std::function<void()> callback) {
    const Time due = _device.now() + delay;
    // Equal times keep the order of adding: with 5, 8 and 8 waiting, a new 8 goes last and a 6
    // goes second.
    const auto later =
        std::find_if(_timers.begin(), _timers.end(), [due](const auto& each) { return each->due > due; });
    _timers.insert(later, std::make_shared<Timer>(owner, due, std::move(callback)));
}

void Timers::fireDue() {
    const Time now = _device.now();
    const auto end = std::find_if(_timers.begin(), _timers.end(), [now](const auto& each) { return each->due > now; });
    // The due timers leave the list before a callback runs, because a callback may call after(),
    // which changes _timers.
    const std::vector due(_timers.begin(), end);
    _timers.erase(_timers.begin(), end);
    for (const auto& timer : due) {
        if (timer->isActive()) {
            const auto owner = timer->holdOwner();
            timer->cancel();
            timer->callback();
        }
    }
}

} // namespace engine
