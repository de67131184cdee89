#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Device.h"
#include "engine/runtime/Owner.h"

namespace engine {

/// Tells listeners, between frames, that a sound has played to its end.
class SoundChannels {
public:
    explicit SoundChannels(Audio& audio) : _audio(audio) {}

    void whenEnded(Audio::Channel channel, Owner& owner, std::function<void()> callback);

    /// Stops the sound without telling anyone of its end.
    void stop(Audio::Channel channel);

    void reportEnded();

private:
    struct Watch;

    Audio& _audio;
    std::vector<std::shared_ptr<Watch>> _watches;
};

} // namespace engine
