// Skills that heal the caster's team. Only heroes cast them.

#include "AI/Skill/Kinds/SkillKinds.h"
#include "AI/Skill/Sprites/ChainSprite.h"

namespace {

constexpr Art kBaptism("2100xili", kBlendAdditive);
constexpr Chain SkillSpriteXL{
    .art = kBaptism.logging("2100xili callback"), .point = BodyPoint::middle, .sound = "jn19"};
constexpr Chain SkillSpriteZYZG{.art = Art("3000zhiyuzhige", kBlendAdditive).logging("3000zhiyuzhige callback"),
                                .point = BodyPoint::middle,
                                .sound = "jn19"};
constexpr Art kHealingChain("12200_zhiliaolian", kBlendAdditive);
// One export serves three uses: movement 1 as the chain's art, movement 3 as its beam, and the
// unchanged constant at the caster's feet. Unlike the two chains above it names no sound, so
// playSkill122 plays one itself.
constexpr Chain SkillSpriteZLL{.art = kHealingChain.playing(1), .beam = kHealingChain.playing(3)};

/// Starts a chain at the hero who needs it most; false if there is none.
bool startChain(const Cast& cast, const Chain& kind, int jumps, std::array<int, 3> percents, int flat = 0) {
    GameEntity* first = cast.weakestHero();
    // Nothing has been drawn or shown yet, so a caller that gets false can simply stop.
    if (!first) return false;
    ChainSprite::Heals heals{.jumps = jumps, .flat = static_cast<float>(flat)};
    // All three bases are worked out now, whatever the number of jumps, and later jumps do not
    // look at the caster's attack again. Each comes from a draw of its own, and only the base is
    // kept: the flat part travels separately in heals.
    for (std::size_t jump = 0; jump < percents.size(); ++jump) heals.bases[jump] = cast.blow(percents[jump]).base;
    // The sprite sets out from the caster's centre, with the weakest hero as its first stop.
    cast.startAt(centreOf(cast.caster()), make<ChainSprite>(kind, cast, *first, heals), Depth::kTop);
    return true;
}

/// Baptism, a chain.
void playSkill21(const Cast& cast, int jumps, int first, int second, int third, int flat) {
    startChain(cast, SkillSpriteXL, jumps, {first, second, third}, flat);
}

/// Song of healing, a chain.
void playSkill30(const Cast& cast, int jumps, int first, int second, int third) {
    startChain(cast, SkillSpriteZYZG, jumps, {first, second, third});
}

/// Lesser baptism, a chain.
void playSkill89(const Cast& cast, int jumps, int first, int second, int third) {
    startChain(cast, SkillSpriteXL, jumps, {first, second, third});
}

/// Healing chain.
void playSkill122(const Cast& cast, int jumps, int first, int second, int third) {
    // The chain comes first because the flash and the sound belong to a chain that has really
    // started.
    if (!startChain(cast, SkillSpriteZLL, jumps, {first, second, third})) return;
    flashOn(cast.caster(), kHealingChain, BodyPoint::feet, Depth::kBody);
    playSound("jn19");
}

// Looked up on the hero who is healed, not on the caster.
constexpr int kReceptiveSkillId = 8000;
constexpr OneShot SkillSpriteJJZL{Art("2500jiejingzhili", kBlendAdditive), "jiejingzhili callback"};

/// The factor by which a hero's own skill raises the great heal that it receives.
float receptiveness(GameEntity& hero) {
    const SkillInfo* skill = hero.getSkillInfo(kReceptiveSkillId);
    // A hero without the skill, or whose skill has no values, gets the neutral factor 1. A first
    // value of 20 gives 0.2 + 1 = 1.2.
    return skill && !skill->getSkillValue().empty() ? fraction(skill->getSkillValue().front()) + 1 : 1;
}

/// Great heal for the hero who needs it most, with regeneration for all.
void playSkill25(const Cast& cast, int percent, int flat, int regenerationPercent, int seconds) {
    GameEntity* patient = cast.weakestHero();
    if (!patient) return;
    const Blow strength = cast.blow(percent, flat);
    // Rolled once, before the patient's factor comes in, so the factor raises the amount but has
    // no say in whether the heal is critical.
    const Healing roll = cast.rollHeal(strength);
    const float factor = receptiveness(*patient);
    // Takes a share of the base alone, without the flat part. The floor of 1 comes before the
    // factor: a base of 500 at 10 percent gives 50, and with a factor of 1.2 it gives 60, while a
    // base of 5 gives 0.5, which is lifted to 1 and ends as 1.2. The same figure goes to all
    // allies below.
    const float regeneration = std::max(percentOf(strength.base, regenerationPercent), 1.0f) * factor;
    // The cast to int drops the fraction, so 333 times 1.2 heals 399.
    cast.heal(*patient, {static_cast<int>(roll.amount * factor), roll.critical});
    cast.showOn(*patient, SkillSpriteJJZL, BodyPoint::middle, Depth::kTop);
    for (GameEntity* hero : cast.allies())
        cast.giveBuff(*hero, BuffNodeHF.with(regeneration, seconds, kEverySecond), BodyPoint::middle);
    playSound("jn19");
}

void healTeam(const Cast& cast, int percent, int flat, const OneShot& effect, int depth) {
    if (!cast.byHero()) return;
    // One roll for the whole team: the same amount is passed for each hero, and the heal is
    // critical for all or for none.
    const Healing roll = cast.rollHeal(cast.blow(percent, flat));
    for (GameEntity* hero : cast.allies()) {
        cast.heal(*hero, roll);
        cast.showOn(*hero, effect, BodyPoint::middle, depth);
    }
    playSound("jn19");
}

// Shares the baptism's art with the chain above, under a log text of its own.
constexpr OneShot SkillSpriteXLHIT{kBaptism, "2100xili hit callback"};
constexpr OneShot SkillSpriteQTZL{Art("8100quntizhiliao", kBlendAdditive), "quntizhiliao callback"};

/// Mass baptism.
void playSkill27(const Cast& cast, int percent, int flat) {
    healTeam(cast, percent, flat, SkillSpriteXLHIT, Depth::kFront);
}

/// Group heal.
void playSkill81(const Cast& cast, int percent, int flat) {
    healTeam(cast, percent, flat, SkillSpriteQTZL, Depth::kTop);
}

void healWeakest(const Cast& cast, int percent, int flat, const OneShot& effect, const char* sound) {
    GameEntity* patient = cast.weakestHero();
    // Leaves before the roll, the effect and the sound, so a cast without a patient passes
    // unnoticed.
    if (!patient) return;
    cast.heal(*patient, cast.rollHeal(cast.blow(percent, flat)));
    cast.showOn(*patient, effect, BodyPoint::middle, Depth::kTop);
    playSound(sound);
}

constexpr OneShot SkillSpriteYG{Art("8200yaogao", kBlendAdditive), "yaogao callback"};
constexpr OneShot SkillSpriteSL{Art("8400shuiliao", kBlendAdditive), "shuiliao callback"};

/// Salve.
void playSkill82(const Cast& cast, int percent, int flat) {
    healWeakest(cast, percent, flat, SkillSpriteYG, "jn19");
}

/// Healing waters.
void playSkill84(const Cast& cast, int percent, int flat) {
    healWeakest(cast, percent, flat, SkillSpriteSL, "jn64");
}

constexpr OneShot SkillSpriteNJ{Art("9400ningjing", kBlendAdditive), "9400ningjing callback"};

/// Serenity: regeneration for all.
void playSkill94(const Cast& cast, int percent, int flat, int seconds) {
    if (!cast.byHero()) return;
    // The total of base and flat part, drawn once and not rolled as a heal, so there is no
    // critical regeneration and the team shares one figure.
    const float amount = cast.blow(percent, flat).total();
    for (GameEntity* hero : cast.allies())
        cast.giveBuff(*hero, BuffNodeNJ.with(amount, seconds, kEverySecond), BodyPoint::middle);
    // The effect appears once, on the caster; the other heroes get just their buff.
    cast.showOn(cast.caster(), SkillSpriteNJ, BodyPoint::feet, Depth::kTop);
    playSound("jn74");
}

constexpr OneShot SkillSpriteDDZD{Art("12300_dadizhidun", kBlendAdditive).playing(1)};

/// Earth shield: regeneration for all, and a last heal when a hit breaks it.
void playSkill123(const Cast& cast, int percent, int flat, int seconds, int breakPercent, int breakFlat) {
    if (!cast.byHero()) return;
    // The regeneration and the last heal are separate blows, each with its own draw of the attack,
    // and both are fixed at the cast.
    const float perSecond = cast.blow(percent, flat).total();
    const float onBreak = cast.blow(breakPercent, breakFlat).total();
    for (GameEntity* hero : cast.allies())
        cast.giveBuff(*hero, BuffNodeDDZD.with(perSecond, seconds, onBreak), BodyPoint::feet);
    cast.showOn(cast.caster(), SkillSpriteDDZD, BodyPoint::feet, Depth::kTop);
    playSound("jn29");
}

/// Shields the caster's team mates until its charges are spent, rests, and begins again, for the whole battle.
class SkillSpriteCLHD : public SkillSprite, public ShieldGenerator {
public:
    // The reduction and the heal are fractions here, not percents; playSkill156 converts them.
    struct Figures {
        int charges;
        float reduction;
        float healFraction;
        float restSeconds;
    };

