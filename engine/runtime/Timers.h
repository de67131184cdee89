#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Owner.h"

namespace engine {

class Device;

/// One-shot timers on the device's clock. They fire at the start of a frame, and pausing the game does not hold them.
class Timers {
public:
    explicit Timers(const Device& device) : _device(device) {}

    /// With no delay, the callback runs at the start of the next frame.
    void after(Time delay, Owner& owner, std::function<void()> callback);

    /// Fires what is due, earliest first.
    void fireDue();

private:
    struct Timer;

    const Device& _device;
    std::vector<std::shared_ptr<Timer>> _timers; ///< In the order in which they fall due.
};

} // namespace engine
