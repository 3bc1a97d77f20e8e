// The kinds of buff that need more than their row.

#include "AI/Buff/BuffKinds.h"
#include "AI/Buff/StandardBuff.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/State/MonsterStates.h"
#include "Model/Battle/MonsterInfo.h"
#include "Util/Util.h"

namespace {

// A kind's row stores an instance of this as its factory, so `createWithData` can make the special
// class without knowing it.
template <class Buff>
BuffNode* makeBuff(const BuffDose& dose, const BuffOrigin& origin) {
    return make<Buff>(dose, origin);
}

/// Such a boss is neither stunned nor slowed.
bool isDungeonBoss(GameEntity* fighter) {
    // Null counts as no boss, so the result of `owner()` can be passed unchecked.
    const MonsterEntity* monster = fighter ? fighter->asMonster() : nullptr;
    return monster && monster->isDungeonBoss();
}

/// Takes a fraction off a damage, but leaves at least 1.
int soften(int damage, float reduction) {
    // The fraction is cut off: 10 less a quarter is 7, and 1 less a half would be 0 but stays 1.
    return std::max(1, static_cast<int>(damage * (1 - reduction)));
}

class Stun : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void doStartAction() override {
        // For a boss neither the state nor the art changes, yet the buff stays in the list and its
        // time runs as usual.
        if (isDungeonBoss(owner())) return;
        if (MonsterEntity* monster = findMonster(origin().ownerId)) {
            monster->changeState(MonsterVertigoState::sharedInstance());
            monster->onVertigo(origin().sourceId);
        }
        StandardBuff::doStartAction();
    }

    void doEndAction() override {
        MonsterEntity* monster = findMonster(origin().ownerId);
        // Leaving the vertigo state is the undoing of this buff, as its row has no attribute
        // changes. A boss never entered that state, so its current action is left alone.
        if (monster && !monster->isOutOfGame() && !isDungeonBoss(monster)) monster->chase(monster->getTargetEntityId());
    }
};

/// Its end gives the speed back to a fighter out of the game too: a hero that fell slowed, its buffs cleared as it
/// died, would otherwise be revived slow for the rest of the battle.
class Slow : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void doStartAction() override {
        // Without the base start nothing is marked as applied, so the base end gives nothing back.
        // Otherwise a boss would come out faster than it went in.
        if (!isDungeonBoss(owner())) StandardBuff::doStartAction();
    }
};

class SpeedUp : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void doEndAction() override {
        StandardBuff::doEndAction();
        // Comes after the base has taken the extra speed back, and also runs when there was
        // nothing to undo.
        if (GameEntity* fighter = owner()) fighter->updateAttackSpeed();
    }
};

constexpr const char* kEarthShield = "12300_dadizhidun";

/// The first hit breaks it, and is not softened.
class EarthShield : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    // The healing for breaking comes only from a hit. A shield whose time runs out ends without
    // it.
    void buffDamageEffect(int& /*damage*/) override {
        addChild(Art(kEarthShield, kBlendAdditive).playing(1).playOnce());
        if (GameEntity* fighter = owner()) fighter->onBuffRecover(static_cast<int>(healOnBreak()), kNoEntity);
        // From here the damage hook passes this buff over, so a second hit before the next update
        // can't heal again.
        runOut();
    }

private:
    float healOnBreak() const { return figure(2); }
};

class RockSkin : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void buffDamageEffect(int& damage) override {
        // The roll is a percentage: with a chance of 30, a roll of 30 or more leaves the damage
        // whole, and a chance of 0 never softens anything.
        if (Util::rand(0.0f, 100.0f) >= chance()) return;
        damage = soften(damage, getRate());
        addChild(Art("5200yanshipifu", kBlendAdditive).playOnce());
    }

private:
    float chance() const { return figure(0); }
    float getRate() const { return figure(1); }
};

