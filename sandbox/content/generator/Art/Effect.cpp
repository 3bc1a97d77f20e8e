/*
 * Turns a row of words into a Movement, a list of pictures with keyframes, and draws single
 * moments of it. makeMovement splits the row into parts and finds a preset or a plain motion for
 * each. Presets make their pictures through Part and pass them on with a function from life to
 * pose, which Part::add samples at once; that is why those functions may refer to a preset's local
 * variables. All parts append to the same Movement, and its tracks are drawn in that order, later
 * ones on top.
 */
#include "Art/Effect.h"

#include "Art/Layers.h"

namespace content {
namespace {

/// The pose of a picture as its own life goes from 0 to 1.
using Motion = std::function<Pose(double life)>;

// Quick at first and slow at the end: half way through life it has already reached 0.875.
double easeOut(double life) {
    return 1 - std::pow(1 - life, 3);
}

/// 0 at both ends and 1 in the middle.
double arch(double life) {
    return std::sin(life * kPi);
}

// One full swing that ends where it began, so loops built on whole swings join without a jump.
double wave(double life) {
    return std::sin(life * 2 * kPi);
}

/// Comes at once, stays, and fades over the last two fifths.
double flash(double life) {
    // Full strength is reached after a twelfth of the life. The fade starts at 0.6, and at 0.8
    // half is left.
    return std::min({1.0, life * 12, (1 - life) * 2.5});
}

/// One part of a movement, with what every preset needs to know.
class Part {
public:
    // Takes the options common to all kinds out of the row, so that only the words for the look or
    // the layer remain. Members are set in the order of their declaration, and takePoint needs
    // m_row, so m_row has to stay declared before m_origin.
    Part(Row& row, Movement& movement)
        : size(row.toExtent(row.takeOption("size").value_or("160"))), dice(row.takeNumber("seed", 1)), m_row(row),
          m_movement(movement), m_bone(row.takeOption("bone").value_or("")),
          m_delay(row.takeNumber("delay", 0) / movement.seconds), m_origin(takePoint("at", {})) {
        // The delay is already a share here: 0.15 seconds of 0.6 make 0.25. A share of 1 would
        // leave no time to live in, and add would divide by zero.
        if (m_delay < 0 || m_delay >= 1) row.fail("the delay lies outside the movement");
    }

    Extent size;
    Dice dice;

    /// Takes the colour and the emoji that a preset draws with.
    void takeLook() {
        // Only presets call this. For a plain motion these words must stay in the row, because
        // layer hands them to drawLayers.
        m_colour =
            m_row.takeBare([](const std::string& word) { return findColour(word).has_value(); }).value_or("gold");
        m_emoji = m_row.takeEmoji().value_or("");
    }

    Point takePoint(std::string_view key, Point fallback) {
        const auto text = m_row.takeOption(key);
        if (!text) return fallback;
        const auto numbers = splitText(*text, ',');
        // With only one number in the text, front and back are the same, so it serves for both x
        // and y.
        return {m_row.toNumber(numbers.front()), m_row.toNumber(numbers.back())};
    }

    int takeCount(int fallback) { return int(m_row.takeNumber("count", fallback)); }
    bool hasEmoji() const { return !m_emoji.empty(); }
    double reach() const { return size.width / 2; }

    /// A layer of the art kit in the part's colour.
    Image light(const std::string& layer, double width, double height) const {
        // The layer is written as words followed by the colour, as it would stand in a row.
        // takeLook must have run before, or the colour is missing.
        std::vector<Word> words;
        for (const std::string& word : splitText(layer + ' ' + m_colour, ' ')) words.push_back({.value = word});
        return drawLayers({width, height}, Row(m_row.place(), words));
    }
    Image light(const std::string& layer, double side) const { return light(layer, side, side); }