    /// The cast carries the caster's id and the skill's.
    static SkillSpriteCLHD* create(Cast cast, int charges, float reduction, float healFraction, float restSeconds) {
        return make<SkillSpriteCLHD>(std::move(cast), Figures{charges, reduction, healFraction, restSeconds});
    }

    // Keeps its own copy of the cast, since the shield goes on working long after the skill call
    // has returned.
    SkillSpriteCLHD(Cast cast, const Figures& figures) : m_cast(std::move(cast)), m_figures(figures) {}

    // Drives two of the three phases: arming hands out the shields at the next update, and resting
    // counts down. The active phase is left through onEffect alone. While the caster is not
    // present nothing moves, so the rest does not run down either.
    void doUpdateAction(float dt) override {
        if (!m_cast.casterPresent()) return;
        if (m_phase == Phase::arming) {
            arm();
        } else if (m_phase == Phase::resting) {
            m_restLeft -= dt;
            // Leads to arming, not straight to active, so the new shields come with the following
            // update.
            if (m_restLeft < 0) m_phase = Phase::arming;
        }
    }

    bool isEffect() const override { return m_phase == Phase::active; }

    // Spends one charge of a pool that all shields share. With 3 charges the first two calls heal
    // and return, leaving 2 and then 1; the third heals as well, reaches 0 and starts the rest.
    // Outside the active phase a call neither heals nor counts.
    void onEffect() override {
        if (!isEffect() || !m_cast.casterPresent()) return;
        GameEntity& caster = m_cast.caster();
        // A share of the caster's own full health, whichever team mate was hit.
        m_cast.heal(caster, {static_cast<int>(statsOf(caster).getEnhancedHealthPoint() * m_figures.healFraction)});
        if (--m_chargesLeft > 0) return;
        m_phase = Phase::resting;
        m_restLeft = m_figures.restSeconds;
    }

private:
    enum class Phase { arming, active, resting };