// Has neither figures nor a time limit. It stays while its owner is in the game, its caster is
// registered and the generator works.
class MagneticShield : public BuffNode {
public:
    MagneticShield(ShieldGenerator& generator, Object* holder, float reduction, const BuffOrigin& origin)
        : BuffNode(BuffNodeCLHD, origin), m_generator(generator), m_holder(holder), m_reduction(reduction) {}

    void doStartAction() override {}
    void doEndAction() override {}

    void doUpdateAction(float /*dt*/) override {
        if (!isOwnerEntityOK() || !isPowered()) runOut();
    }

    void buffDamageEffect(int& damage) override {
        // Asked again at the hit, because another shield of the same caster may have used the last
        // charge since this one's latest step. The hit then goes through in full.
        if (!isPowered()) return runOut();
        damage = soften(damage, m_reduction);
        addChild(Art("cilihudun15600", kBlendAdditive).play());
        m_generator.onEffect();
    }

private:
    // The caster is looked up first, so the generator isn't asked once its caster is no longer
    // registered.
    bool isPowered() const { return findFighter(origin().sourceId) && m_generator.isEffect(); }

    ShieldGenerator& m_generator;
    Ref<Object> m_holder;
    float m_reduction;
};

/// Each one that runs its course adds a layer of `BuffNodeHX2`.
class Awakening : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    // The figure is the share that still gets through: 50 percent turns 9 into 4. There is no
    // minimum of 1 here, so 0 percent lets nothing through.
    void buffDamageEffect(int& damage) override { damage = static_cast<int>(damage * damagePercent() / 100); }

private:
    static constexpr int kAfterEffectSubId = 1;

    float damagePercent() const { return figure(1); }
    float attackPerLayer() const { return figure(2); }

    // Reached only when the time is up, so an awakening that is removed or cleared early leaves no
    // layer behind.
    void onTimeUp() override {
        GameEntity* source = findLivingFighter(origin().sourceId);
        if (!source) return;
        BuffOrigin afterEffect = origin();
        // The skill id stays the same, so this sub id is what tells the after-effect from the
        // awakening itself.
        afterEffect.subId = kAfterEffectSubId;
        giveBuff(*source, BuffNodeHX2.with(attackPerLayer()).createWithData(afterEffect), BodyPoint::feet);
    }
};

/// The owner keeps its size when the buff ends.
class Growth : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void addBuffLayers(int count) override {
        // The new buff's own layer counts too: with at most 5, taking over 5 gives 6, cut to 5.
        // `addBuff` calls this before the start, so size and attack both use the capped number.
        setBuffLayers(std::min(getBuffLayers() + count, static_cast<int>(mostLayers())));
    }

    void doStartAction() override {
        StandardBuff::doStartAction();
        if (auto* fighter = dynamic_cast<MovingEntity*>(owner())) {
            GameItem* view = fighter->getGameItem();
            // Measured from the base scale, so replacing a growth doesn't compound it: at 10
            // percent and 3 layers, a base of 1 becomes 1.3.
            view->setScale(view->getBaseScale() + sizePercentPerLayer() / 100 * getBuffLayers());
        }
    }

private:
    float sizePercentPerLayer() const { return figure(0); }
    // The first figure is the size, so the attack has to be read from the second.
    float amountOf(int /*change*/) const override { return getBuffLayers() * figure(1); }
    float mostLayers() const { return figure(2); }
};

class HealingCap : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void buffRecoverEffect(int& heal) override {
        GameEntity* fighter = owner();
        // A building's healing isn't capped.
        if (!fighter || fighter->getEntityType() == EntityType::building) return;
        const BattleNumericalModel* stats = fighter->getBattleNumericalModel();
        const int maximum = fighter->asHero() ? static_cast<int>(stats->getRealHealthPoint()) : stats->getHealthPoint();
        // Room left below the cap: with a share of 0.5, a maximum of 1000 and 450 health, a
        // healing of 100 becomes 50. At 600 health the room is -100 and the healing becomes 0.
        const float allowed = healthShare() * maximum - std::trunc(stats->getCurHealthPoint());
        heal = std::max(0, heal > allowed ? static_cast<int>(allowed) : heal);
    }

