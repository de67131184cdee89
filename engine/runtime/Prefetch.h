#pragma once

#include <cstddef>

namespace engine {

/// How many objects ahead a walk asks for.
constexpr size_t prefetchAhead = 4;

/// Asks the processor to fetch what lies at that address, because it will soon be read. Walks through thousands of
/// objects that lie all over memory go much faster for it.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

} // namespace engine
