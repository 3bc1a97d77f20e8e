// The rows `effect` and `particles`: armature exports and particle systems.

#include "Art/Effect.h"
#include "Art/Layers.h"
#include "Output/Encoding.h"

namespace content {
namespace {

/// Gathers the movements of one armature, with their bones and pictures.
class ArmatureWriter {
public:
    explicit ArmatureWriter(const std::string& name) { m_armature["name"] = name; }

    void add(const Movement& movement) {
        Json::Value entry;
        entry["name"] =
            movement.name.empty() ? fmt::format("Animation{}", m_armature["movements"].size() + 1) : movement.name;
        entry["duration"] = movement.seconds;
        entry["loop"] = movement.loops;
        for (const Track& track : movement.tracks) {
            if (!track.bone.empty()) {
                addBone(track.bone, "");
                entry["tracks"][track.bone][0]["time"] = 0;
            }
            const std::string bone = fmt::format("part{}", m_bones.size());
            addBone(bone, track.bone);
            Json::Value& keys = entry["tracks"][bone];
            for (const Keyframe& key : track.keys) keys.append(describe(key, movement.seconds));
            keys[0]["frame"] = frameOf(track.picture);
        }
        m_armature["movements"].append(entry);
    }

    Files write(const std::string& path) const {
        const std::string base = stem(path) + "_parts";
        const auto [texture, list] = packSheet(base, ".pvr.ccz", m_frames);
        Json::Value file;
        file["sheets"].append(fileName(list.path));
        file["armatures"].append(m_armature);
        return {{path, toJson(file)}, list, {base + ".pvr.ccz", toPackedTexture(texture)}};
    }

private:
    static Json::Value describe(const Keyframe& key, double seconds) {
        const auto rounded = [](double value) { return std::round(value * 100) / 100; };
        Json::Value entry;
        entry["time"] = key.time * seconds;
        entry["x"] = rounded(key.pose.x);
        entry["y"] = rounded(key.pose.y);
        entry["scaleX"] = rounded(key.pose.scaleX);
        entry["scaleY"] = rounded(key.pose.scaleY);
        entry["rotation"] = rounded(key.pose.rotation);
        entry["opacity"] = int(255 * std::clamp(key.pose.opacity, 0.0, 1.0));
        return entry;
    }

    void addBone(const std::string& name, const std::string& parent) {
        if (!m_bones.insert(name).second) return;
        Json::Value bone;
        bone["name"] = name;
        if (!parent.empty()) bone["parent"] = parent;
        m_armature["bones"].append(bone);
    }

    std::string frameOf(const Image& picture) {
        for (const Frame& frame : m_frames) {
            if (frame.picture.surface() == picture.surface()) return frame.names.front();
        }
        m_frames.push_back({{fmt::format("{}_{}.png", m_armature["name"].asString(), m_frames.size())}, picture});
        return m_frames.back().names.front();
    }

    Json::Value m_armature;
    std::set<std::string> m_bones;
    std::vector<Frame> m_frames;
};

Image drawMoments(const Row& row) {
    constexpr double kCell = 240;
    const Movement movement = makeMovement(row);
    const Image strip(2 * kCell, kCell);
    Canvas canvas(strip);
    drawMoment(canvas, movement, strip.box().at(0.25, 0.62), 0.25);
    drawMoment(canvas, movement, strip.box().at(0.75, 0.62), 0.6);
    return strip.scaled(kCell, kCell / 2);
}

Files makeParticles(const std::string& path, Row row) {
    constexpr Extent kPicture{48, 48};
    const std::string style = row.takeChoice({"trail", "burst", "fountain", "fall"});
    const auto emoji = row.takeEmoji();
    const Colour colour = takeColour(row, emoji ? kWhite : kGold);
    const auto withAlpha = [&](int alpha) {
        return fmt::format("{} {} {} {}", int(colour.red * 255), int(colour.green * 255), int(colour.blue * 255),
                           alpha);
    };
    std::map<std::string, double> numbers = {
        {"duration", -1}, {"rate", 60},         {"maxParticles", 80}, {"life", 0.5},       {"lifeSpread", 0.15},
        {"angle", 90},    {"angleSpread", 180}, {"speed", 30},        {"speedSpread", 15}, {"xSpread", 4},
        {"ySpread", 4},   {"gravityX", 0},      {"gravityY", 0},      {"startSize", 64},   {"endSize", 12}};
    const std::map<std::string, std::map<std::string, double>> changes = {
        {"trail", {}},
        {"burst", {{"duration", 0.15}, {"rate", 300}, {"speed", 220}, {"speedSpread", 90}, {"startSize", 36}}},
        {"fountain", {{"life", 1}, {"angleSpread", 20}, {"speed", 240}, {"gravityY", -320}, {"startSize", 28}}},
        {"fall",
         {{"life", 6},
          {"rate", 10},
          {"angle", 270},
          {"angleSpread", 15},
          {"speed", 90},
          {"xSpread", 600},
          {"startSize", 18}}},
    };
    for (const auto& [key, value] : changes.at(style)) numbers[key] = value;

    const std::string texture = stem(path) + "_particle.png";
    Json::Value list;
    for (const auto& [key, value] : numbers) list[key] = row.takeNumber(key, value);
    list["texture"] = fileName(texture);
    list["startColor"] = withAlpha(255);
    list["endColor"] = withAlpha(0);
    list["additive"] = !emoji;
    row.finish();
    const Row layer(row.place(), {{.value = emoji ? "emoji" : "glow"}, {.value = emoji.value_or("white")}});
    return {{path, toPlist(list)}, {texture, toPng(drawLayers(kPicture, layer))}};
}

class Effects : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind != "effect" && kind != "particles") return false;
        const std::string path = Plan::takePath(row);
        if (!m_plan.claim(path, row)) return true;
        const std::string recipe = row.spelling();
        if (kind == "particles") {
            m_plan.jobs.push_back({path, recipe, [=] { return makeParticles(path, row); }});
            return true;
        }
        const std::string name = row.takeOption("armature").value_or(stem(fileName(path)));
        const std::vector<Row> movements = row.split("|");
        m_plan.jobs.push_back({path, recipe, [=] {
                                   ArmatureWriter writer(name);
                                   for (const Row& movement : movements) writer.add(makeMovement(movement));
                                   return writer.write(path);
                               }});
        for (const Row& movement : movements)
            m_plan.previews.push_back({row.place(), name, [=] { return drawMoments(movement); }});
        return true;
    }
};

}  // namespace

std::unique_ptr<Topic> makeEffects(Plan& plan) {
    return std::make_unique<Effects>(plan);
}

}  // namespace content
