#pragma once

#include "engine/runtime/Clock.h"

namespace engine {

/// Tells a device when to run a frame: 30 times a second, and fewer when it cannot keep up. Time lost is never made up.
class FramePacer {
public:
    /// `grain` is how far from the ideal moment the device's chances to run a frame may fall in ordinary running.
    explicit FramePacer(Time grain) : _grain(grain) {}

    /// Whether to run a frame now. A yes books the next one.
    bool takeFrame(Time now) {
        if (now < _next - _grain / 4)
            return false;
        _next = (now - _next > _grain ? now : _next) + frameTime;
        return true;
    }

    Time nextFrame() const { return _next; }

private:
    Time _grain;
    Time _next = -frameTime;
};

} // namespace engine
