/*
 * Stands in for a real device in runs without screen or sound. Playing a sound only checks its
 * name and hands out a new channel number, and opening a file answers with content set beforehand.
 * Effects are not remembered, so stopping and volume act on the latest music alone.
 */
#include "device/headless/HeadlessDevice.h"

#include <stdexcept>

#include "device/native/BuiltInAssets.h"
#include "engine/runtime/Log.h"

namespace device {

std::optional<engine::Audio::Channel> SilentAudio::play(const engine::SoundRequest& request) {
    if (!_assets.contains(request.asset))
        throw std::runtime_error("No sound called " + request.asset);
    // Counting up before use makes the first channel 1, so the initial music channel of 0 matches
    // no sound that was played.
    ++_lastChannel;
    if (request.music) {
        music = request;
        _musicChannel = _lastChannel;
    }
    if (onPlay)
        onPlay(request);
    return _lastChannel;
}

void SilentAudio::stop(Channel channel) {
    // Music that has since been replaced no longer matches, so stopping its old channel leaves the
    // newer music alone.
    if (channel == _musicChannel)
        music.reset();
}

void SilentAudio::setVolume(Channel channel, double volume) {
    if (music && channel == _musicChannel)
        music->volume = volume;
}

std::optional<std::string> ScriptedFileDialog::open(size_t largestSize) {
    if (contentToOpen && contentToOpen->size() > largestSize) {
        engine::logWarning("Cannot open the file: it is too large");
        return std::nullopt;
    }
    return contentToOpen;
}

HeadlessDevice::HeadlessDevice(engine::Storage& storage) : _storage(storage), _audio(builtInAssets()) {}

const engine::AssetPack& HeadlessDevice::assets() const {
    return builtInAssets();
}

} // namespace device
