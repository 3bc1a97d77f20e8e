/*
 * Plays and preloads music, battle effects and hero voices by short name, building the file paths
 * itself. The static methods share one instance, which remembers the current track and the names
 * already preloaded, so repeated requests do not load or restart anything. Starting a sound
 * depends on the audio preference, whereas stopping and preloading do not. Unloading empties the
 * matching set, after which the same names can be preloaded again.
 */
#include "Manager/AudioManager.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"

namespace {

using Keys = std::vector<std::string>;

constexpr const char* kFormat = "ogg";
constexpr int DEFAULT_MAP_ID = 1;

// Adds no extension, so the name must bring its own, as "battletsg.mp3" does.
std::string musicFile(const std::string& name) {
    return "music/background/" + name;
}

// The format appears twice, in the folder and as the extension: "battle_effect" and "sj01" give
// "music/battle_effect_ogg/sj01.ogg".
std::string soundFile(std::string_view folder, std::string_view name) {
    return fmt::format("music/{}_{}/{}.{}", folder, kFormat, name, kFormat);
}

std::string effectFile(const std::string& name) {
    return soundFile("battle_effect", name);
}

std::string voiceFile(const std::string& name) {
    return soundFile("hero_select", name);
}

bool isAudioOn() {
    return PreferenceManager::sharedInstance()->isAudioOn();
}

// Returns 0 when audio is off, which playSelectSound takes as having no earlier sound to stop.
int play(const std::string& file, bool loop = false) {
    return isAudioOn() ? static_cast<int>(Audio::playEffect(file, loop)) : 0;
}

// Counts from 1, so the stem "xedt" with 5 gives xedt1 to xedt5.
Keys numbered(const char* stem, int count) {
    Keys keys;
    for (int number = 1; number <= count; ++number) keys.push_back(stem + std::to_string(number));
    return keys;
}

// An id not listed gives an empty list, and the preload loop then does nothing.
Keys guildBossVoices(int guildMonsterId) {
    switch (guildMonsterId) {
    case 20061: return {"hyzw0", "hyzw1", "hyzw2", "hyzw3", "hyzw4", "hyzwkb", "hyzwdeath"};
    case 20062: return {"hyzc1"};
    case 20063: return {"hyzc2", "hyzc3"};
    case 20066: return {"hyzc3", "hyzc4", "hyzc5"};
    default: return {};
    }
}

Keys dungeonBossVoices(int dungeonId) {
    switch (dungeonId) {
    case 1: return {"tsg1"};
    case 2:
    case 15: return {"wqk1", "wqk2", "wqk3", "wqk4", "wqkdeath"};
    case 3: return {"djt1", "djt2", "djt4", "djtdeath1"};
    case 4: return {"zhdt1", "zhdt2", "zhdt3", "zhdt4", "zhdt5", "zhdtdeath"};
    case 5: return numbered("xedt", 5);
    case 6: return numbered("yzs", 7);
    case 7: return numbered("slsm", 7);
    case 8:
    case 9:
    case 10:
    case 11: return {"hyzc1"};
    // Dungeon 12 shares the list of guild monster 20061, so a change there affects both.
    case 12: return guildBossVoices(20061);
    default: return {};
    }
}

}  // namespace

AudioManager* AudioManager::sharedInstance() {
    static AudioManager instance;
    return &instance;
}

AudioManager::AudioManager() {
    logInfo("fB: {:f}, fE: {:f}", Audio::getMusicVolume(), Audio::getEffectsVolume());
}

void AudioManager::playBackgroundMusic(const std::string& name) {
    std::string& current = sharedInstance()->m_currentTrack;
    // Asking for the current track does not restart it. With audio off the name is not recorded,
    // so the same request can still start the track once audio is on.
    if (!isAudioOn() || name.empty() || name == current) return;
    current = name;
    Audio::playMusic(musicFile(name));
}

void AudioManager::playMapMusic() {
    const MapInfo* map = masterData()->getMapInfo(PreferenceManager::sharedInstance()->getMapId(DEFAULT_MAP_ID));
    if (!map) return;
    preloadBackgroundMusic(map->getBackgroundMusic());
    playBackgroundMusic(map->getBackgroundMusic());
}

void AudioManager::resumeBackgroundMusic() {
    if (isAudioOn()) Audio::resumeMusic();
}

