#pragma once

namespace engine {

/// How many of each thing are alive. A screen that is torn down leaves these where it found them.
struct Census {
    int displayObjects = 0;
    int listeners = 0;
    int timers = 0;
    int schedulerEntries = 0;

    bool operator==(const Census&) const = default;
};

inline Census census;

} // namespace engine
