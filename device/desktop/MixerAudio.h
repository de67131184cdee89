#pragma once

#include <array>
#include <map>
#include <memory>

#include <SDL_mixer.h>

#include "device/desktop/Limiter.h"
#include "engine/runtime/Device.h"

namespace device {

/// Sound through SDL_mixer. Music is streamed and an effect is decoded when it is first played. With no sound card
/// nothing gets a channel.
class MixerAudio final : public engine::Audio {
public:
    explicit MixerAudio(const engine::AssetPack& assets);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    std::optional<Channel> play(const engine::SoundRequest& request) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    bool isPlaying(Channel channel) const override;

    /// Holds the music where it is and ends the effects, so that the mixer has nothing to do.
    void suspend();
    void resume();

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    /// One of the mixer's own channels.
    struct Voice {
        Channel channel = 0;
        Mix_Chunk samples{}; ///< A view of an effect, from where it was started.
    };

    SDL_RWops* openAsset(const std::string& name) const;
    bool playMusic(const engine::SoundRequest& request, Channel channel);
    bool playEffect(const engine::SoundRequest& request, Channel channel);
    std::optional<int> voiceOf(Channel channel) const;

    const engine::AssetPack& _assets;
    bool _open;
    Limiter _limiter; ///< Belongs to the mixer's thread.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::array<Voice, 48> _voices;
    std::unique_ptr<Mix_Music, Free> _music;
    Channel _musicChannel = 0;
    Channel _lastChannel = 0;
};

} // namespace device