void AudioManager::stopBackgroundMusic() {
    Audio::stopMusic();
    // Forgetting the track lets it be played again, and dropping it from the preloaded set lets it
    // be preloaded again.
    sharedInstance()->m_preloadedMusic.erase(std::exchange(sharedInstance()->m_currentTrack, {}));
}

bool AudioManager::hasBackgroundMusicCur() {
    return !sharedInstance()->m_currentTrack.empty();
}

int AudioManager::playEffect(const std::string& name) {
    return play(effectFile(name));
}

int AudioManager::playEffectLoop(const std::string& name) {
    return play(effectFile(name), true);
}

int AudioManager::playSelectSound(const std::string& name, int previousId) {
    // Stops the earlier voice even when audio is off and no new one will start.
    if (previousId != 0) stopEffect(previousId);
    return play(voiceFile(name));
}

void AudioManager::playUIOpenEffect() {
    play(soundFile("ui", "ui_open"));
}

void AudioManager::playUICloseEffect() {
    play(soundFile("ui", "ui_close"));
}

void AudioManager::playUIRecruitEffect() {
    play(soundFile("ui", "ui_recruit"));
}

void AudioManager::playUIEmployEffect() {
    play(soundFile("ui", "ui_employ"));
}

void AudioManager::playUIWinEffect() {
    play(soundFile("ui", "ui_win"));
}

void AudioManager::stopEffect(int soundId) {
    Audio::stopEffect(static_cast<SoundId>(soundId));
}

void AudioManager::stopAllEffect() {
    Audio::stopAllEffects();
}

void AudioManager::end() {
    Audio::end();
}

void AudioManager::preloadBackgroundMusic(const std::string& name) {
    logInfo("AudioManager::preloadBackgroundMusic: {}", name);
    // insert reports true only for a name not yet in the set, so each track is loaded once until
    // it is dropped.
    if (sharedInstance()->m_preloadedMusic.insert(name).second) Audio::preloadMusic(musicFile(name));
}

void AudioManager::preloadBattleEffect(const std::string& name) {
    if (sharedInstance()->m_preloadedEffects.insert(name).second) Audio::preloadEffect(effectFile(name));
}

void AudioManager::preloadHeroSelectSound(const std::string& name) {
    if (sharedInstance()->m_preloadedVoices.insert(name).second) Audio::preloadEffect(voiceFile(name));
}

void AudioManager::preloadHitEffect() {
    // These are exactly the names that getHitEffect can return, so a new one there belongs here
    // too.
    for (const char* name : {"sj01", "sj04", "sj05", "sj07", "sj08", "sj09"}) preloadBattleEffect(name);
}

void AudioManager::preloadGuildBossSound(int guildMonsterId) {
    for (const std::string& name : guildBossVoices(guildMonsterId)) preloadBattleEffect(name);
}

void AudioManager::preloadDungeonBossSound(int dungeonId) {
    // Dungeon 1 also has its own music, which goes into the music set and is not released by
    // unloadAllBattleEffect.
    if (dungeonId == 1) preloadBackgroundMusic("battletsg.mp3");
    for (const std::string& name : dungeonBossVoices(dungeonId)) preloadBattleEffect(name);
}

void AudioManager::unloadAllBattleEffect() {
    // The set is emptied before the loop, which walks the old contents that std::exchange
    // returned.
    for (const std::string& name : std::exchange(sharedInstance()->m_preloadedEffects, {}))
        Audio::unloadEffect(effectFile(name));
}

void AudioManager::unloadAllHeroSound() {
    for (const std::string& name : std::exchange(sharedInstance()->m_preloadedVoices, {}))
        Audio::unloadEffect(voiceFile(name));
}

// Several ids may share a sound: 16 and 35 both give "sj05". An unlisted id gives no name.
std::optional<std::string> AudioManager::getHitEffect(int hitEffectId) {
    switch (hitEffectId) {
    case 14: return "sj01";
    case 15: return "sj07";
    case 16:
    case 35: return "sj05";
    case 17: return "sj04";
    case 18: return "sj08";
    case 32:
    case 34: return "sj09";
    default: return std::nullopt;
    }
}

int AudioManager::getMusicDuration(const std::string& name) {
    std::optional<Plist>& durations = sharedInstance()->m_durations;
    // Loaded on first use and then kept. If nothing was loaded the result is 0 and the next call
    // tries again.
    if (!durations) durations = Plist::load("music/music.plist");
    return durations ? (*durations)[name].asInt() : 0;
}
