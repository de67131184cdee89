/*
 * Plays a clip by putting a small animation on the scheduler, which calls back into the clip once
 * a frame. Time gathers in _shownFor, and advance steps through as many frames as it covers.
 */
#include "engine/display/MovieClip.h"

#include "engine/runtime/Runtime.h"

namespace engine {

class MovieClip::Playback final : public Animation {
public:
    explicit Playback(MovieClip& clip) : Animation(clip), _clip(clip) {}
    void advance() override { _clip.advance(); }

private:
    MovieClip& _clip;
};

// Needs at least one frame. The base takes the first one before the list is moved into _frames.
MovieClip::MovieClip(Frames frames, int frameRate)
    : Image(frames->front()), _frames(std::move(frames)), _frameRate(frameRate) {}

void MovieClip::play() {
    if (isPlaying())
        return;
    // A cancelled playback is not revived; each start makes a new one.
    _playback = std::make_shared<Playback>(*this);
    Runtime::current().scheduler().add(_playback);
}

void MovieClip::stop() {
    if (_playback)
        _playback->cancel();
}

bool MovieClip::isPlaying() const {
    return _playback && _playback->isActive();
}

void MovieClip::setCurrentFrame(int frame) {
    texture = _frames->at(frame);
    _current = frame;
    _shownFor = 0;
}

void MovieClip::setFrameDuration(int frame, Time duration) {
    // New entries are zero, which lengthOf takes as the ordinary length.
    _durations.resize(_frames->size());
    _durations.at(frame) = duration;
}

int64_t MovieClip::lengthOf(int frame) const {
    // An ordinary frame lasts one second divided by the rate, so multiplied by the rate it is one
    // second, whatever the rate.
    if (_durations.empty() || _durations[frame] == Time::zero())
        return Time(std::chrono::seconds(1)).count();
    return _durations[frame].count() * _frameRate;
}

void MovieClip::advance() {
    const int last = numFrames() - 1;
    _shownFor += frameTime.count() * _frameRate;
    // Asked again on each round, because a handler may have stopped the clip.
    while (isPlaying() && _shownFor >= lengthOf(_current)) {
        // The clip stays on the scheduler here, so isPlaying() remains true and setCurrentFrame(0)
        // sets it going again.
        if (_current == last && !loop) {
            _shownFor = 0;
            return;
        }
        _shownFor -= lengthOf(_current);
        _current = _current == last ? 0 : _current + 1;
        texture = (*_frames)[_current];
        frameReached.emit(_current);
        if (_current == last)
            complete.emit();
    }
}

} // namespace engine
