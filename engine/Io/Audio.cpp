/*
 * Plays one streamed piece of music and many cached effects through SDL_mixer, with all state in a
 * single record. Until `open` succeeds, `decode` still reports missing files but yields null, so
 * the play calls pass silently. Each effect gets a number, remembered per channel, by which it can
 * be stopped later. `end` frees everything decoded before it closes the device.
 */
#include "engine/Io/Audio.h"

#include "engine/Base/Log.h"
#include "engine/Io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

struct Mixer {
    bool isOpen = false;
    Mix_Music* music = nullptr;
    // Owns the decoded effects until `unloadEffect` or `end` frees them.
    std::unordered_map<std::string, Mix_Chunk*> effects;
    // The sound last started on each channel. An entry stays after its sound has finished, until
    // the channel is used again.
    std::array<SoundId, kChannels> soundOnChannel{};
    // Numbers start at 1, so 0 never names a sound.
    SoundId lastId = 0;
    std::function<void(const std::string&)> playListener;
};

/// Never destroyed, because the application object ends the audio while the process exits.
Mixer& mixer() {
    static auto* const instance = new Mixer;
    return *instance;
}

/// Decodes a file with `load`; null when it is missing or bad, or when nothing could play it.
template <class Load>
auto decode(const std::string& file, Load load) -> decltype(load("")) {
    const std::string path = FileUtils::fullPath(file);
    if (path.empty()) reportMissing("sound", file);
    // Tested after the report, so a missing file is noticed even on a machine without sound.
    if (path.empty() || !mixer().isOpen) return nullptr;
    auto* sound = load(path.c_str());
    if (!sound) logError("the sound \"{}\" cannot be decoded: {}", file, Mix_GetError());
    return sound;
}

Mix_Chunk* effectOf(const std::string& file) {
    auto& effects = mixer().effects;
    if (const auto found = effects.find(file); found != effects.end()) return found->second;
    Mix_Chunk* effect = decode(file, [](const char* path) { return Mix_LoadWAV(path); });
    // Failures are not remembered: a bad file is tried and reported again at the next call.
    if (effect) effects[file] = effect;
    return effect;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a line of its own for every step of a failed search for a device, where `open` says it once.
void silenceAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so the program does not depend on ALSA; where the library or the
    // function is absent, nothing is changed. The library stays loaded, as the handler is set
    // inside it.
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

// The mixer's full volume is 128, so 64 gives 0.5.
float toFraction(int volume) {
    return static_cast<float>(volume) / MIX_MAX_VOLUME;
}

}  // namespace

bool Audio::open() {
    if (mixer().isOpen) return true;
    // Comes before the device is opened, since that search is what prints the lines.
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logError("no audio device, so the game is silent ({})", SDL_GetError());
        return false;
    }
    // As many channels as `soundOnChannel` has entries, so every channel number is a valid index.
    Mix_AllocateChannels(kChannels);
    mixer().isOpen = true;
    return true;
}

void Audio::end() {
    if (!mixer().isOpen) return;
    stopMusic();
    // The cache is emptied along with the chunks, so after another `open` the effects are decoded
    // afresh.
    for (const auto& [file, effect] : std::exchange(mixer().effects, {})) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer().isOpen = false;
}

void Audio::preloadMusic(const std::string& file) {
    // Music is streamed while it plays, so there is nothing to load ahead.
    if (!FileUtils::exists(file)) reportMissing("sound", file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    // The old music ends even when the new file turns out to be missing or bad.
    stopMusic();
    // Told before decoding, so the listener also hears of files that cannot be played.
    if (mixer().playListener) mixer().playListener(file);
    // The final 1 makes the mixer close the file itself.
    mixer().music = decode(file, [](const char* path) { return Mix_LoadMUS_RW(SDL_RWFromFile(path, "rb"), 1); });
    if (mixer().music) Mix_PlayMusic(mixer().music, loop ? kForever : 0);
}

void Audio::stopMusic() {
    if (mixer().music) Mix_FreeMusic(std::exchange(mixer().music, nullptr));
}

void Audio::pauseMusic() {
    if (mixer().music) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (mixer().music) Mix_ResumeMusic();
}

void Audio::preloadEffect(const std::string& file) {
    effectOf(file);
}

void Audio::unloadEffect(const std::string& file) {
    // Leaves the cache before it is freed; a channel still playing the chunk is stopped by the
    // mixer.
    if (const auto entry = mixer().effects.extract(file)) Mix_FreeChunk(entry.mapped());
}

SoundId Audio::playEffect(const std::string& file, bool loop) {
    if (mixer().playListener) mixer().playListener(file);
    // Returned even when nothing plays; stopping such a number matches no channel.
    const SoundId id = ++mixer().lastId;
    if (Mix_Chunk* effect = effectOf(file)) {
        // Takes a free channel; with all 32 busy the result is -1 and the sound is dropped.
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        if (channel >= 0) mixer().soundOnChannel[channel] = id;
    }
    return id;
}

void Audio::stopEffect(SoundId id) {
    if (!mixer().isOpen || id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Once a channel has been reused its old number is gone, so a late stop cannot hit the
        // newer sound.
        if (mixer().soundOnChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (mixer().isOpen) Mix_HaltChannel(kAnyChannel);
}

float Audio::getMusicVolume() {
    // A volume of -1 only asks and changes nothing.
    return mixer().isOpen ? toFraction(Mix_VolumeMusic(-1)) : 0;
}

float Audio::getEffectsVolume() {
    // Asked for all channels at once, the mixer answers with their average.
    return mixer().isOpen ? toFraction(Mix_Volume(kAnyChannel, -1)) : 0;
}

void Audio::setPlayListener(std::function<void(const std::string&)> listener) {
    mixer().playListener = std::move(listener);
}

}  // namespace engine
