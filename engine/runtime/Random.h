#pragma once

#include <cstdint>

namespace engine {

/// Restarts the one generator that every random draw comes from.
void seedRandom(uint64_t seed);

/// A uniform real in [0, 1). A seed gives the same sequence on every platform.
double randomReal();

} // namespace engine
