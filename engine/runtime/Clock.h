#pragma once

#include <chrono>

namespace engine {

constexpr int framesPerSecond = 30;

/// Time on a device's clock, in a unit that holds both a millisecond and a frame exactly.
using Time = std::chrono::duration<int64_t, std::ratio<1, 90000>>;

constexpr Time frameTime = Time(std::chrono::seconds(1)) / framesPerSecond;

} // namespace engine
