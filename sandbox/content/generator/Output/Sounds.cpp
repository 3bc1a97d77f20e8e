// The rows `sound` and `music`. The engine decodes sounds by content, so each is a WAV file whatever its name says.

#include <sndfile.h>

#include "Output/Encoding.h"

namespace content {
namespace {

// Seconds become sample counts with this rate, and the WAV header states the same one, so pitch
// and length stay right if it changes.
constexpr int kSampleRate = 22050;

// `waveOf` has a formula of its own for bell, string and growl; flute takes its default branch,
// and `play` makes noise without calling it.
enum class Voice { bell, string, flute, growl, noise };

/// Pitches are in semitones from the A of 440 Hz; for noise the pitch is how bright it is.
struct Note {
    Voice voice;
    double start;
    double seconds;
    double pitch;
    // A note given without this value holds its pitch; with it the pitch glides from one to the
    // other over the note's length.
    double endPitch = pitch;
    double volume = 1;
};
using Score = std::vector<Note>;

Score arpeggio(Voice voice, double step, double seconds, const std::vector<double>& pitches) {
    Score score;
    for (const double pitch : pitches) score.push_back({voice, step * double(score.size()), seconds, pitch});
    return score;
}

// Values follow the order of the fields in `Note`. In "slash" the bell starts at 0.04 seconds,
// lasts 0.15, falls from pitch 26 to 24 and has a fifth of the full volume.
const std::map<std::string, Score> kSounds = {
    {"click", {{Voice::bell, 0, 0.07, 10, 3}}},
    {"open", arpeggio(Voice::bell, 0.05, 0.14, {3, 10})},
    {"close", arpeggio(Voice::bell, 0.05, 0.14, {7, 0})},
    {"coin", arpeggio(Voice::bell, 0.07, 0.3, {14, 19})},
    {"chime", arpeggio(Voice::bell, 0.08, 0.5, {3, 7, 10, 15})},
    {"heal", arpeggio(Voice::flute, 0.09, 0.45, {3, 10, 15, 19})},
    {"magic", arpeggio(Voice::bell, 0.04, 0.3, {0, 7, 3, 12, 7, 15, 19})},
    {"fanfare", arpeggio(Voice::string, 0.14, 0.8, {-2, 3, 7, 10, 7, 10, 15})},
    {"fail", arpeggio(Voice::string, 0.22, 0.7, {0, -2, -4, -9})},
    {"hit", {{Voice::noise, 0, 0.12, 20, 0}, {Voice::flute, 0, 0.14, -14, -32}}},
    {"slash", {{Voice::noise, 0, 0.2, 48, 20}, {Voice::bell, 0.04, 0.15, 26, 24, 0.2}}},
    {"whoosh", {{Voice::noise, 0, 0.4, 0, 36}}},
    {"boom", {{Voice::noise, 0, 0.9, 10, -24}, {Voice::flute, 0, 0.6, -24, -44}}},
    {"zap", {{Voice::growl, 0, 0.25, 24, -10, 0.6}, {Voice::noise, 0, 0.3, 44, 30, 0.5}}},
    {"roar", {{Voice::growl, 0, 0.9, -22, -32}, {Voice::noise, 0, 0.8, 4, -8, 0.6}}},
    {"voice", {{Voice::growl, 0, 0.14, -12, -8, 0.6}, {Voice::growl, 0.15, 0.28, -7, -14, 0.6}}},
};

struct Mood {
    // In seconds. Each chord lasts four beats.
    double beat;
    /// The root of each bar's chord, as a step of the scale.
    std::vector<int> chords;
    // Semitones above the keynote for the seven steps of an octave.
    std::array<int, 7> scale;
    bool hasDrums;
};

constexpr std::array kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::map<std::string, Mood> kMoods = {
    {"calm", {0.62, {0, 4, 5, 3, 0, 3, 4, 0}, kMajor, false}},
    {"dark", {0.7, {0, 5, 3, 4, 0, 3, 5, 4}, kMinor, false}},
    {"battle", {0.42, {0, 0, 5, 6, 0, 2, 5, 6}, kMinor, true}},
};

// Counts whole bars and leaves out the tails of the last notes, which `play` wraps to the start.
// For "calm" this is 0.62 * 4 * 8 = 19.84 seconds.
double lengthOf(const Mood& mood) {
    return mood.beat * 4 * double(mood.chords.size());
}

/// A bass, broken chords and a tune that wanders over them.
Score compose(const Mood& mood, Dice dice) {
    // Turns a step of the scale into semitones from A; the 9 puts step 0 on the C below it. In
    // major, step 9 is step 2 one octave up: 4 + 12 - 9 = 7. Steps must not be negative, since the
    // remainder would then index before the array.
    const auto pitchOf = [&](int step) {
        const int octave = step / 7;
        return double(mood.scale[step % 7] + 12 * octave - 9);
    };
    Score score;
    double time = 0;
    for (const int root : mood.chords) {
        // Takes beats within the current bar and converts them to seconds. The pitch is passed
        // twice because the volume comes after `endPitch`.
        const auto add = [&](Voice voice, double beat, double beats, double pitch, double volume) {
            score.push_back({voice, time + beat * mood.beat, beats * mood.beat, pitch, pitch, volume});
        };
        // The two bass notes of a bar are two beats apart but last 2.2, so each runs into the
        // next.
        for (const double beat : {0, 2}) add(Voice::flute, beat, 2.2, pitchOf(root) - 24, 0.5);
        for (int eighth = 0; eighth < 8; ++eighth) {
            add(Voice::string, eighth / 2.0, 1.4, pitchOf(root + std::array{0, 4, 7, 9}[eighth % 4]) - 12, 0.2);
            // Eighths 0 and 4 are low thuds and the others bright; the even ones are four times as
            // loud as the odd ones.
            if (mood.hasDrums) add(Voice::noise, eighth / 2.0, 0.3, eighth % 4 == 0 ? -16 : 34, eighth % 2 ? 0.1 : 0.4);
        }
        for (double beat = 0; beat < 4;) {
            // A note is cut to what is left of the bar, so the tune starts anew on each chord: at
            // beat 3.5 a draw of 2 becomes 0.5. The lengths are multiples of a half, so `beat`
            // reaches exactly 4.
            const double beats = std::min(4 - beat, dice.pick(std::array{1.0, 1.0, 0.5, 1.5, 2.0}));
            add(Voice::flute, beat, beats * 1.2, pitchOf(root + dice.pick(std::array{0, 2, 4, 4, 7})), 0.3);
            beat += beats;
        }
        time += 4 * mood.beat;
    }
    return score;
}

// `age` runs from 0 to 1 over the note and thins the overtones of bell and string. Growl also uses
// fractions of the phase, so the phase must keep growing and not be wrapped at a full turn.
double waveOf(Voice voice, double phase, double age) {
    switch (voice) {
    case Voice::bell: return std::sin(phase) + 0.3 * (1 - age) * std::sin(3 * phase);
    case Voice::string: return std::sin(phase + 1.6 * (1 - age) * std::sin(phase));
    case Voice::growl: return std::sin(phase + 3 * std::sin(phase / 2)) * (0.75 + 0.25 * std::sin(phase / 9));
    default: return std::sin(phase + 0.3 * std::sin(phase));
    }
}

/// Notes that ring past the end are wrapped to the start, so that music loops without a seam.
std::vector<float> play(const Score& score, double seconds, double transposition) {
    constexpr double kMasterVolume = 0.35;
    constexpr double kAttackSamples = 120;
    // The extra sample keeps the buffer from being empty, which the remainder by its size below
    // relies on.
    std::vector<float> samples(size_t(seconds * kSampleRate) + 1);
    Dice dice(1);
    for (const Note& note : score) {
        const auto first = size_t(note.start * kSampleRate);
        const double length = note.seconds * kSampleRate;
        // The factor by which the frequency changes per sample; over the whole note it compounds
        // to the full glide. "click" falls 7 semitones, so it ends at about 0.67 of its first
        // frequency.
        const double glide = std::exp2((note.endPitch - note.pitch) / 12 / length);
        // Radians per sample, about 0.125 at pitch 0.
        double step = 2 * kPi * 440 * std::exp2((note.pitch + transposition) / 12) / kSampleRate;
        double phase = 0;
        double hiss = 0;
        for (double index = 0; index < length; ++index, step *= glide, phase += step) {
            const double age = index / length;
            // A low-pass filter: the hiss moves towards a random value by the fraction `step`. At
            // 1, near pitch 36, it is that value itself, and the cap keeps it from overshooting.
            // "whoosh" thus opens from dull to bright.
            if (note.voice == Voice::noise) hiss += std::min(step, 1.0) * (dice.between(-2, 2) - hiss);
            const double level = note.voice == Voice::noise ? hiss : waveOf(note.voice, phase, age);
            // The short rise, about 5 milliseconds, avoids a click at the start, and the fall
            // reaches zero at the end. Halfway through, a flute is at 0.5 and the other voices are
            // at 0.25.
            const double envelope =
                std::min(1.0, index / kAttackSamples) * (1 - age) * (note.voice == Voice::flute ? 1 : 1 - age);
            samples[(first + size_t(index)) % samples.size()] += float(level * envelope * note.volume * kMasterVolume);
        }
    }
    // Overlapping notes add up and may leave the range from -1 to 1 that the conversion to 16 bits
    // expects.
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
    return samples;
}

std::string toWav(const std::vector<float>& samples) {
    return throughTemporaryFile([&](const std::string& path) {
        SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
        // Without a file there is no handle to ask, so the null argument fetches the error of the
        // last failed open.
        if (!file) throw std::runtime_error(sf_strerror(nullptr));
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing completes the header and the data, so it must happen before the temporary file
        // is read.
        sf_close(file);
    });
}

// The result refers into `values`, so the map must outlive it; both callers pass constants of this
// file.
template <class Value>
const Value& takeNamed(Row& row, const std::map<std::string, Value>& values) {
    const std::string name = row.take("the kind of sound");
    if (!values.contains(name)) row.fail(fmt::format("there is no such sound or mood: \"{}\"", name));
    return values.at(name);
}

class Sounds : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind != "sound" && kind != "music") return false;
        const std::string path = Plan::takePath(row);
        // Taken before the name and the options leave the row, so that the recipe still contains
        // them.
        const std::string recipe = row.spelling();
        const double pitch = row.takeNumber("pitch", 0);
        Score score;
        double seconds = 0;
        if (kind == "music") {
            const Mood& mood = takeNamed(row, kMoods);
            score = compose(mood, Dice(row.takeNumber("seed", 1)));
            seconds = lengthOf(mood);
        } else {
            score = takeNamed(row, kSounds);
            // The sound lasts until its last note has faded, so nothing wraps: "heal" starts its
            // fourth note at 0.27 and ends at 0.72 seconds.
            for (const Note& note : score) seconds = std::max(seconds, note.start + note.seconds);
        }
        row.finish();
        // The row counts as handled even if its path is refused; it then adds neither a length nor
        // a job.
        if (!m_plan.claim(path, row)) return true;
        // Music is listed under its full file name, a sound without the extension. Lengths are
        // rounded up to whole seconds, so 19.84 becomes 20.
        m_lengths[kind == "music" ? fileName(path) : stem(fileName(path))] = int(std::ceil(seconds));
        // The job outlives this call, so it captures copies of the score and the other locals.
        m_plan.jobs.push_back({path, recipe, [=] { return Files{{path, toWav(play(score, seconds, pitch))}}; }});
        return true;
    }

    // Writes the lengths gathered so far, so it must follow the last `read`.
    void finish() override { m_plan.jobs.push_back(fixedFile("music/music.plist", toPlist(m_lengths))); }

private:
    // Starts as an object, so that without any sounds the list is an empty dictionary and not
    // null.
    Json::Value m_lengths{Json::objectValue};
};

}  // namespace

std::unique_ptr<Topic> makeSounds(Plan& plan) {
    return std::make_unique<Sounds>(plan);
}

}  // namespace content
