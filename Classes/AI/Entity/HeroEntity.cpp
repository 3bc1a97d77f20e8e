/*
 * Plays one hero of a team: an update runs buffs and cooldowns, then the attack timers, then the
 * state machine. Blows and buff damage lead to loseHealth, healing to gainHealth; both change the
 * hero model and report to the controller, which is reached through the team. Without a team these
 * reports are skipped and the lists of allies and opponents are empty. A fatal loss enters the die
 * state; die() clears the buffs and starts the animation, whose callback enters the dead state,
 * and revive() restores health and stands the hero up again.
 */
#include "AI/Entity/HeroEntity.h"

#include "AI/Buff/BuffKinds.h"
#include "AI/Buff/BuffSystem.h"
#include "AI/Controller/DungeonBattleEntity.h"
#include "AI/Effect/BNLGenerator.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Item/FighterItems.h"
#include "AI/Skill/SkillManager.h"
#include "AI/State/HeroStates.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/RecordLists.h"
#include "Util/Util.h"

namespace {

constexpr float kFirstEnterAttackSecond = 0.2f;
constexpr float kHitEffectScale = 0.5f;

/// Whether the display shows the skill's name when it is cast.
bool isAnnounced(const SkillInfo& skill) {
    constexpr int kAnnouncedKinds[] = {20, 21, 23, 25, 27, 30, 81, 82, 84, 89, 94};
    return std::ranges::count(kAnnouncedKinds, skill.getKind()) > 0;
}

bool isHalo(const SkillInfo& skill) {
    return skill.getTriggerType() == SkillTrigger::aura;
}

}  // namespace

HeroEntity* HeroEntity::createWithData(PlayerHero* hero, HeroItem* item) {
    return make<HeroEntity>(hero, item);
}

HeroEntity::HeroEntity(PlayerHero* hero, HeroItem* item)
    : MovingEntity(EntityType::hero, item), m_hero(hero), m_battleType(currentBattleType()),
      m_machine(
          StateMachine<HeroEntity>::createWithData(this, getState(HeroRole::initial), getState(HeroRole::global))) {
    item->setHeroEntity(this);
    initFighter(100);
    setEnterAttackSecond(kFirstEnterAttackSecond);
}

HeroEntity::~HeroEntity() = default;

HeroItem* HeroEntity::getHeroItem() const {
    return static_cast<HeroItem*>(getGameItem());
}

BattleNumericalModel* HeroEntity::getBattleNumericalModel() const {
    return m_hero;
}

float HeroEntity::getAttackDistance() const {
    return static_cast<float>(m_hero->getAttackDistance());
}

bool HeroEntity::isAttackRemote() const {
    return m_hero->isRanged();
}

bool HeroEntity::isMelee() const {
    return m_hero->getAttackDistanceType() == AttackDistanceType::melee;
}

int HeroEntity::getAttackEffectId() const {
    return m_hero->getAttackEffectId();
}

void HeroEntity::updateGame(float dt) {
    // Buffs and cooldowns stop with the hero's death, but the state machine below goes on, since
    // dying and being dead are states too. A buff may kill the hero in this very update, and the
    // machine then already runs the new state.
    if (!isOutOfGame()) {
        getBuffSystem()->update(dt);
        updateSkillCoolDown(dt, false);
    }
    countDownAttackTimers(dt);
    m_machine->updateGame(dt);
}

// Team

void HeroEntity::setHeroTeamEntity(HeroTeamEntity* team) {
    m_team = team;
}

BattleController* HeroEntity::getController() const {
    return m_team ? m_team->getController() : nullptr;
}

std::vector<GameEntity*> HeroEntity::getAllies() const {
    if (!m_team) return {};
    const std::vector<HeroEntity*> heroes = m_team->getAllHeroEntityArray();
    return {heroes.begin(), heroes.end()};
}

std::vector<GameEntity*> HeroEntity::getOpponents() const {
    const BattleController* controller = getController();
    return controller ? controller->getOpponentsOf(*this) : std::vector<GameEntity*>();
}

