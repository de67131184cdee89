#include "engine/runtime/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64 generator;

} // namespace

void seedRandom(uint64_t seed) {
    generator.seed(seed);
}

double randomReal() {
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

} // namespace engine
