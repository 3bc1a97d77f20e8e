// Skills that announce themselves and strike a moment later.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

constexpr int kEruptionDraws = 20;
constexpr float kEruptionInterval = 0.3f;
constexpr int kLavaArtTag = 100;
constexpr OneShot SkillSpriteYJPF{.art = Art("huoshan", kBlendAlpha).scaled(2).tagged(kLavaArtTag),
                                  .log = "yanjiangpenfa_a callback",
                                  .over = Art("huoshan_add", kBlendAdditive).scaled(2).tagged(kLavaArtTag)};
constexpr OneShot SkillSpriteYJPF2{Art("huoshan_up", kBlendGlow).scaled(2).tagged(kLavaArtTag),
                                   "yanjiangpenfa_b callback"};

/// Up to `count` different fighters; the draws are limited, so bad luck gives fewer.
Fighters drawDifferent(const Fighters& candidates, int count) {
    const int wanted = std::min(count, static_cast<int>(candidates.size()));
    Fighters picks;
    for (int draw = 0; draw < kEruptionDraws && std::ssize(picks) < wanted; ++draw) {
        GameEntity* pick = randomOf(candidates);
        if (std::find(picks.begin(), picks.end(), pick) == picks.end()) picks.push_back(pick);
    }
    return picks;
}

/// Lava eruptions, one after another under opponents anywhere.
void playSkill45(const Cast& cast, GameEntity& /*target*/, int eruptions, int reach, int victims, int percent, int flat,
                 int burstDelay) {
    int earlier = 0;
    for (GameEntity* opponent : drawDifferent(cast.opponents(), eruptions)) {
        const Look look{.delay = kEruptionInterval * earlier++};
        cast.showAt(*opponent, SkillSpriteYJPF, Depth::kBehind, look);
        OneShotSprite& plume = cast.showAt(*opponent, SkillSpriteYJPF2, Depth::kTop, look);
        plume.after(look.delay + burstDelay, Edge::reached, [=, centre = opponent->getPosition()] {
            if (cast.casterPresent()) {
                const Blow blow = cast.blow(Power(percent, flat));
                cast.hitAll(cast.within(centre, reach, victims), blow);
            }
        });
    }
    playSound("jn29");
}

constexpr float kFuseSeconds = 2;
constexpr OneShot SkillSpriteHDZD{.art = Art("5400huotizhadan", kBlendGlow), .ending = Ending::deed};
constexpr OneShot SkillSpriteHDZD2{Art("5400huotizhadan_b", kBlendGlow), "5400huotizhadan_b callback"};
constexpr OneShot SkillSpriteHDZD3{Art("5400huotizhadan_c", kBlendGlow), "5400huotizhadan_c callback"};

/// Living bomb: clings to the target, bursts after two seconds and stuns.
void playSkill73(const Cast& cast, GameEntity& target, int percent, int flat, int stunSeconds) {
    const Hit roll = cast.roll(target, cast.blow(percent, flat));
    OneShotSprite& bomb = cast.showOn(target, SkillSpriteHDZD, BodyPoint::middle, Depth::kFront);
    bomb.after(kFuseSeconds, Edge::passed, [=, victimId = target.getEntityId()] {
        GameEntity* victim = findLivingFighter(victimId);
        if (!victim) return;
        cast.deliver(*victim, roll);
        if (roll.damage && stunSeconds > 0) cast.stun(*victim, stunSeconds);
        cast.showOn(*victim, SkillSpriteHDZD2, BodyPoint::feet, Depth::kBehind);
        cast.showOn(*victim, SkillSpriteHDZD3, BodyPoint::middle, Depth::kFront);
        playSound("sj10");
    });
    playSound("jn53");
}

/// Living bomb on a random opponent.
void playSkill54(const Cast& cast, int percent, int flat, int stunSeconds) {
    if (GameEntity* victim = cast.randomOpponent()) playSkill73(cast, *victim, percent, flat, stunSeconds);
}

/// Living bomb on a random opponent, without the stun. The opponent is drawn before the values are read.
void playSkill100(const Cast& cast, const std::vector<int>& row) {
    GameEntity* victim = cast.randomOpponent();
    const auto values = firstValues<2>(row);
    if (victim && values) playSkill73(cast, *victim, (*values)[0], (*values)[1], 0);
}

