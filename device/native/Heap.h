#pragma once

#include <malloc.h>

namespace device {

/// Makes the heap keep large freed blocks for any thread to use again. Loading a level goes through a hundred megabytes
/// of pixels, and fetching fresh memory from the system for each atlas takes longer than decoding it.
inline void keepFreedMemory() {
    constexpr int mostKeptBytes = 256 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, mostKeptBytes);
}

} // namespace device
