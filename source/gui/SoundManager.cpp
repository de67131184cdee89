/*
 * Registers sounds by name, groups some into playlists and sends them to the audio device at the
 * current volumes. The constructor fills the registry from the tables, since playing looks names
 * up there. Music goes from playPlaylist() through nextSound() to startTrack(), and nextSound()
 * asks to be called again when a track ends. One channel is remembered for music and one for short
 * sounds, and volume changes reach those two.
 */
#include "source/gui/SoundManager.h"

#include "engine/runtime/Log.h"

namespace {

using NameAndAsset = std::pair<const char*, const char*>;

/// Each is a playlist of one track.
constexpr NameAndAsset music[] = {
    {"mainmenu_mus", "mainmenu_music"}, {"shop_mus", "shop_music"}, {"battle_mus", "battle_music"},
    {"boss_mus", "boss_muzic"},         {"win_mus", "win_musuc"},   {"lose_mus", "lose_music"},
};

/// The asset of each is its name with "_sou".
constexpr const char* effects[] = {
    "weakness",
    "boss_dead",
    "boss4_charge",
    "boss2_beheniy",
    "boss1_shild",
    "boss1_pikFly",
    "boss1_pikaAttack",
    "zabb",
    "smehBoss_4",
    "laserBoss",
    "crash",
    "click",
    "buy",
    "dead_1",
    "dead_2",
    "dead_3",
    "dead_4",
    "hit1",
    "hit2",
    "hit3",
    "avtomatchik",
    "drobovik",
    "enemyPistol_shot",
    "heroShot",
    "laser_enemy",
    "mashinGun_enemy",
    "rocket_start",
    "explosuv",
    "toxic_bulet_start",
    "toxic_explosiv",
    "sword_midle",
    "saw_midle",
    "barikada",
    "bonus_chainLight",
    "chainLight",
    "ninjaTP",
    "freez",
    "achive",
    "defenc",
    "heal",
    "attack",
    "speed",
    "damage_3",
    "slowSpeed",
    "money",
    "granateSkill",
    "firstSkill",
    "drobovikSkill",
    "queue7Skill",
    "queue3Skill",
    "megasharSkill",
    "laserSkill",
    "homing3Skill",
    "homingAllSkill",
    "chainLightSkill",
};

// Names whose asset does not follow the "_sou" rule. Two names may share an asset: "boss_4_at"
// plays the same one as "granateSkill".
constexpr NameAndAsset effectsNamedOtherwise[] = {
    {"typeText", "typing_sou"},          {"Star", "star_sou"},
    {"boss_4_at", "granateSkill_sou"},   {"monePick", "moneyPick_sou"},
    {"skillReload", "skillReload1_sou"},
};

engine::Audio& audio() {
    return engine::Runtime::current().device().audio();
}

} // namespace

// Switching off at 0.6 keeps 0.6 and sets 0; switching on brings 0.6 back.
void SoundManager::Volume::turn(bool on) {
    // A second switch-off must not keep silence as the volume to restore.
    if (!on && now > 0)
        kept = now;
    now = on ? kept : 0;
}

SoundManager::SoundManager() {
    for (const auto& [name, asset] : music)
        addSound(name, asset, name);
    // The loop variable is a std::string so that the suffix can be joined to it with a plus.
    for (const std::string name : effects)
        addSound(name, name + "_sou");
    for (const auto& [name, asset] : effectsNamedOtherwise)
        addSound(name, asset);
    setAllVolume(1, 1);
}

void SoundManager::addSound(const std::string& name, const std::string& asset, const std::string& playlist,
                            bool atBack) {
    // Registering a name again replaces its entry here, but playlists hold copies, so a track
    // added earlier keeps the old asset.
    _sounds[name] = {.name = name, .asset = asset};
    if (!playlist.empty())
        addSoundInPlaylist(playlist, name, atBack);
}

void SoundManager::addSoundInPlaylist(const std::string& playlist, const std::string& name, bool atBack) {
    auto& tracks = _playlists[playlist];
    // The sound must be registered first, or at() throws.
    tracks.insert(atBack ? tracks.end() : tracks.begin(), _sounds.at(name));
}

// The pointer leads into the map and stays valid while other sounds are added.
const SoundManager::Sound* SoundManager::getSound(const std::string& name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : &found->second;
}

void SoundManager::playShortSound(const std::string& name, double volume, double startSeconds) {
    const Sound* registered = getSound(name);
    if (!registered) {
        engine::logDebug("No sound called " + name);
        return;
    }
    // A volume of its own replaces the general one and is not multiplied by it: 0.3 plays at 0.3
    // even when sounds are at 0.5. That is why the switch has to be checked here, while volume 1
    // simply takes over the 0.
    if (volume != 1 && _soundVolume.now <= 0)
        return;
    Sound sound = *registered;
    sound.volume = volume == 1 ? _soundVolume.now : volume;
    sound.startSeconds = startSeconds;
    _shortChannel = audio().play(sound);
}

void SoundManager::playPlaylist(const std::string& name, size_t firstTrack, engine::Time delay) {
    _nextTrack = firstTrack;
    if (!_playlists.contains(name))
        return;
    // Stored before the wait, because nextSound() reads the name from the member when it runs.
    _currentPlaylist = name;
    if (delay > engine::Time::zero())
        after(delay, *this, [this] { nextSound(); });
    else
        nextSound();
}

void SoundManager::nextSound() {
    const auto& tracks = _playlists.at(_currentPlaylist);
    // Wraps round at the end: with three tracks, index 3 becomes 0. A first track beyond the end
    // also falls back to 0.
    if (_nextTrack >= tracks.size())
        _nextTrack = 0;
    Sound track = tracks[_nextTrack++];
    // The end of a track is only noticed at the next frame, so a lone track is left to the device to repeat.
    track.loop = tracks.size() == 1;
    startTrack(track);
    if (_musicChannel && !track.loop)
        engine::Runtime::current().soundChannels().whenEnded(*_musicChannel, *this, [this] { nextSound(); });
}

// No follow-up is asked for when the track ends. The loop flag set in nextSound() is on a copy, so
// it does not carry over to this track.
void SoundManager::nextSoundNotLoop(const std::string& name) {
    if (!_playlists.contains(name))
        return;
    _currentPlaylist = name;
    startTrack(_playlists.at(name).front());
}

void SoundManager::startTrack(Sound track) {
    applyVolumes();
    track.music = true;
    track.volume = _musicVolume.now;
    _musicChannel = audio().play(track);
}

void SoundManager::stopPlaylist() {
    if (_musicChannel)
        engine::Runtime::current().soundChannels().stop(*_musicChannel);
}

void SoundManager::setMusicVolume(bool on) {
    _musicVolume.turn(on);
    applyVolumes();
}

void SoundManager::setSoundVolume(bool on) {
    _soundVolume.turn(on);
    applyVolumes();
}

// The kept volumes stay as they were: after setAllVolume(0, 0) on a new manager, switching on
// gives 1.
void SoundManager::setAllVolume(double music, double sound) {
    _musicVolume.now = music;
    _soundVolume.now = sound;
    applyVolumes();
}

void SoundManager::applyVolumes() {
    // Both channels are empty until something has played, as when the constructor sets the
    // volumes.
    if (_musicChannel)
        audio().setVolume(*_musicChannel, _musicVolume.now);
    if (_shortChannel)
        audio().setVolume(*_shortChannel, _soundVolume.now);
}