constexpr float kInfernalFallSeconds = 0.5f;
constexpr OneShot SkillSpriteZHDYH{Art("11200zhaohuandiyuhuo", kBlendAdditive).scaled(1.2f),
                                   "10800shijianliushi callback"};
constexpr Pulsing SkillSpriteZHDYH2{.art = Art("11200zhaohuandiyuhuo_fire", kBlendAdditive),
                                    .lifeEdge = Edge::passed,
                                    .casterCheck = CasterCheck::everyFrame};

/// Infernal: lands on the target with a splash and leaves the ground burning.
void playSkill112(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat,
                  int groundPercent, int seconds) {
    const Vec2 centre = target.getPosition();
    // A creature whose art is through before its landing still lands: else the skill would neither strike nor burn.
    cast.showAt(target, SkillSpriteZHDYH, Depth::kTop).after(kInfernalFallSeconds, Edge::passed, [=] {
        cast.pulseAt(centre, SkillSpriteZHDYH2, Depth::kBehind, lasting(seconds), [=](PulseSprite&) {
            const Blow blow = cast.blow(Power(groundPercent));
            cast.hitAll(cast.within(centre, reach, victims), blow);
        });
        GameEntity* struck = findLivingFighter(cast.targetId());
        if (!struck || !cast.casterPresent()) return;
        const Blow blow = cast.blow(Power(percent, flat));
        cast.splash(*struck, reach, victims, [&](GameEntity& victim) { cast.hit(victim, blow); });
    });
}

/// A bubble that swells, wobbles until its time is up, and bursts.
class SkillSpriteSZMX : public SkillSprite {
public:
    static SkillSpriteSZMX* create(Cast cast, float delay, std::function<void()> burst) {
        return make<SkillSpriteSZMX>(std::move(cast), delay, std::move(burst));
    }

    SkillSpriteSZMX(Cast cast, float delay, std::function<void()> burst)
        : m_cast(std::move(cast)), m_delay(delay), m_burst(std::move(burst)), m_bubble(addArt(Art(kExport))) {
        listen(*m_bubble);
    }

    /// A bubble whose caster is gone when its time comes never bursts, and wobbles until the battle is left.
    void doUpdateAction(float dt) override {
        m_elapsed += dt;
        if (m_elapsed < m_delay || !m_burst) return;
        const std::function<void()> burst = std::exchange(m_burst, {});
        if (!m_cast.casterPresent()) return;
        burst();
        m_bubble->setVisible(false);
        Armature* bursting = Art(kExport, kBlendAdditive).playing(kBurst).play();
        listen(*bursting);
        addChild(bursting);
    }

private:
    void listen(Armature& armature) {
        armature.setListener([this](Armature* reporter, MovementEvent event, const std::string& movement) {
            armatureCallback(*reporter, event, movement);
        });
    }

    void armatureCallback(Armature& armature, MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::complete) return;
        if (movement == "shuipao_s") armature.play(kWobble);
        if (movement == "shuipao_bao") end();
    }

    static constexpr const char* kExport = "13000shuizhimuxue";
    static constexpr int kWobble = 1;
    static constexpr int kBurst = 2;  ///< The movement "shuipao_bao".

    Cast m_cast;
    float m_delay;
    float m_elapsed = 0;
    std::function<void()> m_burst;
    Armature* m_bubble;
};

/// Watery grave, on the spot where the target stood. Its delay is cut to whole seconds.
void playSkill130(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat,
                  int milliseconds) {
    const Vec2 centre = target.getPosition();
    const int seconds = milliseconds / 1000;
    const auto burst = [=] {
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.within(centre, reach, victims), blow);
    };
    cast.startAt(centre, SkillSpriteSZMX::create(cast, seconds, burst), Depth::kTop);
}

}  // namespace

SkillTable delayedSkills() {
    const Names bomb = {"5400/5400huotizhadan", "5400/5400huotizhadan_b", "5400/5400huotizhadan_c"};
    return {
        {{45}, playSkill45, {"4500/huoshan", "4500/huoshan_up", "4500/huoshan_add"}, {"jn29"}},
        {{54}, playSkill54, bomb, {"jn53", "sj10"}},
        {{73}, playSkill73, bomb, {"jn53"}},
        {{100}, playSkill100, bomb, {"jn53", "sj10"}},
        {{112}, playSkill112, {"11200/11200zhaohuandiyuhuo_fire", "11200/11200zhaohuandiyuhuo"}},
        {{130}, playSkill130, {"13000/13000shuizhimuxue"}},
    };
}
