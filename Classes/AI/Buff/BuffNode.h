#pragma once

#include "Prelude.h"

class GameEntity;
struct BuffKind;

/// The row of the battle display that shows the buff.
enum class BuffClass { buff = 0, debuff = 1 };

/// What happens to a buff when another of the same skill and sub id arrives.
enum class BuffSuperpose { replace = 0, sideBySide = 1, addLayers = 2 };

/// What passes through the buff on its way to the owner.
enum class BuffHook { none = 0, damage = 1, healing = 2 };

/// Whose buff it is and where it came from. Skill id and sub id are its identity on the owner.
struct BuffOrigin {
    int ownerId = 0;
    int sourceId = 0;
    int skillId = 0;
    int subId = 0;
};

/// Sub ids of the buffs that come from no skill row, and so have skill id 0.
namespace BuffSubId {
inline constexpr int kSpeedUp = 1;
inline constexpr int kHolyShield = 200;
inline constexpr int kBloodlust = 300;
}  // namespace BuffSubId

/// A change that one fighter carries for a while. It hangs under the fighter's view and carries the art that shows it.
class BuffNode : public Node {
public:
    BuffNode(const BuffKind& kind, const BuffOrigin& origin);
    /// A buff of no kind of its own: class buff, replaced by a later one of its origin, no hook, one layer.
    BuffNode(int ownerId, int sourceId, int skillId, int subId);

    /// Applies the effect, once, when the buff has joined its owner.
    virtual void doStartAction() = 0;
    /// One frame of the buff's life; it says through `isWaitingForClear` when it has run out.
    virtual void doUpdateAction(float dt) = 0;
    /// Undoes the effect, once, for whatever reason the buff leaves.
    virtual void doEndAction() = 0;
    virtual void buffDamageEffect(int& /*damage*/) {}
    virtual void buffRecoverEffect(int& /*heal*/) {}
    virtual int getBuffLayers() const { return m_layers; }
    /// Takes over the layers of the buff that this one replaces.
    virtual void addBuffLayers(int count);

    /// Whether this is, say, a `BuffNodeXY`.
    bool isKind(const BuffKind& kind) const { return &m_kind == &kind; }
    BuffClass getClass() const;
    BuffSuperpose getSuperposeType() const;
    BuffHook getType() const;
    int getFromEntityId() const { return m_origin.sourceId; }
    int getFromSkillId() const { return m_origin.skillId; }
    int getFromSkillIdSub() const { return m_origin.subId; }
    bool isWaitingForClear() const { return m_waitingForClear; }
    /// Whether the owner is registered and in the game.
    bool isOwnerEntityOK() const;

protected:
    const BuffKind& kind() const { return m_kind; }
    const BuffOrigin& origin() const { return m_origin; }
    /// The owner while it is registered, in the game or not.
    GameEntity* owner() const;
    void setBuffLayers(int layers) { m_layers = layers; }
    void runOut() { m_waitingForClear = true; }

private:
    const BuffKind& m_kind;
    BuffOrigin m_origin;
    int m_layers = 1;
    bool m_waitingForClear = false;
};
