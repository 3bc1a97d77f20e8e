/*
 * Plays skeletal movements and keeps the registry of exports they come from. An Armature looks its
 * data up by name once, in its constructor, so the file has to be registered with
 * ArmatureCache::addFile before the node is made. From then on the node holds that data itself:
 * play picks a movement, animate advances m_time and tells the listener, and getPose turns m_time
 * into placed parts for both drawing and bounds. No pose is stored, so a bone turned through
 * getBone shows in the next draw.
 */
#include "engine/Effect/Armature.h"

#include "engine/Action/Action.h"
#include "engine/Base/Log.h"
#include "engine/Effect/ArmatureData.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Tint.h"

#include <map>

namespace engine {
namespace {

using SharedData = std::shared_ptr<const ArmatureData>;

struct Registry {
    // What each file brought in, kept so that removeFile can take exactly those entries out of
    // byName.
    std::map<std::string, std::vector<SharedData>> byFile;
    /// Several exports may use one name; the one registered last holds.
    std::map<std::string, std::vector<SharedData>> byName;
};

/// Never destroyed, so that it can be used while the process exits.
Registry& registry() {
    static auto* const state = new Registry;
    return *state;
}

// Null data and an index out of range both give null, so callers need a single check.
const ArmatureData::Movement* findMovement(const SharedData& data, int index) {
    return data && index >= 0 && index < std::ssize(data->movements) ? &data->movements[index] : nullptr;
}

}  // namespace

/// What one bone shows now, in the armature's space.
struct Armature::Part {
    Affine transform;
    const SpriteFrame* frame;
    int opacity;
    Blend blend;

    Rect getArea() const { return {frame->getArea().origin - frame->getSize().center(), frame->getArea().size}; }
};

// m_bones takes its size from m_data, which is declared, and so initialised, before it.
Armature::Armature(const std::string& name, std::optional<Blend> blend)
    : m_name(name), m_data(ArmatureCache::find(name)), m_bones(m_data ? m_data->bones.size() : 0), m_blend(blend) {
    if (!m_data) reportMissing("armature", name);
}

Armature::~Armature() = default;

Armature* Armature::create(const std::string& name, std::optional<Blend> blend) {
    return make<Armature>(name, blend);
}

void Armature::play(int movementIndex, std::optional<bool> loop) {
    const auto* movement = findMovement(m_data, movementIndex);
    if (m_data && !movement) reportMissing("armature", fmt::format("{} movement {}", m_name, movementIndex));
    m_movementIndex = movementIndex;
    // An unknown movement is never looped, so with its duration of 0 it ends once instead of
    // repeating on each tick.
    m_looping = movement && loop.value_or(movement->loops);
    m_time = 0;
    m_playing = true;
    // The start event waits for the next animate, so a listener set right after play still hears
    // it.
    m_startPending = true;
    setSelfAnimating(true);
}

void Armature::stop() {
    m_playing = false;
    setSelfAnimating(false);
}

void Armature::setListener(MovementListener listener, bool wantsStart) {
    m_listener = std::move(listener);
    m_wantsStart = wantsStart;
}

void Armature::setOnFinished(std::function<void()> callback) {
    // This replaces any listener set before.
    setListener([callback = std::move(callback)](Armature*, MovementEvent, const std::string&) {
        if (callback) callback();
    });
}

Bone* Armature::getBone(const std::string& name) {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        // m_bones runs parallel to the data's bones and keeps its size after construction, so the
        // pointer holds as long as the armature does.
        if (m_data->bones[i].name == name) return &m_bones[i];
    }
    return nullptr;
}

void Armature::animate(float dt) {
    // The flag is cleared even when nobody asked for starts. If the listener stops the armature or
    // plays again, this tick ends here, and a new play gets its own start event on the next one.
    if (std::exchange(m_startPending, false) && m_wantsStart) {
        notify(MovementEvent::start);
        if (!m_playing || m_startPending) return;
    }
    const auto* movement = findMovement(m_data, m_movementIndex);
    const double duration = movement ? movement->duration : 0;
    // A negative scale counts as 0: time stands still rather than running back.
    m_time += dt * std::max(m_speedScale, 0.0f);
    if (!hasReached(m_time, duration)) return;

    if (m_looping) {
        // The overshoot is kept so that loops don't drift: at 2.25 with a duration of 1 the time
        // becomes 0.25, with one event for both rounds. The max makes a time accepted just short
        // of the duration wrap to 0. A duration of 0 is kept away from fmod, which would give NaN.
        m_time = duration > 0 ? std::fmod(std::max(m_time, duration), duration) : 0;
        notify(MovementEvent::loopComplete);
    } else {
        m_time = duration;
        // Stopping comes before the event, so that a listener can call play without having it
        // undone.
        stop();
        notify(MovementEvent::complete);
    }
}

