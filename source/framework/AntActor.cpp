/*
 * Keeps clips by name and shows one as the bottom child, moving its listener along at each switch.
 * The current clip's completion is passed on as the actor's own signal, so outside listeners need
 * not follow the switches. An animation has to be added before it is switched to.
 */
#include "source/framework/AntActor.h"

#include <stdexcept>

#include "source/World.h"

AntActor::AntActor(std::string_view atlasName) : _atlas(World::assets().getTextureAtlas(atlasName)) {}

void AntActor::addAnimation(std::string_view name, const std::string& saveName, bool plays, int frameRate) {
    _animations[saveName] = std::make_shared<MovieClip>(_atlas->getTextures(name), frameRate);
    // Named with its class so that an override of `switchAnim` is not run from here.
    if (plays)
        AntActor::switchAnim(saveName);
}

void AntActor::switchAnim(std::string_view name) {
    if (name == _currentAnimation)
        return;
    const auto next = _animations.find(name);
    // Thrown before anything changes, so the current clip stays in place.
    if (next == _animations.end())
        throw std::runtime_error("No animation called " + std::string(name));

    if (_currentClip) {
        _currentClip->removeFromParent();
        // Each switch listens anew, so the old listener must go before this clip can be shown
        // again.
        _currentClip->complete.stopListening(*this);
        stop();
    }
    _currentAnimation = next->first;
    _currentClip = next->second;
    addChildAt(_currentClip, 0);
    _currentClip->setPosition(getSmeshenie());
    _currentClip->complete.listen(*this, [this] { complete.emit(); });
    play(0);
}

void AntActor::play(int frame) {
    if (!_currentClip)
        return;
    if (frame >= 0)
        _currentClip->setCurrentFrame(frame);
    _currentClip->play();
    _isPlaying = true;
}

void AntActor::stop() {
    if (!_currentClip)
        return;
    _currentClip->stop();
    _isPlaying = false;
}