void HeroEntity::swapOpponentWithLast(EntityId opponentId) const {
    if (BattleController* controller = getController()) controller->swapOpponentWithLast(*this, opponentId);
}

HeroEntity* HeroEntity::getMajorHero() const {
    return m_team ? m_team->getMajorHeroEntity() : nullptr;
}

std::vector<HeroEntity*> HeroEntity::getLivingTeam() const {
    return m_team ? m_team->getLivingHeroes() : std::vector<HeroEntity*>();
}

// States

HeroState* HeroEntity::getState(HeroRole role) const {
    // The mode was read once, at construction, so the hero keeps to one set of states even if the
    // stored battle type changes later.
    return heroState(m_battleType, role);
}

bool HeroEntity::isDying() const {
    return isInState(HeroDieState::sharedInstance());
}

bool HeroEntity::isDead() const {
    return isInState(HeroDeadState::sharedInstance());
}

void HeroEntity::chase(EntityId targetId) {
    // Set before the change of state, so that the chase state finds its target when it is entered.
    setNextChaseEntityId(targetId);
    changeStateTo(HeroRole::chase);
}

void HeroEntity::leapAtTarget() {
    // Leaving the attack state forgets the target, so that is done first.
    const EntityId targetId = getTargetEntityId();
    stand();
    setTargetEntityId(targetId);
    // The leap of the hero's own mode: a hero of a two-team battle would otherwise be handed a state of the others.
    changeStateTo(HeroRole::leap);
}

void HeroEntity::finishMove() {
    getGameItem()->stopRun();
    stand();
}

// Taking blows and healing

void HeroEntity::onAttack(Hit hit, GameEntity* attacker) {
    if (isOutOfGame() || !attacker || attacker->isOutOfGame()) return;
    // Only a blow that arrives with no damage is a miss. One that buffs bring down to 0 goes on,
    // shows its number and can still set off skills.
    if (hit.damage == 0) return onMiss();

    const EntityId attackerId = attacker->getEntityId();
    int damage = adjustDamage(hit.damage, attackerId);
    // This skill gets the damage by reference and may change it, so it has to play before the
    // number is shown and the health is taken. If it turns 50 into 20, the label shows 20 and 20
    // is lost.
    playPassiveSkill(SkillManager::selectSkill3(m_hero->getSkillArray()), attackerId, damage);

    showLabel(numbers().generateHeroNumber(true, damage));
    showMarks(hit);
    if (hit.critical) attacker->onCritical();
    showHitEffect(hit.effect);

    // False means that the hero is out of the game, from this blow or already before it, and then
    // it does not answer.
    if (!loseHealth(damage)) return;
    if (const SkillInfo* answer = SkillManager::selectSkill2(m_hero->getSkillArray()))
        playPassiveSkill(answer, attackerId);
}

void HeroEntity::onBuffDamage(int amount, EntityId /*sourceId*/) {
    if (isOutOfGame()) return;
    // Buff damage passes through the same protections as a blow but names no attacker. It sets off
    // none of the skills that answer a blow and shows no marks or hit effect.
    const int damage = adjustDamage(amount, kNoEntity);
    showLabel(numbers().generateHeroNumber(true, damage));
    loseHealth(damage);
}

void HeroEntity::onHeal(int amount, GameEntity* healer, bool critical) {
    gainHealth({amount, critical}, healer ? healer->getEntityId() : kNoEntity);
}

void HeroEntity::onBuffRecover(int amount, EntityId /*sourceId*/) {
    gainHealth({amount}, kNoEntity);
}

