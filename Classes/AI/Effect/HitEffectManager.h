#pragma once

#include "Prelude.h"

/// Ids of the short effects that show where a blow lands. Any other id shows the spark.
namespace HitEffect {
inline constexpr int kNone = -1;
inline constexpr int kPlain = 0;  ///< The spark on a monster, nothing on a hero.
inline constexpr int kSpark = 14;
inline constexpr int kSlowSpark = 15;
inline constexpr int kFire = 16;
inline constexpr int kIce = 17;
inline constexpr int kLightning = 18;
inline constexpr int kPoison = 20;
inline constexpr int kHoly = 30;
inline constexpr int kSonic = 31;
inline constexpr int kUnseen = 32;  ///< Heard, but not shown.
inline constexpr int kShadow = 33;
inline constexpr int kRock = 34;
inline constexpr int kBigFire = 35;
}  // namespace HitEffect

class HitEffectManager {
public:
    /// The playing armature of a hit effect, for the caller to place, or null if the id shows nothing. When it has
    /// played it removes itself from its parent and calls `played`, which may be empty.
    static Armature* getHitEffect(int hitEffectId, std::function<void()> played = {});

    /// The hit effect of one id.
    template <int kHitEffectId>
    static Armature* getHitEffectOf(std::function<void()> played = {}) {
        return getHitEffect(kHitEffectId, std::move(played));
    }
    static constexpr auto getHitEffect14 = &getHitEffectOf<HitEffect::kSpark>;
    static constexpr auto getHitEffect15 = &getHitEffectOf<HitEffect::kSlowSpark>;
    static constexpr auto getHitEffect16 = &getHitEffectOf<HitEffect::kFire>;
    static constexpr auto getHitEffect17 = &getHitEffectOf<HitEffect::kIce>;
    static constexpr auto getHitEffect18 = &getHitEffectOf<HitEffect::kLightning>;
    static constexpr auto getHitEffect20 = &getHitEffectOf<HitEffect::kPoison>;
    static constexpr auto getHitEffect30 = &getHitEffectOf<HitEffect::kHoly>;
    static constexpr auto getHitEffect31 = &getHitEffectOf<HitEffect::kSonic>;
    static constexpr auto getHitEffect33 = &getHitEffectOf<HitEffect::kShadow>;
    static constexpr auto getHitEffect34 = &getHitEffectOf<HitEffect::kRock>;
    static constexpr auto getHitEffect35 = &getHitEffectOf<HitEffect::kBigFire>;
};
