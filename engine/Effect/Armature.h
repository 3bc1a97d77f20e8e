#pragma once

#include "engine/Nodes/Node.h"

namespace engine {

class Armature;
struct ArmatureData;

enum class MovementEvent { start = 0, complete = 1, loopComplete = 2 };

using MovementListener = std::function<void(Armature* armature, MovementEvent event, const std::string& movement)>;

/// One bone of a living armature.
class Bone {
public:
    /// Clockwise radians, added to the animation's own angle.
    void setRotation(float radians) { m_rotation = radians; }
    float getRotation() const { return m_rotation; }

private:
    float m_rotation = 0;
};

/// A skeletal animation from a registered export, drawn around its position. The node's colour and opacity tint it.
/// An unknown name or movement index is reported and still completes, on the next tick.
class Armature : public Node {
public:
    /// With a `blend`, all its drawing uses that one.
    explicit Armature(const std::string& name, std::optional<Blend> blend = {});
    ~Armature() override;
    static Armature* create(const std::string& name, std::optional<Blend> blend = {});

    /// Starts a movement from its beginning with the export's timing, and its loop setting unless `loop` is given.
    /// A movement that has ended keeps its last pose. Removing the node only holds it.
    void play(int movementIndex = 0, std::optional<bool> loop = {});
    /// Keeps the present pose; no event follows.
    void stop();
    /// -1 before the first `play`.
    int getMovementIndex() const { return m_movementIndex; }
    void setSpeedScale(float scale) { m_speedScale = scale; }

    /// The one listener, which may do anything. It hears of completions and loop completions, and of starts only if it
    /// asks. Use `weakCall(this, &X::method)` unless the listener owns the armature.
    void setListener(MovementListener listener, bool wantsStart = false);
    /// A listener that needs no details: called on each completion and loop completion.
    void setOnFinished(std::function<void()> callback);

    /// Null when the armature has no such bone.
    Bone* getBone(const std::string& name);
    void setBlend(Blend blend) { m_blend = blend; }
    std::optional<Blend> getBlend() const { return m_blend; }

    std::string getPictureName() const override { return m_name; }
    /// The box around the present pose.
    Rect getLocalBounds() const override;

protected:
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Part;

    std::vector<Part> getPose() const;
    void notify(MovementEvent event);

    std::string m_name;
    std::shared_ptr<const ArmatureData> m_data;
    std::vector<Bone> m_bones;
    std::optional<Blend> m_blend;
    MovementListener m_listener;
    int m_movementIndex = -1;
    double m_time = 0;
    float m_speedScale = 1;
    bool m_playing = false;
    bool m_looping = false;
    bool m_startPending = false;
    bool m_wantsStart = false;
};

/// The registered exports. Removing one leaves its living armatures their data, and it can be registered again.
class ArmatureCache {
public:
    /// Registers the armatures of an ".ExportJson" file; cheap when it is registered. False, reported, when it is
    /// absent or bad.
    static bool addFile(const std::string& file);
    static void removeFile(const std::string& file);
    static void removeAll();

    static bool hasFile(const std::string& file);
    static bool has(const std::string& armatureName);
    /// Null for an unknown name.
    static std::shared_ptr<const ArmatureData> find(const std::string& armatureName);
};

}  // namespace engine