    /// The part's emoji, or else a spark.
    Image mote(double side) const {
        if (!hasEmoji()) return light("spark", side);
        return drawLayers({side, side},
                          Row(m_row.place(), {{.value = "emoji"}, {.value = m_emoji}, {.value = "plain"}}));
    }

    /// What is left of the row, drawn as a layer.
    Image layer() {
        const Image picture = drawLayers(size, m_row);
        // m_row refers to the caller's row, so emptying it marks the words as used before
        // makeMovement calls finish.
        m_row = Row(m_row.place(), {});
        return picture;
    }

    /// A picture that lives for a share of the movement. In a loop its life wraps round the end.
    void add(const Image& picture, const Motion& motion, double start = 0, double length = 1) {
        constexpr int kSteps = 12;
        constexpr double kInstant = 0.001;
        // Start and length count within the time left after the delay. With a delay of 0.25, a
        // start of 0.5 and a length of 0.5 become 0.625 and 0.375, which still ends at 1.
        start = m_delay + start * (1 - m_delay);
        length *= 1 - m_delay;
        // Every track gets a key at both ends of the movement, and drawMoment relies on the one at
        // 1.
        std::set<double> times = {0, 1};
        for (int step = 0; step <= kSteps; ++step) times.insert(start + length * step / kSteps);
        // The keys just before the start and just after the end get opacity 0 below. They hide the
        // picture right up to its first pose and right after its last one.
        if (length < 1 || start > 0)
            times.insert({start - kInstant, start + length - kInstant, start + length + kInstant});
        std::map<double, Pose> poses;
        for (double time : times) {
            // In a loop, what runs past the end continues at the beginning; otherwise it is
            // dropped. Poses are kept in a map because wrapped times arrive out of order and keys
            // must ascend.
            if (m_movement.loops && time > 1) time -= 1;
            if (time < 0 || time > 1) continue;
            // A time before the start belongs to the life that began in the previous round. With a
            // start of 0.8 and a length of 0.6, time 0.2 gives (0.2 - 0.8 + 1) / 0.6, about 0.67.
            // Half an instant of tolerance, here and below, keeps rounding from hiding the first
            // or last pose.
            const double life = (time - start + (m_movement.loops && time < start - kInstant / 2 ? 1 : 0)) / length;
            Pose pose = motion(std::clamp(life, 0.0, 1.0));
            if (life < -kInstant / 2 || life > 1 + kInstant / 2) pose.opacity = 0;
            pose.x += m_origin.x;
            pose.y += m_origin.y;
            poses[time] = pose;
        }
        Track track{picture, {}, m_bone};
        for (const auto& [time, pose] : poses) track.keys.push_back({time, pose});
        m_movement.tracks.push_back(std::move(track));
    }

    /// A picture that stays throughout a loop, and fades in and out in a movement that plays once.
    void sustain(const Image& picture, const Motion& motion) {
        const bool loops = m_movement.loops;
        add(picture, [&](double life) {
            Pose pose = motion(life);
            // Fades in over the first sixth and out over the last quarter. A loop has no such
            // fade, so its motion should end in the pose it began with.
            if (!loops) pose.opacity *= std::min({1.0, life * 6, (1 - life) * 4});
            return pose;
        });
    }

    /// `count` short lives one after the other; `next` makes the motion of each.
    void stream(const Image& picture, int count, double length, const std::function<Motion()>& next) {
        // In a loop the starts spread over the whole round and late lives wrap. Otherwise they are
        // squeezed so that the last life ends in time: three lives of 0.7 start at 0, 0.1 and 0.2.
        const double span = m_movement.loops ? 1 : 1 - length;
        for (int index = 0; index < count; ++index) add(picture, next(), span * index / count, length);
    }

    /// A point on the ground under the effect.
    Point scatter() {
        const double angle = dice.between(0, 2 * kPi);
        // The root spreads the points evenly over the disc; without it they would crowd in the
        // middle. Each call draws two numbers from the dice, the angle first.
        const double distance = reach() * 0.85 * std::sqrt(dice.between(0, 1));
        return {distance * std::cos(angle), distance * std::sin(angle) * kFlat};
    }

