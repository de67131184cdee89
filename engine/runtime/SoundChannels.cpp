/*
 * Polls the audio device for sounds that have ended and calls back whoever asked. whenEnded() adds
 * a watch, stop() cancels the channel's watches, and reportEnded() fires those whose channel is
 * silent, then drops the inactive ones. A watch fires at most once.
 */
#include "engine/runtime/SoundChannels.h"

namespace engine {

struct SoundChannels::Watch final : Binding {
    Watch(Owner& owner, Audio::Channel watched, std::function<void()> function)
        : Binding(owner, &Census::listeners), channel(watched), callback(std::move(function)) {}

    Audio::Channel channel;
    std::function<void()> callback;
};

void SoundChannels::whenEnded(Audio::Channel channel, Owner& owner, std::function<void()> callback) {
    _watches.push_back(std::make_shared<Watch>(owner, channel, std::move(callback)));
}

void SoundChannels::stop(Audio::Channel channel) {
    for (const auto& watch : _watches) {
        if (watch->channel == channel)
            watch->cancel();
    }
    _audio.stop(channel);
}

void SoundChannels::reportEnded() {
    // A callback may add watches to _watches, so the loop walks a copy; one added meanwhile waits
    // for the next call.
    const auto watches = _watches;
    for (const auto& watch : watches) {
        if (watch->isActive() && !_audio.isPlaying(watch->channel)) {
            const auto owner = watch->holdOwner();
            watch->cancel();
            watch->callback();
        }
    }
    std::erase_if(_watches, [](const auto& watch) { return !watch->isActive(); });
}

} // namespace engine
