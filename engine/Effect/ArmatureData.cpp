/*
 * Turns an export's JSON into shared ArmatureData and samples its tracks. readArmatureExport
 * parses the text, gives an ExportReader the sheets so that frames can be found by name, and reads
 * the armatures one by one, bones before movements, because tracks are looked up by bone name. An
 * exception on the way drops the whole file. The reader makes sure that bones follow their parents
 * and that key times never fall; placing the bones and sampleTrack rely on this.
 */
#include "engine/Effect/ArmatureData.h"

#include "engine/Base/Log.h"
#include "engine/Formats/Reading.h"
#include "engine/Io/FileUtils.h"

#include <json/json.h>

#include <map>
#include <sstream>

namespace engine {
namespace {

/// Reads one export. What is malformed throws, as JsonCpp itself does for a value of the wrong kind.
class ExportReader {
public:
    ExportReader(std::string file, const Json::Value& sheets) : m_file(std::move(file)) {
        for (const Json::Value& sheet : sheets) {
            for (SpriteFrame* frame : SpriteFrameCache::readSheet(besideFile(m_file, sheet.asString()))) {
                // A name found in several sheets ends up with the frame from the last one.
                m_frames[frame->getName()] = frame;
            }
        }
    }

    ArmatureData readArmature(const Json::Value& json) {
        ArmatureData armature;
        armature.name = json["name"].asString();
        // readBone sees just the bones read so far, which keeps a parent's index below its
        // child's.
        for (const Json::Value& bone : json["bones"]) armature.bones.push_back(readBone(bone, armature.bones));
        for (const Json::Value& movement : json["movements"])
            armature.movements.push_back(readMovement(movement, armature.bones));
        return armature;
    }

private:
    using Bones = std::vector<ArmatureData::BoneInfo>;

    // An absent member gives the fallback, but an explicit null reads as 0. The clamp comes before
    // the cast, so a huge value can't leave the range of a float.
    static float number(const Json::Value& json, const char* name, float fallback) {
        constexpr double kLargest = 1e6;
        return json.isMember(name) ? static_cast<float>(std::clamp(json[name].asDouble(), -kLargest, kLargest))
                                   : fallback;
    }

    static ArmatureData::BoneInfo readBone(const Json::Value& json, const Bones& earlier) {
        ArmatureData::BoneInfo bone{json["name"].asString(), {}, kBlendNormal};
        // A missing parent reads as an empty string, which leaves the bone at the root.
        if (const std::string parent = json["parent"].asString(); !parent.empty()) {
            const auto found =
                std::find_if(earlier.begin(), earlier.end(), [&](const auto& other) { return other.name == parent; });
            if (found == earlier.end()) throw std::runtime_error("no bone " + parent + " before " + bone.name);
            bone.parent = found - earlier.begin();
        }
        if (const Json::Value& blend = json["blend"]; !blend.isNull()) {
            bone.blend = {static_cast<BlendFactor>(blend[0].asInt()), static_cast<BlendFactor>(blend[1].asInt())};
        }
        return bone;
    }

    ArmatureData::Movement readMovement(const Json::Value& json, const Bones& bones) {
        ArmatureData::Movement movement{
            json["name"].asString(), std::max(number(json, "duration", 0), 0.0f), json["loop"].asBool(), {}};
        // Tracks follow the order of the bones, so both share an index. A bone that the movement
        // doesn't mention gets an empty track.
        for (const auto& bone : bones) movement.tracks.push_back(readTrack(json["tracks"][bone.name]));
        return movement;
    }

    ArmatureData::Track readTrack(const Json::Value& keys) {
        ArmatureData::Track track;
        // Carried from key to key, so an omitted member keeps its last value: after a key with x
        // 10, one that gives just a rotation still has x 10.
        ArmatureData::Key key;
        for (const Json::Value& json : keys) {
            // Times of 0, 0.5 and 0.3 become 0, 0.5 and 0.5.
            key.time = std::max(number(json, "time", key.time), key.time);
            key.position = {number(json, "x", key.position.x), number(json, "y", key.position.y)};
            // The axis's own member wins over the common scale, which wins over the last key. A
            // scale of 2 with a scaleY of 3 gives (2, 3).
            key.scale = {number(json, "scaleX", number(json, "scale", key.scale.x)),
                         number(json, "scaleY", number(json, "scale", key.scale.y))};
            key.rotation = number(json, "rotation", key.rotation);
            key.opacity = std::clamp(number(json, "opacity", key.opacity), 0.0f, 255.0f);
            // An empty name hides the bone from this key on, while leaving the member out keeps
            // the frame.
            if (json.isMember("frame")) key.frame = findFrame(json["frame"].asString());
            track.push_back(key);
        }
        return track;
    }

    SpriteFrame* findFrame(const std::string& name) {
        if (name.empty()) return nullptr;
        // Sheet frames are found first. Another name is taken as a picture beside the export,
        // loaded once and kept for later keys.
        const auto [entry, isNew] = m_frames.try_emplace(name);
        if (isNew) entry->second = SpriteFrame::create(TextureCache::load(besideFile(m_file, name)));
        return entry->second;
    }

    std::string m_file;
    std::map<std::string, Ref<SpriteFrame>> m_frames;
};

Json::Value parseFile(const std::string& file) {
    const std::optional<std::string> text = FileUtils::read(file);
    if (!text) throw std::runtime_error("no such file");
    Json::Value root;
    std::istringstream(*text) >> root;
    return root;
}

}  // namespace

std::vector<std::shared_ptr<const ArmatureData>> readArmatureExport(const std::string& file) {
    try {
        const Json::Value root = parseFile(file);
        ExportReader reader(file, root["sheets"]);
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
        for (const Json::Value& json : root["armatures"])
            armatures.push_back(std::make_shared<ArmatureData>(reader.readArmature(json)));
        return armatures;
    } catch (const std::exception& error) {
        logError("cannot read the export {}: {}", file, error.what());
        return {};
    }
}

ArmatureData::Key sampleTrack(const ArmatureData::Track& track, float time) {
    if (track.empty()) return {};
    // The search is for a strictly later time, so among keys of equal time the last one holds and
    // a track can jump. It also keeps the divisor below above 0.
    const auto next = std::find_if(track.begin(), track.end(), [time](const auto& key) { return key.time > time; });
    // Before the first key, its pose already holds.
    if (next == track.begin()) return *next;
    ArmatureData::Key key = *std::prev(next);
    if (next == track.end()) return key;

    // Between keys at 1 and 3, time 1.5 gives 0.25, so an x going from 10 to 30 stands at 15. The
    // frame isn't blended: it stays the earlier key's until the next one is reached.
    const float fraction = (time - key.time) / (next->time - key.time);
    key.position = key.position.lerp(next->position, fraction);
    key.scale = key.scale.lerp(next->scale, fraction);
    // Angles blend as plain numbers, not the short way round: from 350 to 10 the bone turns back
    // through 180.
    key.rotation = std::lerp(key.rotation, next->rotation, fraction);
    key.opacity = std::lerp(key.opacity, next->opacity, fraction);
    return key;
}

}  // namespace engine