    /// How high a circle on the ground looks, in widths.
    static constexpr double kFlat = 0.55;

private:
    Row& m_row;
    Movement& m_movement;
    std::string m_bone;
    // A share of the movement, not seconds.
    double m_delay;
    Point m_origin;
    std::string m_colour;
    std::string m_emoji;
};

void burst(Part& part) {
    const double width = part.size.width;
    part.add(
        part.light("glow hot", width),
        [](double life) { return Pose{.scaleX = 0.3 + 0.8 * easeOut(life), .opacity = flash(life)}; }, 0, 0.7);
    part.add(part.light("halo", width),
             [](double life) { return Pose{.scaleX = 0.1 + easeOut(life), .opacity = 1 - life}; });
    const Image mote = part.mote(width * 0.24);
    const int count = part.takeCount(8);
    for (int index = 0; index < count; ++index) {
        // Each mote has its own sector and strays over at most 0.7 of it, so no two share a
        // direction. With eight motes that is up to 31.5 degrees out of 45.
        const double angle = 2 * kPi * (index + part.dice.between(0, 0.7)) / count;
        const double distance = part.reach() * part.dice.between(0.6, 1);
        part.add(mote, [&](double life) {
            const double flown = distance * easeOut(life);
            return Pose{.x = flown * std::cos(angle),
                        .y = flown * std::sin(angle),
                        .scaleX = 1.1 - 0.6 * life,
                        .rotation = 90 * life,
                        .opacity = flash(life)};
        });
    }
}

void slash(Part& part) {
    const Image blade = part.light("crescent", part.size.width, part.size.height);
    // The trailing copy comes first and so lies under the blade. It starts 0.12 later, is smaller,
    // and has 0.52 of the opacity.
    for (const double lag : {0.12, 0.0}) {
        part.add(
            blade,
            [&](double life) {
                return Pose{.scaleX = 0.8 + 0.25 * life - lag,
                            .rotation = -80 + 140 * easeOut(life),
                            .opacity = flash(life) * (1 - 4 * lag)};
            },
            lag, 0.85);
    }
    part.add(
        part.mote(part.reach()),
        [&](double life) { return Pose{.x = part.reach() * 0.5, .scaleX = 1.2 * arch(life), .rotation = 60 * life}; },
        0.25, 0.6);
}

void whirl(Part& part) {
    const Image blade = part.light("crescent", part.size.width);
    // Three blades 120 degrees apart make two whole turns, so a loop joins up.
    for (const double lead : {0, 120, 240})
        part.sustain(blade, [&](double life) { return Pose{.rotation = lead + 720 * life, .opacity = 0.35}; });
}

/// A missile that points up.
void bolt(Part& part) {
    const double width = part.size.width;
    part.stream(part.light("glow", width * 0.6), 6, 0.6, [&] {
        // The returned motion copies drift, which is gone once this function returns; add calls
        // the motion only after that.
        const double drift = width * part.dice.between(-0.1, 0.1);
        return [=](double life) {
            return Pose{.x = drift * life, .y = -width * 0.8 * life, .scaleX = 1 - 0.7 * life, .opacity = 1 - life};
        };
    });
    part.sustain(part.light("glow hot", width * 0.8), [](double life) { return Pose{.scaleX = 1 + 0.1 * wave(life)}; });
    part.sustain(part.mote(width * 0.6), [](double) { return Pose{}; });
}

void strike(Part& part) {
    const double height = part.size.height * 2;
    const Image lightning = part.light("lightning", part.size.width * 0.45, height);
    for (const double mirror : {1, -1}) {
        part.add(
            lightning,
            [&](double life) { return Pose{.y = height / 2, .scaleX = mirror, .scaleY = 1, .opacity = flash(life)}; },
            mirror > 0 ? 0 : 0.3, 0.5);
    }
    part.add(part.light("glow hot", part.size.width), [](double life) {
        return Pose{.scaleX = 0.5 + 0.6 * life, .scaleY = 0.3 + 0.3 * life, .opacity = flash(life)};
    });
}

void ring(Part& part) {
    part.stream(part.light("halo", part.size.width, part.size.width * Part::kFlat), part.takeCount(3), 0.7, [] {
        return [](double life) { return Pose{.scaleX = 0.1 + 0.9 * easeOut(life), .opacity = flash(life)}; };
    });
}

void circle(Part& part) {
    part.sustain(part.light("halo runes", part.size.width, part.size.width * Part::kFlat), [](double life) {
        return Pose{.scaleX = 0.97 + 0.03 * wave(life), .opacity = 0.85 + 0.15 * wave(life)};
    });
}

void rain(Part& part) {
    constexpr double kFall = 260;
    const int count = part.takeCount(10);
    // Keeps the state of the dice before the splashes use it. With the state restored, the drops
    // draw the same spots in the same order, so each one lands on its own splash. Any further use
    // of the dice in only one of the two functions would separate them.
    const Dice sameSpots = part.dice;
    part.stream(part.light("glow hot", 80, 44), count, 0.45, [&] {
        const Point spot = part.scatter();
        return [=](double life) {
            // The splash waits until 0.55 of its life, shortly before the drop lands at 0.67.
            return Pose{
                .x = spot.x, .y = spot.y, .scaleX = life, .opacity = life > 0.55 ? arch((life - 0.55) / 0.45) : 0};
        };
    });
    part.dice = sameSpots;
    part.stream(part.mote(std::clamp(part.size.width * 0.18, 30.0, 60.0)), count, 0.45, [&] {
        const Point spot = part.scatter();
        return [=](double life) {
            const double height = kFall * std::max(0.0, 1 - life / 0.67);
            // The drop comes in at a slant, from 65 to the left and 270 above the spot, and stops
            // 10 above it.
            return Pose{.x = spot.x - height * 0.25, .y = spot.y + height + 10, .opacity = flash(life)};
        };
    });
}

void rise(Part& part) {
    part.stream(part.mote(std::clamp(part.size.width * 0.22, 18.0, 48.0)), part.takeCount(7), 0.6, [&] {
        const Point spot = part.scatter();
        const double height = part.size.height * part.dice.between(0.6, 0.9);
        return [=](double life) {
            return Pose{.x = spot.x * 0.8,
                        .y = spot.y * 0.5 + height * life,
                        .scaleX = 0.6 + 0.4 * arch(life),
                        .opacity = arch(life)};
        };
    });
}

void aura(Part& part) {
    part.sustain(part.light("halo", part.size.width, part.size.width * Part::kFlat),
                 [](double life) { return Pose{.scaleX = 0.95 + 0.05 * wave(life), .opacity = 0.85}; });
    // rise takes the count and the emoji's motes from the same part, so those options work here as
    // well.
    rise(part);
}

void beam(Part& part) {
    const double height = part.size.height * 1.8;
    part.sustain(part.light("shaft", part.size.width * 0.6, height), [&](double life) {
        // The foot of the shaft ends 12 below the origin. Two whole swings in a life keep a loop
        // smooth.
        return Pose{.y = height / 2 - 12, .scaleX = 0.85 + 0.15 * wave(2 * life), .scaleY = 1};
    });
    aura(part);
}

void fire(Part& part) {
    part.sustain(part.light("glow", part.size.width, part.size.width * Part::kFlat),
                 [](double life) { return Pose{.opacity = 0.7 + 0.2 * wave(2 * life)}; });
    const double height = std::clamp(part.size.height * 0.55, 24.0, 100.0);
    part.stream(part.light("flame", height * 0.6, height), part.takeCount(10), 0.55, [&] {
        const Point spot = part.scatter();
        return [=](double life) {
            return Pose{.x = spot.x * 0.85,
                        .y = spot.y * 0.85 + height * (0.2 + 0.45 * life),
                        .scaleX = 1 - 0.4 * life,
                        .scaleY = 0.5 + 0.7 * life,
                        .opacity = arch(life)};
        };
    });
}

void orbit(Part& part) {
    const Image mote = part.mote(part.size.width * 0.34);
    const int count = part.takeCount(3);
    for (int index = 0; index < count; ++index) {
        part.sustain(mote, [&](double life) {
            // The motes are evenly spread over one full turn. In poses y points up, so they are
            // smallest, 0.7, at the top of the path and largest, 1, at the bottom, which looks
            // like depth.
            const double angle = 2 * kPi * (life + double(index) / count);
            return Pose{.x = part.reach() * 0.8 * std::cos(angle),
                        .y = part.reach() * 0.3 * std::sin(angle),
                        .scaleX = 0.85 - 0.15 * std::sin(angle)};
        });
    }
}

void dome(Part& part) {
    part.sustain(part.light("halo", part.size.width, part.size.height), [](double life) {
        return Pose{.scaleX = 0.97 + 0.03 * wave(life), .opacity = 0.7 + 0.2 * wave(life)};
    });
}

void fly(Part& part) {
    constexpr double kArrival = 0.55;
    const Point from = part.takePoint("from", {-120, 280});
    part.add(
        part.mote(part.size.width * 0.6),
        [&](double life) {
            // The share of the way still to go shrinks ever faster: at half its life the missile
            // has three quarters left. Position and rotation both reach zero on arrival.
            const double left = 1 - life * life;
            return Pose{
                .x = from.x * left, .y = from.y * left, .rotation = -160 * left, .opacity = std::min(1.0, life * 5)};
        },
        0, kArrival);
    part.add(
        part.light("glow hot", part.size.width),
        [](double life) { return Pose{.scaleX = 0.5 + 0.7 * easeOut(life), .opacity = flash(life)}; }, kArrival - 0.05,
        1.05 - kArrival);
}

void shine(Part& part) {
    const Image rays = part.light("rays", part.size.width);
    // Two sets of rays turn against each other, the second one smaller.
    for (const double turn : {60, -60})
        part.sustain(rays, [&](double life) {
            return Pose{.scaleX = turn > 0 ? 1 : 0.75, .rotation = turn * life, .opacity = 0.8};
        });
    part.sustain(part.light("glow hot", part.reach()),
                 [](double life) { return Pose{.scaleX = 1 + 0.1 * wave(life)}; });
}

void twinkle(Part& part) {
    part.stream(part.mote(std::clamp(part.size.height * 0.3, 14.0, 40.0)), part.takeCount(8), 0.45, [&] {
        const Point spot = part.dice.in(Box::around({}, part.size.width, part.size.height));
        return [=](double life) { return Pose{.x = spot.x, .y = spot.y, .scaleX = arch(life), .rotation = 90 * life}; };
    });
}

// makeMovement searches these names before those of kMotions, so a name in both tables would never
// reach its motion.
const std::map<std::string, void (*)(Part&)> kPresets = {
    {"burst", burst},   {"slash", slash}, {"whirl", whirl}, {"bolt", bolt},   {"strike", strike},   {"ring", ring},
    {"circle", circle}, {"rain", rain},   {"rise", rise},   {"aura", aura},   {"beam", beam},       {"fire", fire},
    {"orbit", orbit},   {"dome", dome},   {"fly", fly},     {"shine", shine}, {"twinkle", twinkle},
};

/// The ways in which any layer of the art kit can move.
const std::map<std::string, Motion> kMotions = {
    {"still", [](double) { return Pose{}; }},
    {"pulse", [](double life) { return Pose{.scaleX = 1 + 0.05 * wave(life)}; }},
    {"blink", [](double life) { return Pose{.opacity = 0.65 + 0.35 * wave(life)}; }},
    {"spin", [](double life) { return Pose{.rotation = 360 * life}; }},
    {"bob", [](double life) { return Pose{.y = 8 * wave(life)}; }},
    {"sway", [](double life) { return Pose{.rotation = 6 * wave(life)}; }},
    {"shake", [](double life) { return Pose{.x = 6 * wave(3 * life)}; }},
    {"fade", [](double life) { return Pose{.opacity = flash(life)}; }},
    {"pop",
     [](double life) {
         // Full size comes at a seventh of the life, the overshoot peaks at 1.2 after a sixth, and
         // from a third on the size stays 1.
         return Pose{.scaleX = std::min(life * 7, 1.0) + 0.2 * arch(std::min(life * 3, 1.0)), .opacity = flash(life)};
     }},
    {"slam",
     [](double life) {
         // Shrinks from 2.6 to 1 within the first sixth, just when the opacity becomes full.
         return Pose{.scaleX = std::max(1.0, 2.6 - life * 9.6), .opacity = std::min({1.0, life * 6, (1 - life) * 6})};
     }},
    {"float", [](double life) { return Pose{.y = 70 * life, .opacity = flash(life)}; }},
    {"sweep",
     [](double life) { return Pose{.x = 500 * std::pow(2 * life - 1, 5), .opacity = std::min(1.0, 3 * arch(life))}; }},
    {"sink",
     [](double life) {
         // The fade is slow at first: half way down, 0.75 of the opacity is left.
         return Pose{.x = 5 * wave(3 * life), .y = -40 * life, .scaleY = 1 - 0.3 * life, .opacity = 1 - life * life};
     }},
};

}  // namespace

Movement makeMovement(Row row) {
    // Options of the whole movement are taken before the split, or they would end up in one of the
    // parts. Whether it loops comes first because the default duration depends on it.
    const bool loops = row.takeFlag("loop");
    Movement movement{row.takeOption("name").value_or(""), row.takeNumber("time", loops ? 1.2 : 0.6), loops, {}};
    // Checked before any Part exists, since its constructor divides the delay by the seconds.
    if (movement.seconds <= 0) row.fail("a movement takes some time");
    for (Row& words : row.split("+")) {
        const std::string kind = words.take("the effect's kind");
        Part part(words, movement);
        if (const auto preset = kPresets.find(kind); preset != kPresets.end()) {
            part.takeLook();
            preset->second(part);
        } else if (const auto motion = kMotions.find(kind); motion != kMotions.end()) {
            // layer uses up the rest of the words, and it runs before add because it is an
            // argument.
            part.add(part.layer(), motion->second);
        } else {
            row.fail(fmt::format("there is no effect or motion \"{}\"", kind));
        }
        words.finish();
    }
    return movement;
}

void drawMoment(Canvas& canvas, const Movement& movement, Point origin, double time) {
    for (const Track& track : movement.tracks) {
        // Takes the first key at or after the time, without blending: with keys at 0.083 and
        // 0.167, time 0.1 shows the pose of 0.167. The time is a share of the movement and must
        // not exceed 1, where the last key lies.
        const Pose& pose = std::ranges::lower_bound(track.keys, time, {}, &Keyframe::time)->pose;
        // Cairo cannot invert a scale of zero and would refuse all further drawing. The absolute
        // value lets mirrored pictures through.
        if (std::abs(pose.scaleX * pose.scaleY) < 1e-4) continue;
        canvas.apart([&] {
            // Poses count y upwards and the canvas counts it downwards, hence the minus. The same
            // point serves as pivot, so a picture turns and scales about its middle.
            const Point centre{origin.x + pose.x, origin.y - pose.y};
            canvas.transform(centre, pose.rotation, pose.scaleX, pose.scaleY);
            canvas.draw(track.picture, Box::around(centre, track.picture.width(), track.picture.height()),
                        pose.opacity);
        });
    }
}

}  // namespace content
