#pragma once

#include "Prelude.h"

/// The game's front end to music and sounds. It turns short names into files under "music/", keeps one background
/// track and loads nothing twice. While the player's audio switch is off nothing is played and sound ids are 0.
class AudioManager {
public:
    static AudioManager* sharedInstance();

    /// Loops the track, whose name carries its extension. The current track is not restarted.
    static void playBackgroundMusic(const std::string& name);
    /// Plays the track of the map that the player was on last.
    static void playMapMusic();
    static void resumeBackgroundMusic();
    static void stopBackgroundMusic();
    static bool hasBackgroundMusicCur();

    /// Plays a battle effect and gives its sound id.
    static int playEffect(const std::string& name);
    static int playEffectLoop(const std::string& name);
    /// Plays a hero's voice in place of the previous one (0 for none) and gives its sound id.
    static int playSelectSound(const std::string& name, int previousId);
    static void playUIOpenEffect();
    static void playUICloseEffect();
    static void playUIRecruitEffect();
    static void playUIEmployEffect();
    static void playUIWinEffect();

    static void stopEffect(int soundId);
    static void stopAllEffect();
    /// Shuts the engine's audio down.
    static void end();

    static void preloadBackgroundMusic(const std::string& name);
    static void preloadBattleEffect(const std::string& name);
    static void preloadHeroSelectSound(const std::string& name);
    static void preloadHitEffect();
    static void preloadGuildBossSound(int guildMonsterId);
    static void preloadDungeonBossSound(int dungeonId);
    static void unloadAllBattleEffect();
    static void unloadAllHeroSound();

    /// The battle effect that goes with a hit effect, if it has one.
    static std::optional<std::string> getHitEffect(int hitEffectId);
    /// Whole seconds; 0 for a sound that "music/music.plist" does not list.
    static int getMusicDuration(const std::string& name);

private:
    AudioManager();

    std::optional<Plist> m_durations;
    std::string m_currentTrack;
    std::set<std::string> m_preloadedMusic;
    std::set<std::string> m_preloadedEffects;
    std::set<std::string> m_preloadedVoices;
};
