#pragma once

#include "AI/Skill/Cast.h"
#include "AI/Skill/Sprites/SkillSprite.h"

/// Who must still be in the game for a one-shot effect to show.
enum class Shown {
    always,
    /// The fighter on or at whom it is shown.
    whileHostStands,
    /// The caster and its target.
    whileBothStand,
};

/// What a one-shot effect ends with.
enum class Ending {
    mainArt,
    /// Whichever of its armatures is through first.
    firstArt,
    /// All its armatures, each of which goes when it is through.
    lastArt,
    /// Only the deed given to `after`; its art may loop.
    deed,
};

/// An effect that plays its art once.
struct OneShot {
    Art art;
    /// Logged when the art has played.
    const char* log = nullptr;
    Shown shown = Shown::always;
    /// Further art, drawn before and after the main one.
    Art under;
    Art over;
    Ending ending = Ending::mainArt;
    /// The art is for a caster who faces up and right. It is mirrored for the left, and the next movement is for one
    /// who faces down. Nothing shows unless the caster faces a diagonal.
    bool byFacing = false;
    /// Whether then the effect of a caster facing along an axis stays, showing nothing, until the battle is left.
    bool staysOffDiagonal = false;
    /// The art for a caster who faces down, where that is not just the next movement.
    Art downward;
    /// Whether the art of a delayed showing stands from the start, unplayed until the delay is over.
    bool standsUnplayed = false;
    /// Logged when the node is destroyed.
    const char* partingLog = nullptr;
};

/// The node of a `OneShot`. It stays until its art has played and its deed, if it has one, is done.
class OneShotSprite : public SkillSprite {
public:
    OneShotSprite(const OneShot& kind, Cast cast, EntityId hostId, const Look& look);

    void doUpdateAction(float dt) override;

    /// Has `deed`, which may be empty, done that long after the node's start.
    void after(float seconds, Edge edge, std::function<void()> deed);
    /// Null while the art is delayed, or if none is shown.
    Armature* getMainArmature() const { return m_main; }
    /// Where the engine waits out the delay, this is its call at the end of it: the art starts.
    void delayCallback() { startArt(); }
    /// Takes away art that the effect left elsewhere, on the caster, once it has played.
    static void armatureCallback2(Armature* armature) { armature->removeFromParent(); }

private:
    struct Deed {
        float seconds;
        Edge edge;
        std::function<void()> act;
    };

    bool mayShow() const;
    /// Has no name if nothing is to be shown for the caster's facing.
    Art mainArt() const;
    void startArt();
    void buildArt();
    Armature* addLayer(const Art& art, bool awaited);
    void armatureCallback(Armature* armature);
    void endArt();

    const OneShot& m_kind;
    Cast m_cast;
    EntityId m_hostId;
    Look m_look;
    std::optional<Deed> m_deed;
    Weak<Armature> m_main;
    /// Built at the start, to be played once the delay is over.
    std::vector<Weak<Armature>> m_unplayed;
    float m_elapsed = 0;
    int m_awaitedArt = 0;
    bool m_artStarted = false;
    bool m_artOver = false;
};