    void arm() {
        for (GameEntity* hero : m_cast.allies()) {
            // The caster is left out: it gains from the shields by being healed.
            if (hero->getEntityId() == m_cast.casterId()) continue;
            // Each shield is tied to this one generator, which is what makes the charges common to
            // the team.
            BuffNode* shield = createMagneticShield(*this, this, m_figures.reduction, m_cast.originFor(*hero));
            giveBuff(*hero, shield, BodyPoint::feet, Depth::kFront);
        }
        m_phase = Phase::active;
        // Refilled on each arming, so charges do not carry over from one round to the next.
        m_chargesLeft = m_figures.charges;
    }

    Cast m_cast;
    Figures m_figures;
    Phase m_phase = Phase::arming;
    int m_chargesLeft = 0;
    float m_restLeft = 0;
};

/// Magnetic shield: each hit that it softens heals the caster.
void playSkill156(const Cast& cast, int charges, int reduction, int healPercent, int restSeconds) {
    if (!cast.byHero()) return;
    // The sprite takes fractions, so the percents are converted here: a reduction of 30 goes in as
    // 0.3.
    SkillSpriteCLHD* shield = SkillSpriteCLHD::create(cast, charges, fraction(reduction), fraction(healPercent),
                                                      static_cast<float>(restSeconds));
    cast.startOn(cast.caster(), shield, BodyPoint::feet, Depth::kBody);
}

}  // namespace

// The three baptisms, 21, 27 and 89, name the same art file, so replacing it changes the look of
// all of them.
SkillTable healSkills() {
    return {
        {{21}, playSkill21, {"2100/2100xili"}, {"jn19"}},
        {{25}, playSkill25, {"2500/2500jiejingzhili"}, {"jn19"}},
        {{27}, playSkill27, {"2100/2100xili"}, {"jn19"}},
        {{30}, playSkill30, {"3000/3000zhiyuzhige"}, {"jn19"}},
        {{81}, playSkill81, {"8100/8100quntizhiliao"}, {"jn19"}},
        {{82}, playSkill82, {"8200/8200yaogao"}, {"jn19"}},
        {{84}, playSkill84, {"8400/8400shuiliao"}, {"jn64"}},
        {{89}, playSkill89, {"2100/2100xili"}, {"jn19"}},
        {{94}, playSkill94, {"9400/9400ningjing"}, {"jn74"}},
        {{122}, playSkill122, {"12200/12200_zhiliaolian"}, {"jn19"}},
        {{123}, playSkill123, {"12300/12300_dadizhidun"}, {"jn29"}},
        {{156}, playSkill156, {"15600/cilihudun15600"}},
    };
}
