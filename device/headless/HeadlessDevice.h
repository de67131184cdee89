#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/runtime/Device.h"

namespace device {

/// Plays nothing, and tells an observer what it was asked to play.
class SilentAudio final : public engine::Audio {
public:
    explicit SilentAudio(const engine::AssetPack& assets) : _assets(assets) {}

    std::function<void(const engine::SoundRequest&)> onPlay;
    /// The music that was started and not stopped, with its volume as it now is. Effects end at once.
    std::optional<engine::SoundRequest> music;

    std::optional<Channel> play(const engine::SoundRequest& request) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    bool isPlaying(Channel channel) const override { return music && channel == _musicChannel; }

private:
    const engine::AssetPack& _assets;
    Channel _lastChannel = 0;
    Channel _musicChannel = 0;
};

/// A file dialog whose answers are set beforehand.
class ScriptedFileDialog final : public engine::FileDialog {
public:
    /// What the next open finds; nothing cancels it.
    std::optional<std::string> contentToOpen;
    /// What was last saved, by proposed name.
    std::map<std::string, std::string> saved;

    std::optional<std::string> open(size_t largestSize) override;
    void save(const std::string& proposedName, const std::string& content) override { saved[proposedName] = content; }
};

/// A device with no screen and a clock that moves only when told to, so that a run repeats exactly.
class HeadlessDevice final : public engine::Device {
public:
    explicit HeadlessDevice(engine::Storage& storage);

    /// To be called before each frame.
    void advanceClock() { _now += engine::frameTime; }

    std::vector<std::string> pagesOpened;

    engine::Time now() const override { return _now; }
    const engine::AssetPack& assets() const override;
    SilentAudio& audio() override { return _audio; }
    engine::Storage& storage() override { return _storage; }
    ScriptedFileDialog* fileDialog() override { return &_fileDialog; }
    void openPage(const std::string& address) override { pagesOpened.push_back(address); }

private:
    engine::Storage& _storage;
    SilentAudio _audio;
    ScriptedFileDialog _fileDialog;
    engine::Time _now{};
};

} // namespace device