void Armature::notify(MovementEvent event) {
    const auto* movement = findMovement(m_data, m_movementIndex);
    // A copy, because the listener may replace itself.
    if (const MovementListener listener = m_listener) listener(this, event, movement ? movement->name : std::string());
}

std::vector<Armature::Part> Armature::getPose() const {
    std::vector<Part> parts;
    // Before the first play this shows the first movement at time 0.
    const auto* movement = findMovement(m_data, m_movementIndex < 0 ? 0 : m_movementIndex);
    if (!movement) return parts;
    // Each bone gets a part here, even one without a frame, because children find their parent by
    // index. Parents come earlier in the list, so their transforms are ready.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const ArmatureData::BoneInfo& bone = m_data->bones[i];
        const ArmatureData::Key key = sampleTrack(movement->tracks[i], static_cast<float>(m_time));
        // The track's angle is in degrees, the bone's own in radians.
        const float degrees = key.rotation + toDegrees(m_bones[i].getRotation());
        const Affine local = Affine::placing(key.position, degrees, key.scale.x, key.scale.y);
        parts.push_back({bone.parent ? parts[*bone.parent].transform * local : local, key.frame,
                         static_cast<int>(key.opacity), m_blend.value_or(bone.blend)});
    }
    // Parts without a frame go last, when no index into the list is needed any more.
    std::erase_if(parts, [](const Part& part) { return !part.frame; });
    return parts;
}

Rect Armature::getLocalBounds() const {
    std::optional<Rect> bounds;
    for (const Part& part : getPose()) {
        const Rect box = part.transform.apply(part.getArea());
        // The first box is joined with itself, so the origin isn't pulled into the bounds. Boxes
        // from x 10 to 20 and 15 to 40 give 10 to 40.
        const Rect other = bounds.value_or(box);
        const Vec2 low(std::min(box.minX(), other.minX()), std::min(box.minY(), other.minY()));
        bounds =
            Rect(low, Size(std::max(box.maxX(), other.maxX()) - low.x, std::max(box.maxY(), other.maxY()) - low.y));
    }
    return bounds.value_or(Rect());
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    for (const Part& part : getPose()) {
        const DrawState placed{state.transform * part.transform, state.color, modulate(state.opacity, part.opacity)};
        renderer.drawQuad({part.frame->getTexture(), part.blend}, placed, part.getArea(), part.frame->getRect());
    }
}

// ---- Cache

bool ArmatureCache::addFile(const std::string& file) {
    if (hasFile(file)) return true;
    const std::vector<SharedData> armatures = readArmatureExport(file);
    if (armatures.empty()) {
        reportMissing("armature", file);
        return false;
    }
    for (const SharedData& armature : armatures) registry().byName[armature->name].push_back(armature);
    registry().byFile[file] = armatures;
    return true;
}

void ArmatureCache::removeFile(const std::string& file) {
    const auto entry = registry().byFile.extract(file);
    if (!entry) return;
    // A name's list may end up empty but stays in the map, which find allows for. An earlier
    // export with the same name takes effect again.
    for (const SharedData& armature : entry.mapped()) std::erase(registry().byName[armature->name], armature);
}

void ArmatureCache::removeAll() {
    registry() = {};
}

bool ArmatureCache::hasFile(const std::string& file) {
    return registry().byFile.contains(file);
}

bool ArmatureCache::has(const std::string& armatureName) {
    return find(armatureName) != nullptr;
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(const std::string& armatureName) {
    const auto found = registry().byName.find(armatureName);
    return found == registry().byName.end() || found->second.empty() ? nullptr : found->second.back();
}

}  // namespace engine
