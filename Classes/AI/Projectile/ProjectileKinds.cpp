/*
 * Holds the constant descriptions of the projectile kinds and finds them by attack effect id. A
 * projectile keeps a reference to its description for its whole flight, which works because these
 * constants live as long as the program. Entries without field names give file, art, wait and hit
 * effect in that order and leave the rest at the defaults; entries that change a later field name
 * their fields.
 */
#include "AI/Effect/HitEffectManager.h"
#include "AI/Projectile/AttackRemoteNode.h"

namespace {

using namespace HitEffect;

constexpr Art glowing(const char* name, float scale = 0.5f) {
    return Art(name, kBlendAdditive).scaled(scale);
}

constexpr Art solid(const char* name, float scale = 0.5f) {
    return Art(name, kBlendSolid).scaled(scale);
}

// An Art without a name marks the file as a particle one. AttackRemoteNode::addPicture then takes
// only the x scale from it.
constexpr Art particles(float scale = 0.5f) {
    return Art().scaled(scale);
}

// Rests for 0.15 seconds, then flies at the default speed of 500 without turning.
constexpr ProjectileKind AttackRemoteHQ{"effect/remote/1/fireball.ExportJson", glowing("fireball"), 0.15f, kFire};
constexpr ProjectileKind AttackRemoteBD{"effect/remote/2/iceball.ExportJson", glowing("iceball"), 0.15f, kIce};
constexpr ProjectileKind AttackRemoteHSMQ{"effect/remote/3/blackball.ExportJson", glowing("blackball"), 0.3f, kFire};
// The picture tag 100 is counted among the node's children and is unrelated to TAG_STAND, an
// action tag of the same number.
constexpr ProjectileKind AttackRemoteSD{.file = "effect/remote/4/lightatt.ExportJson",
                                        .art = glowing("lightatt"),
                                        .wait = 0.1f,
                                        .hitEffect = kLightning,
                                        .turns = true,
                                        .pictureTag = 100};
constexpr ProjectileKind AttackRemoteLSHQ{"effect/remote/5/greenfireball.ExportJson", glowing("greenfireball"), 0.3f,
                                          kFire};
constexpr ProjectileKind AttackRemoteJSTG{"effect/remote/6/goldenpots.ExportJson", glowing("goldenpots"), 0.3f,
                                          kSlowSpark};
// Only this bone is aimed at the target, while the rest of the picture keeps its position. The
// name must match a bone in the export.
constexpr ProjectileKind AttackRemoteLSXN{.file = "effect/remote/7/greenbird.ExportJson",
                                          .art = glowing("greenbird"),
                                          .wait = 0.3f,
                                          .hitEffect = kPoison,
                                          .turningBone = "Layer17",
                                          .pictureTag = 999};
constexpr ProjectileKind AttackRemoteSG{"effect/remote/8/Saintlight.ExportJson", glowing("Saintlight"), 0.3f, kHoly};
// The art must stay nameless here: with a name, addPicture would load the plist as an armature.
constexpr ProjectileKind AttackRemoteYB{"effect/remote/9/sonicball.plist", particles(), 0.3f, kPoison};
// At 700 a resting target 350 away is reached about 0.5 seconds after the wait, against 0.7 at the
// default speed.
constexpr ProjectileKind AttackRemoteZD{.file = "effect/remote/10/bulletdan.ExportJson",
                                        .art = glowing("bulletdan"),
                                        .wait = 0.15f,
                                        .hitEffect = kSlowSpark,
                                        .speed = 700};
// The fastest kind here. Its rotation is set anew while it flies, so it keeps pointing at a target
// that moves.
constexpr ProjectileKind AttackRemoteGJ{.file = "effect/remote/11/056fengxingzhe_gongjian.ExportJson",
                                        .art = solid("056fengxingzhe_gongjian"),
                                        .wait = 0.15f,
                                        .hitEffect = kSlowSpark,
                                        .speed = 750,
                                        .turns = true};
// The first 0.3 is the scale of the particles, the second the wait in seconds.
constexpr ProjectileKind AttackRemoteDY{"effect/remote/12/duye.plist", particles(0.3f), 0.3f, kPoison};
constexpr ProjectileKind AttackRemoteDHQ{"effect/remote/13/bigfireball.ExportJson", glowing("bigfireball", 0.4f), 0.3f,
                                         kBigFire};
constexpr ProjectileKind AttackRemoteYM{"effect/remote/27/yingmo_fly.plist", particles(), 0.3f, kShadow};
// With a wait of 0 it already moves in its first step.
constexpr ProjectileKind AttackRemoteYNJS{"effect/remote/28/feilun.ExportJson", solid("feilun").flattened(), 0,
                                          kUnseen};
// The folder number is only part of the path; this entry is found under id 29.
constexpr ProjectileKind AttackRemoteFSZ{"effect/remote/13/bigfireball.plist", particles(), 0.3f, kPoison};
constexpr ProjectileKind AttackRemoteCM{.file = "effect/remote/36/mao.ExportJson",
                                        .art = solid("mao", 0.4f),
                                        .wait = 0.3f,
                                        .hitEffect = kPoison,
                                        .turns = true};
constexpr ProjectileKind AttackRemoteFF{"effect/remote/37/feifu.ExportJson", solid("feifu", 0.4f), 0.3f, kPoison};

}  // namespace

// The ids have gaps, 14 to 26 and 30 to 35, and an id without a case gives null, upon which
// attackRemote launches nothing. A new kind therefore needs a case here besides its constant. The
// result points to a constant, so callers may keep it and must not delete it.
const ProjectileKind* findProjectileKind(int attackEffectId) {
    switch (attackEffectId) {
    case 1: return &AttackRemoteHQ;     // fireball
    case 2: return &AttackRemoteBD;     // ice ball
    case 3: return &AttackRemoteHSMQ;   // black orb
    case 4: return &AttackRemoteSD;     // lightning
    case 5: return &AttackRemoteLSHQ;   // green fireball
    case 6: return &AttackRemoteJSTG;   // golden pot
    case 7: return &AttackRemoteLSXN;   // green bird
    case 8: return &AttackRemoteSG;     // holy light
    case 9: return &AttackRemoteYB;     // sound wave
    case 10: return &AttackRemoteZD;    // bullet
    case 11: return &AttackRemoteGJ;    // arrow
    case 12: return &AttackRemoteDY;    // venom
    case 13: return &AttackRemoteDHQ;   // great fireball
    case 27: return &AttackRemoteYM;    // shadow
    case 28: return &AttackRemoteYNJS;  // glaive
    case 29: return &AttackRemoteFSZ;   // embers
    case 36: return &AttackRemoteCM;    // spear
    case 37: return &AttackRemoteFF;    // throwing axe
    default: return nullptr;
    }
}
