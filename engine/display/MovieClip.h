#pragma once

#include "engine/display/Image.h"
#include "engine/runtime/Clock.h"

namespace engine {

class Animation;

/// An image that steps through frames. It is made stopped, on its first frame.
class MovieClip : public Image {
public:
    explicit MovieClip(Frames frames, int frameRate = framesPerSecond);

    bool loop = true;
    /// Each time the clip reaches its last frame.
    Signal<> complete;
    /// With the index of each frame that playing brings up.
    Signal<int> frameReached;

    /// Puts the clip on the scheduler, and takes it off. It keeps its frame.
    void play();
    void stop();
    bool isPlaying() const;

    int currentFrame() const { return _current; }
    void setCurrentFrame(int frame);
    int numFrames() const { return static_cast<int>(_frames->size()); }
    const Frames& frames() const { return _frames; }

    /// Gives one frame a length of its own.
    void setFrameDuration(int frame, Time duration);

private:
    class Playback;

    void advance();
    int64_t lengthOf(int frame) const;

    Frames _frames;
    int _frameRate;
    int _current = 0;
    /// Time on the current frame, multiplied by the frame rate so that every rate counts in whole numbers.
    int64_t _shownFor = 0;
    std::vector<Time> _durations; ///< Empty, or zero where a frame has the ordinary length.
    std::shared_ptr<Animation> _playback;
};

} // namespace engine
