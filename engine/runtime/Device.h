#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/AssetPack.h"
#include "engine/runtime/Clock.h"

namespace engine {

/// A sound to be started.
struct SoundRequest {
    std::string name;  ///< What the game calls it.
    std::string asset; ///< The Ogg file in the asset pack.
    double volume = 1;
    double startSeconds = 0;
    bool music = false; ///< Music has a channel of its own that effects never take.
    bool loop = false;  ///< Repeats with no gap until it is stopped.
};

/// A device's sound output.
class Audio {
public:
    /// Names one playing of a sound. It is never reused, so it is safe to keep after the sound has ended.
    using Channel = int;

    virtual ~Audio() = default;

    /// Gives no channel when the sound cannot be played.
    virtual std::optional<Channel> play(const SoundRequest& request) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual bool isPlaying(Channel channel) const = 0;
};

/// A device's small named files that outlast the program.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(const std::string& file) = 0;
    /// Replaces the file whole or, returning false, not at all.
    virtual bool write(const std::string& file, const std::string& text) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
};

/// Lets the person choose a file to open or save. Failures are logged; a cancelled dialog does nothing.
class FileDialog {
public:
    virtual ~FileDialog() = default;

    /// The content of the chosen file, unless it is longer than `largestSize` bytes.
    virtual std::optional<std::string> open(size_t largestSize) = 0;
    virtual void save(const std::string& proposedName, const std::string& content) = 0;
};

/// What the engine needs of the machine it runs on. The device in turn drives a Runtime: it hands over input and
/// notices, asks for frames, and draws the stage.
class Device {
public:
    virtual ~Device() = default;

    virtual Time now() const = 0;
    virtual const AssetPack& assets() const = 0;
    virtual Audio& audio() = 0;
    virtual Storage& storage() = 0;
    /// Null on a device that has none.
    virtual FileDialog* fileDialog() = 0;
    /// Opens a web page outside the game.
    virtual void openPage(const std::string& address) = 0;
};

} // namespace engine
