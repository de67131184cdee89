#pragma once

#include <climits>
#include <map>

#include "source/framework/GameObject.h"

/// A game object with named animations cut from one atlas, of which it shows one at a time, under its other children.
class AntActor : public GameObject {
public:
    static constexpr int keepFrame = INT_MIN;

    AntActor() = default;
    explicit AntActor(std::string_view atlasName);

    /// Each time the current clip reaches its last frame.
    engine::Signal<> complete;

    /// Stores the atlas's pictures that begin with `name` as the animation `saveName`.
    void addAnimation(std::string_view name, const std::string& saveName, bool plays = false,
                      int frameRate = engine::framesPerSecond);

    /// Plays an animation from its first frame, unless it is the current one already.
    virtual void switchAnim(std::string_view name);

    /// A negative frame keeps the current one.
    void play(int frame = keepFrame);
    void stop();

    /// Whether `play` or `stop` came last. A clip that has run out still counts as playing.
    bool isPlaying() const { return _isPlaying; }
    const std::string& animName() const { return _currentAnimation; }
    /// The current clip; null before the first switch.
    const std::shared_ptr<MovieClip>& getCurMov() const { return _currentClip; }

    // These need a current clip.
    int currFrame() const { return _currentClip->currentFrame(); }
    int totalFrames() const { return _currentClip->numFrames(); }
    bool onLastFrame() const { return currFrame() == totalFrames() - 1; }
    bool repeat() const { return _currentClip->loop; }
    void setRepeat(bool repeats) { _currentClip->loop = repeats; }

protected:
    /// The offset: where the corner of the current animation's clip lies.
    virtual Point getSmeshenie() const { return {}; }

    std::shared_ptr<const TextureAtlas> _atlas;
    std::map<std::string, std::shared_ptr<MovieClip>, std::less<>> _animations;

private:
    std::string _currentAnimation;
    std::shared_ptr<MovieClip> _currentClip;
    bool _isPlaying = false;
};
