#pragma once

/// Lowers a frame counter by one while it is above zero.
inline void countDown(int& frames) {
    if (frames > 0)
        --frames;
}

/// One frame of a repeating wait. A counter that has run out is refilled and the answer is true; otherwise it falls by
/// one. So a wait of n comes true every n + 1 frames.
inline bool runsOut(int& frames, int refill) {
    const bool due = frames < 1;
    frames = due ? refill : frames - 1;
    return due;
}