void HeroEntity::showHitEffect(int effect) {
    // One effect plays at a time: blows that land meanwhile still do their damage but show no
    // effect of their own. The plain and spark ids are not shown on a hero.
    if (m_hitEffect || effect == HitEffect::kPlain || effect == HitEffect::kSpark) return;
    // The next may start as soon as this one has played, not only once it is gone.
    Armature* armature = HitEffectManager::getHitEffect(effect, whileAlive(this, [this] { m_hitEffect = nullptr; }));
    if (!armature) return;
    // The halving comes on top of the effect's own size.
    armature->setScaleX(armature->getScaleX() * kHitEffectScale);
    armature->setScaleY(armature->getScaleY() * kHitEffectScale);
    attachTo(*this, armature, BodyPoint::middle, Depth::kBody);
    m_hitEffect = armature;
}

bool HeroEntity::loseHealth(int damage) {
    // A skill that answered this very blow may have drawn a fatal one.
    if (isOutOfGame()) return false;
    m_hero->reduceHealthPoint(damage);
    reportHealth();
    if (!Util::isFloatZero(m_hero->getCurHealthPoint())) return true;

    // The state changes first, so that the hero is already dying when the team picks a new leader
    // and the controller hears of the death.
    changeState(HeroDieState::sharedInstance());
    if (isLeader()) m_team->reselectMajorHero();
    if (BattleController* controller = getController()) controller->setDeath(*this);
    return false;
}

void HeroEntity::gainHealth(Healing healing, EntityId sourceId) {
    if (isOutOfGame()) return;
    // The label shows the healing as it came. The buffs below change only what is added to the
    // health and reported: if they turn 100 into 50, the label still reads 100.
    showLabel(numbers().generateHeroNumber(false, healing.amount));
    showMarks({.critical = healing.critical});

    int amount = healing.amount;
    getBuffSystem()->calcOnRecoverEffect(amount, sourceId);
    m_hero->addHealthPoint(amount);
    reportHealth();
    if (BattleController* controller = getController()) controller->onHeal(*this, static_cast<float>(amount));
}

void HeroEntity::reportHealth() {
    if (BattleController* controller = getController()) controller->updateBloodInfo(*this, m_hero->getCurHealthPoint());
}

// Buffs

bool HeroEntity::acceptsBuff(const BuffNode& buff) const {
    // The base class takes a refused buff off the view again, so the controller never hears of it.
    return !buff.isKind(BuffNodeXY);
}

void HeroEntity::onBuffAdded(BuffNode* buff) {
    if (BattleController* controller = getController()) controller->addBuff(*this, buff);
}

void HeroEntity::removeBuff(int skillId, int subId) {
    // The controller is told before the base class ends the buff, while it can still be looked up.
    // If none is found, nothing is reported.
    if (BuffNode* buff = getRealBuff(skillId, subId)) buffEnd(buff);
    MovingEntity::removeBuff(skillId, subId);
}

void HeroEntity::buffEnd(BuffNode* buff) {
    if (BattleController* controller = getController()) controller->removeBuff(*this, buff);
}

// Attacks and skills

void HeroEntity::attack() {
    // The skill gets a copy of the count by reference, so whatever it writes there leaves the
    // hero's own count alone. The count rises even when the skill replaces the normal attack: the
    // third attack passes 3 either way.
    int attackNumber = ++m_attackCount;
    SkillInfo* replacement = SkillManager::selectSkill4(m_hero->getSkillArray());
    if (!playPassiveSkill2(replacement, getTargetEntityId(), attackNumber)) MovingEntity::attack();
}

void HeroEntity::playSkill(SkillInfo* skill) {
    playSkillAnimation(*skill);
    SkillManager::playSkill(skill, getEntityId(), getTargetEntityId());
    BattleController* controller = getController();
    if (controller && isAnnounced(*skill)) controller->showSkill(*this, skill->getName());
}

void HeroEntity::playPassiveSkill(const SkillInfo* skill, EntityId targetId) {
    SkillManager::playSkill(skill, getEntityId(), targetId);
}

bool HeroEntity::playPassiveSkill(SkillInfo* skill, EntityId targetId, int& value) {
    // The cooldown starts again only if the skill really played; a missing or declined skill
    // leaves it as it was. The result tells attack() whether the normal attack is still due.
    if (!skill || !SkillManager::playPassiveSkill(skill, getEntityId(), targetId, value)) return false;
    skill->resetCoolDownSecond();
    return true;
}