private:
    float healthShare() const { return figure(0); }
    // The share stands before the duration, so the base's reading of the figures doesn't fit.
    float duration() const override { return figure(1); }
};

class StrengthBlessing : public StandardBuff {
public:
    using StandardBuff::StandardBuff;

    void doUpdateAction(float dt) override {
        StandardBuff::doUpdateAction(dt);
        // The row names no art, so having no children means that the delayed art hasn't been added
        // yet. The base step has already counted this frame's time.
        if (getChildren().empty() && isOwnerEntityOK() && elapsed() >= artDelay())
            addChild(Art("liliangzhufu", kBlendSolid).play());
    }

private:
    float artDelay() const { return figure(1); }
    float duration() const override { return figure(2); }
};

constexpr BuffKind kSlow{.buffClass = BuffClass::debuff,
                         .changes = {BuffType::moveSpeedDown},
                         .art = Art("jiansu", kBlendGlow).flattened(),
                         .factory = makeBuff<Slow>};

}  // namespace

constexpr BuffKind BuffNodeXY{
    .buffClass = BuffClass::debuff, .art = Art("xuanyun", kBlendAdditive), .factory = makeBuff<Stun>};
// `isKind` compares addresses, so these two slows remain different kinds although their rows are
// equal.
constexpr BuffKind BuffNodeJS = kSlow;
constexpr BuffKind BuffNodeBXJS = kSlow;
// Its own sub id gives it skill id 0 whatever its origin, which is how `removeBuff(0,
// BuffSubId::kSpeedUp)` finds it.
constexpr BuffKind BuffNodeDJS{.life = BuffLife::withOwner,
                               .changes = {BuffType::moveSpeedUp},
                               .art = Art("fx_speedup", kBlendSolid),
                               .ownSubId = BuffSubId::kSpeedUp,
                               .factory = makeBuff<SpeedUp>};
constexpr BuffKind BuffNodeDDZD{.hook = BuffHook::damage,
                                .changes = {BuffType::healPerTick},
                                .art = Art(kEarthShield, kBlendGlow),
                                .factory = makeBuff<EarthShield>};
constexpr BuffKind BuffNodeYSPF{.hook = BuffHook::damage, .life = BuffLife::withSource, .factory = makeBuff<RockSkin>};
// There is no factory, because a shield needs a generator and a dose has only figures.
constexpr BuffKind BuffNodeCLHD{.hook = BuffHook::damage};
constexpr BuffKind BuffNodeHX1{.hook = BuffHook::damage,
                               .art = Art("11900huanxing", kBlendAdditive).atSpeed(0.5f),
                               .factory = makeBuff<Awakening>};
// An endless buff skips even the check of its owner, so it goes only when it is removed, replaced
// or cleared.
constexpr BuffKind BuffNodeCZ{.superpose = BuffSuperpose::addLayers,
                              .life = BuffLife::endless,
                              .changes = {BuffType::attackUp},
                              .factory = makeBuff<Growth>};
constexpr BuffKind BuffNodeLXZTL{.buffClass = BuffClass::debuff,
                                 .hook = BuffHook::healing,
                                 .art = Art("10500longxuezhitong_lv", kBlendBright),
                                 .factory = makeBuff<HealingCap>};
// An own sub id of 0 is still a set one: each blessing gets skill id 0 and sub id 0, so a new one
// replaces the last, whoever cast it.
constexpr BuffKind BuffNodeLLZF{.changes = {BuffType::attackUp}, .ownSubId = 0, .factory = makeBuff<StrengthBlessing>};

BuffNode* createMagneticShield(ShieldGenerator& generator, Object* holder, float reduction, const BuffOrigin& origin) {
    return make<MagneticShield>(generator, holder, reduction, origin);
}
