#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "source/framework/Engine.h"

/// Every sound by name, the music playlists, and the two volumes that the switches turn off and on.
class SoundManager : public Owner {
public:
    using Sound = engine::SoundRequest;

    SoundManager();

    /// With a playlist name, the sound also becomes a track of that playlist.
    void addSound(const std::string& name, const std::string& asset, const std::string& playlist = "",
                  bool atBack = true);
    void addSoundInPlaylist(const std::string& playlist, const std::string& name, bool atBack = true);
    /// Null for a name that is not registered.
    const Sound* getSound(const std::string& name) const;

    /// Volume 1 stands for the current sound volume. Any other is used as it is, unless sounds are off.
    void playShortSound(const std::string& name, double volume = 1, double startSeconds = 0);

    /// Plays a playlist round and round. It does not stop the music that is playing.
    void playPlaylist(const std::string& name, size_t firstTrack = 0, engine::Time delay = {});
    /// Plays the first track of a playlist once.
    void nextSoundNotLoop(const std::string& name);
    void stopPlaylist();

    void setMusicVolume(bool on);
    void setSoundVolume(bool on);
    void setAllVolume(double music, double sound);

private:
    struct Volume {
        double now = 1;
        double kept = 1; ///< What switching on restores.

        void turn(bool on);
    };

    void nextSound();
    void startTrack(Sound track);
    void applyVolumes();

    std::map<std::string, Sound> _sounds;
    std::map<std::string, std::vector<Sound>> _playlists;
    std::string _currentPlaylist;
    size_t _nextTrack = 0;
    Volume _musicVolume;
    Volume _soundVolume;
    std::optional<engine::Audio::Channel> _musicChannel;
    std::optional<engine::Audio::Channel> _shortChannel; ///< The last short sound; earlier ones are left to play out.
};
