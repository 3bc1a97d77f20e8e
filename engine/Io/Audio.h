#pragma once

#include <functional>
#include <string>

namespace engine {

using SoundId = unsigned;

/// One music track and any number of effects, decoded by their content. An unknown id, a missing or bad file and the
/// lack of an audio device are harmless. Main thread only.
class Audio {
public:
    /// Opens the audio device; until then everything is silent. False, with one logged line, when there is none.
    static bool open();
    /// Stops and frees everything, and closes the device.
    static void end();

    static void preloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop = true);
    /// Also frees the track.
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();

    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
    /// The id is never 0.
    static SoundId playEffect(const std::string& file, bool loop = false);
    static void stopEffect(SoundId id);
    static void stopAllEffects();

    /// From 0 to 1.
    static float getMusicVolume();
    static float getEffectsVolume();

    /// Tells `listener` the file of every track and effect that is started, with or without a device.
    static void setPlayListener(std::function<void(const std::string& file)> listener);
};

}  // namespace engine
