/*
 * Gives each sound a fresh number and leaves the playing to the page, remembering only the last
 * number and that of the music.
 */
#pragma once

#include "device/browser/Page.h"
#include "engine/runtime/Device.h"

namespace device {

/// Hands sounds to page/sound.js.
class WebAudio final : public engine::Audio {
public:
    explicit WebAudio(const engine::AssetPack& assets) : _assets(assets) {}

    std::optional<Channel> play(const engine::SoundRequest& request) override {
        // Only one piece of music plays at a time. Before the first, this stops channel 0, which
        // no sound has, since numbers start at 1.
        if (request.music)
            stop(_musicChannel);
        const Channel channel = ++_lastChannel;
        const std::string_view ogg = _assets.get(request.asset);
        if (!sound_play(channel, ogg.data(), ogg.size(), request.volume, request.startSeconds, request.music,
                        request.loop))
            return std::nullopt;
        if (request.music)
            _musicChannel = channel;
        return channel;
    }

    void stop(Channel channel) override { sound_stop(channel); }
    void setVolume(Channel channel, double volume) override { sound_set_volume(channel, volume); }
    bool isPlaying(Channel channel) const override { return sound_is_playing(channel); }

private:
    // Held by reference, so the pack must outlive this object.
    const engine::AssetPack& _assets;
    Channel _lastChannel = 0;
    Channel _musicChannel = 0;
};

} // namespace device
