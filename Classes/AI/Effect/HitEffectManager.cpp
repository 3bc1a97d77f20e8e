/*
 * Finds the row for a hit effect's id, loads the row's file and returns an armature that plays
 * once and then removes itself. The table holds the looks of the effects, so a new id needs only a
 * row there.
 */
#include "AI/Effect/HitEffectManager.h"

#include "AI/Effect/Art.h"
#include "Util/Util.h"

namespace {

struct HitArt {
    int id;
    const char* file;
    Art art;
    /// Turned at random, so that repeated ones do not look alike.
    bool tumbles = false;
};

// Shared by two rows that differ only in speed.
constexpr const char* kSparkFile = "effect/hit/14/pthitboo.ExportJson";
// Also shared by two rows, the second of which is drawn 1.4 times as large.
constexpr const char* kFireFile = "effect/hit/16/fireboo.ExportJson";

/// The first row is also that of every id without one.
constexpr HitArt kHitArt[] = {
    {HitEffect::kSpark, kSparkFile, Art("pthitboo", kBlendAdditive).atSpeed(1.2f), true},
    {HitEffect::kSlowSpark, kSparkFile, Art("pthitboo", kBlendAdditive), true},
    {HitEffect::kFire, kFireFile, Art("fireboo", kBlendGlow)},
    {HitEffect::kIce, "effect/hit/17/iceboo.ExportJson", Art("iceboo", kBlendGlow)},
    {HitEffect::kLightning, "effect/hit/18/lightboo.ExportJson", Art("lightboo", kBlendGlow)},
    {HitEffect::kPoison, "effect/hit/20/duboo.ExportJson", Art("duboo", kBlendGlow)},
    {HitEffect::kHoly, "effect/hit/30/holyboo.ExportJson", Art("holyboo", kBlendAdditive)},
    {HitEffect::kSonic, "effect/hit/31/yinbo_hit.ExportJson", Art("yinbo_hit", kBlendAdditive)},
    {HitEffect::kShadow, "effect/hit/33/yingmo_hit.ExportJson", Art("yingmo_hit", kBlendAdditive)},
    {HitEffect::kRock, "effect/hit/34/rockboo.ExportJson", Art("rockboo", kBlendAlpha)},
    {HitEffect::kBigFire, kFireFile, Art("fireboo", kBlendGlow).scaled(1.4f)},
};

const HitArt& hitArtOf(int id) {
    for (const HitArt& row : kHitArt) {
        if (row.id == id) return row;
    }
    return kHitArt[0];
}

}  // namespace

Armature* HitEffectManager::getHitEffect(int hitEffectId, std::function<void()> played) {
    // With these ids the callback is dropped without being called, so a caller must not count on
    // it when it gets null.
    if (hitEffectId == HitEffect::kNone || hitEffectId == HitEffect::kUnseen) return nullptr;
    const HitArt& row = hitArtOf(hitEffectId);
    // Comes before playOnce, which creates the armature by name and needs its data loaded.
    ArmatureCache::addFile(row.file);
    Armature* armature = row.art.playOnce(std::move(played));
    if (row.tumbles) armature->setRotation(Util::rand(0.0f, 360.0f));
    return armature;
}
