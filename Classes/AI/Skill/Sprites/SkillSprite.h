#pragma once

#include "AI/Effect/Art.h"
#include "AI/Effect/EffectList.h"

/// Whether a timer goes off on reaching its time or only once it is past it. Skills differ in this, and with whole
/// seconds it can decide whether a last pulse comes.
enum class Edge { reached, passed };

constexpr bool isDue(float timer, float time, Edge edge) {
    return edge == Edge::reached ? timer >= time : timer > time;
}

/// The effect node of a skill. It knows fighters only by their ids, since they may leave at any time.
class SkillSprite : public SteppedEffect {
public:
    /// Shows art for as long as the node lasts.
    Armature* addArt(const Art& art) { return add(art.play()); }
    /// Shows art once, at that point of the node.
    void flash(const Art& art, Vec2 point) { add(art.playOnce(), point); }

    /// Has `deed` called once, when the effect stops working for whatever reason.
    void whenOver(std::function<void()> deed) { m_whenOver.push_back(std::move(deed)); }
    /// Ends the effect now.
    void end();
    /// Leaves the deeds given to `whenOver` undone.
    void forgetDeeds() { m_whenOver.clear(); }

    /// Writes the node's parting line, if it has one.
    ~SkillSprite() override;

protected:
    /// `partingLog`, if any, is logged when the node is destroyed.
    explicit SkillSprite(const char* partingLog = nullptr) : m_partingLog(partingLog) {}

    /// For a node that stops working but stays a little longer.
    void announceOver();

private:
    const char* m_partingLog;
    std::vector<std::function<void()>> m_whenOver;
};
