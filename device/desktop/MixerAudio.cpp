/*
 * Plays sound through SDL_mixer: one piece of music and as many effects at once as there are
 * voices. Callers hold numbers that are never given out twice, and voiceOf finds which mixer
 * channel now carries a number. Once that channel is reused the old number matches nothing, so a
 * late stop cannot cut off another sound. Decoded effects stay in memory until the end, as voices
 * point into their samples.
 */
#include "device/desktop/MixerAudio.h"

#include "device/desktop/Hush.h"
#include "engine/runtime/Log.h"

namespace device {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// About 23 ms of sound at 44100 frames a second.
constexpr int bufferFrames = 1024;

/// The mix is in floating point, so that nothing clips before the limiter has seen it.
bool openMixer() {
    const Hush hush;
    // The final 0 allows no change of format, so SDL converts if the hardware differs. The cast in
    // limit and the byte offset in playEffect rely on stereo floats at this rate.
    return Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0;
}

int mixerVolume(double volume) {
    // SDL_mixer's full volume is 128, so 0.5 becomes 64. The clamp matters because a negative
    // volume would be taken as a query and change nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Runs on the audio thread. The length comes in bytes: 8192 of them are 2048 floats, or 1024
// stereo frames.
void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

MixerAudio::MixerAudio(const engine::AssetPack& assets) : _assets(assets), _open(openMixer()) {
    if (!_open) {
        engine::logDebug(std::string("Playing without sound: ") + Mix_GetError());
        return;
    }
    // One mixer channel for each voice, so a channel's index is also its place in _voices.
    Mix_AllocateChannels(static_cast<int>(_voices.size()));
    Mix_SetPostMix(limit, &_limiter);
}

MixerAudio::~MixerAudio() {
    if (!_open)
        return;
    // The order matters: playback halts before the samples go, and they are freed while the mixer
    // is still open, not later with the other members.
    Mix_HaltChannel(-1);
    _music.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<engine::Audio::Channel> MixerAudio::play(const engine::SoundRequest& request) {
    const Channel channel = ++_lastChannel;
    if (_open && (request.music ? playMusic(request, channel) : playEffect(request, channel)))
        return channel;
    return std::nullopt;
}

SDL_RWops* MixerAudio::openAsset(const std::string& name) const {
    const std::string_view bytes = _assets.get(name);
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool MixerAudio::playMusic(const engine::SoundRequest& request, Channel channel) {
    _music.reset(Mix_LoadMUSType_RW(openAsset(request.asset), MUS_OGG, SDL_TRUE));
    _musicChannel = channel;
    Mix_VolumeMusic(mixerVolume(request.volume));
    // For music 1 means once, while for effects 0 does; -1 repeats without end in both.
    if (_music && Mix_FadeInMusicPos(_music.get(), request.loop ? -1 : 1, 0, request.startSeconds) == 0)
        return true;
    engine::logWarning("Cannot play " + request.asset + ": " + Mix_GetError());
    return false;
}

bool MixerAudio::playEffect(const engine::SoundRequest& request, Channel channel) {
    // A sound that cannot be decoded keeps its empty entry, so it is neither tried nor logged
    // again.
    const auto [entry, isNew] = _effects.try_emplace(request.asset);
    auto& effect = entry->second;
    if (isNew) {
        effect.reset(Mix_LoadWAV_RW(openAsset(request.asset), SDL_TRUE));
        if (!effect)
            engine::logWarning("Cannot decode " + request.asset + ": " + Mix_GetError());
    }
    // Rounded down to whole frames before the multiplication, so left and right cannot swap: 0.5 s
    // is 22050 frames, or 176400 bytes.
    const auto skipped = static_cast<Uint32>(std::max(request.startSeconds, 0.0) * sampleRate) * stereo * sizeof(float);
    const int free = Mix_GroupAvailable(-1);
    if (!effect || skipped >= effect->alen || free < 0)
        return false;

    Voice& voice = _voices.at(free);
    // The leading 0 says that the chunk does not own its buffer, which belongs to _effects. A loop
    // repeats from the skipped position, not from the effect's beginning.
    voice = {channel, {0, effect->abuf + skipped, static_cast<Uint32>(effect->alen - skipped), MIX_MAX_VOLUME}};
    Mix_Volume(free, mixerVolume(request.volume));
    return Mix_PlayChannel(free, &voice.samples, request.loop ? -1 : 0) >= 0;
}

std::optional<int> MixerAudio::voiceOf(Channel channel) const {
    const auto* found =
        std::find_if(_voices.begin(), _voices.end(), [channel](const Voice& each) { return each.channel == channel; });
    return found == _voices.end() ? std::nullopt : std::optional<int>(found - _voices.begin());
}

void MixerAudio::stop(Channel channel) {
    if (channel == _musicChannel)
        Mix_HaltMusic();
    else if (const auto voice = voiceOf(channel))
        Mix_HaltChannel(*voice);
}

void MixerAudio::setVolume(Channel channel, double volume) {
    if (channel == _musicChannel)
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const auto voice = voiceOf(channel))
        Mix_Volume(*voice, mixerVolume(volume));
}

bool MixerAudio::isPlaying(Channel channel) const {
    if (channel == _musicChannel)
        return Mix_PlayingMusic() != 0;
    const auto voice = voiceOf(channel);
    // A finished effect keeps its number until its voice is reused, so the mixer must be asked
    // too.
    return voice && Mix_Playing(*voice) != 0;
}

void MixerAudio::suspend() {
    if (!_open)
        return;
    Mix_PauseMusic();
    Mix_HaltChannel(-1);
}

void MixerAudio::resume() {
    if (_open)
        Mix_ResumeMusic();
}

} // namespace device