void HeroEntity::playSetUpSkills() {
    // These skills are cast without a target. Opening skills are included here but not in
    // playHaloSkills, so a mate's death renews the halos without repeating the openings.
    for (const SkillInfo* skill : m_hero->getSkillArray()) {
        if (isHalo(*skill) || skill->getTriggerType() == SkillTrigger::opening)
            SkillManager::playSkill(skill, getEntityId(), kNoEntity);
    }
}

void HeroEntity::playHaloSkills() {
    for (const SkillInfo* skill : m_hero->getSkillArray()) {
        if (isHalo(*skill)) SkillManager::playSkill(skill, getEntityId(), kNoEntity);
    }
}

SkillInfo* HeroEntity::getSkillInfo(int skillId) const {
    // The kind is the id without its last two digits: 2103 / 100 gives 21, so 2101 and 2103 find
    // the same skill.
    const auto isOfKind = [kind = skillId / 100](const SkillInfo* skill) { return skill->getKind() == kind; };
    return firstOf(borrowed(m_hero->getSkillArray()), isOfKind);
}

void HeroEntity::updateSkillCoolDown(float dt, bool critical) {
    m_hero->updateSkillCoolDownSecond(dt, critical);
}

void HeroEntity::onCritical() {
    // No time passes here; the call only tells the model that a critical blow was dealt.
    updateSkillCoolDown(0, true);
}

// Death and revival

void HeroEntity::die() {
    // The hero's own buffs go first, then each of its halos is taken from the living mates. The
    // dead state has to wait for the end of the animation, so the hero stays in the die state
    // until then.
    getBuffSystem()->clear();
    for (const SkillInfo* skill : m_hero->getSkillArray()) {
        if (!isHalo(*skill)) continue;
        for (HeroEntity* mate : getLivingTeam()) mate->removeBuff(skill->getId(), 0);
    }
    getGameItem()->playDieAction(weakCall(this, &HeroEntity::dieCallback));
}

/// The survivors cast their halos again, since one of theirs may have gone with this hero's.
void HeroEntity::dieCallback() {
    changeState(HeroDeadState::sharedInstance());
    for (HeroEntity* mate : getLivingTeam()) mate->playHaloSkills();
}

void HeroEntity::clear() {
    logInfo("HeroEntity begain clear");
    MovingEntity::clear();
}

void HeroEntity::recoverHealth() {
    // The cast drops the fraction: 12.9 adds 12, and a share below 1 adds nothing. No number is
    // floated for this healing.
    m_hero->addHealthPoint(static_cast<int>(m_hero->getRealHealthPoint() * RECOVER_HEALTH_SPEED));
    reportHealth();
}

void HeroEntity::revive() {
    // Left set from its first clearing, the flag would clear the hero again the moment it next falls, before its
    // death has played out.
    setWaitingForClear(false);
    m_hero->setCurHealthPoint(m_hero->getRealHealthPoint());
    reportHealth();
    getGameItem()->setVisible(true);
    getGameItem()->showLandShadow();
    // Standing up comes last, so that the hero leaves the dead state with its health full and its
    // view visible.
    stand();
}

void HeroEntity::reviveEndEvent() {
    // The cast gives null for another kind of controller and for none at all, so the speed-up is
    // given only in a dungeon, and there only between battles.
    if (const auto* dungeon = dynamic_cast<DungeonBattleEntity*>(getController())) {
        if (dungeon->inBattle()) {
            logInfo("IN BATTLE NOT ADD SPEED");
        } else {
            giveSpeedUp(*this);
        }
    }
    // Done in every mode: the death cleared this hero's buffs and took its halos from the mates,
    // so the living team casts its halos and opening skills anew.
    for (HeroEntity* mate : getLivingTeam()) mate->playSetUpSkills();
}
