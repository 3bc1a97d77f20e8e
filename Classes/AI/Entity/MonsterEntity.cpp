/*
 * Runs a monster through its battle: a state machine decides what it does, and a BossScript adds
 * the timed skills and voice of bosses. The monster reaches the controller, the heroes and the
 * listener through its team, so without a team it has no opponents and reports to a silent
 * listener. A blow is adjusted, shown and counted, and then either lowers the health here or, for
 * a guild boss, goes to the guild battle's manager, while the health comes back through
 * onSocketAttackCallBack(). Changes of health go on to the blood bar, and an empty one leads from
 * the dying to the dead state.
 */
#include "AI/Entity/MonsterEntity.h"

#include "AI/Boss/BossScript.h"
#include "AI/Buff/BuffSystem.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Effect/BNLGenerator.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Effect/Placement.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/FighterItems.h"
#include "AI/Rules/AttackPriorityManager.h"
#include "AI/Skill/SkillManager.h"
#include "AI/State/MonsterStates.h"
#include "Manager/AudioManager.h"
#include "Manager/Channels/GuildBattleManager.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Util.h"

namespace {

// One timer serves both the sounds of blows taken and those of attacks made, so either kind
// silences the other for this half second.
constexpr float kSoundCoolDown = 0.5f;
/// How far beyond the window's left and bottom edges a monster still counts as on the screen.
constexpr float kScreenMargin = 100;

/// The dungeon monsters that have a death line without being bosses.
constexpr int kMinionsWithLastWords[] = {1015, 1219};

// The random interval spreads the checks of many monsters over different frames.
float secondsToNextVisibleCheck() {
    return Util::rand(0.3f, 0.6f);
}

bool inDungeon() {
    return currentBattleType() == BattleType::dungeon;
}

}  // namespace

MonsterEntity* MonsterEntity::createWithData(MonsterInfo* info, MonsterItem* item) {
    return make<MonsterEntity>(info, item);
}

MonsterEntity::MonsterEntity(MonsterInfo* info, MonsterItem* item)
    : MovingEntity(EntityType::monster, item), m_info(info),
      m_machine(StateMachine<MonsterEntity>::createWithData(this, MonsterInitialState::sharedInstance(),
                                                            MonsterGlobalState::sharedInstance())),
      m_script(std::make_unique<BossScript>(*this)), m_visibleCheckSecond(secondsToNextVisibleCheck()) {
    item->setMonsterEntity(this);
    initFighter(info->getScale());
    resetBossSkillFlag();
    // The battle type decides which script data is set up, so at most one of these two calls runs;
    // a boss in any other battle gets neither.
    if (isDungeonBoss()) initBossData();
    if (isGuildBoss()) initGuildBossData();
}

MonsterEntity::~MonsterEntity() {
    logInfo("MonsterEntity::~MonsterEntity(): {}", getEntityId());
}

MonsterItem* MonsterEntity::getMonsterItem() const {
    return static_cast<MonsterItem*>(getGameItem());
}

BattleNumericalModel* MonsterEntity::getBattleNumericalModel() const {
    return m_info;
}

float MonsterEntity::getAttackDistance() const {
    return m_info->getRealAttackDistance();
}

bool MonsterEntity::isAttackRemote() const {
    return m_info->isRanged();
}

bool MonsterEntity::isMelee() const {
    return m_info->getAttackDistanceType() == AttackDistanceType::melee;
}

int MonsterEntity::getAttackEffectId() const {
    return m_info->getAttackEffectId();
}

bool MonsterEntity::isBoss() const {
    return m_info->getIsBoss();
}

bool MonsterEntity::isDungeonBoss() const {
    return isBoss() && inDungeon();
}

bool MonsterEntity::isGuildBoss() const {
    return isBoss() && currentBattleType() == BattleType::guildBoss;
}

void MonsterEntity::updateGame(float dt) {
    // A monster out of the game loses its buffs, so none can tick on it, but the rest of the frame
    // still runs: the state machine has to go on for a death to reach its end.
    if (isOutOfGame()) {
        getBuffSystem()->clear();
    } else {
        getBuffSystem()->update(dt);
    }
    countDownAttackTimers(dt);
    m_machine->updateGame(dt);
    m_attackSoundCoolDown -= dt;
    m_script->getVoice().update(dt);
    updateBossScript(dt);
}

void MonsterEntity::updateBossScript(float dt) {
    // This test is wider than isDungeonBoss(): one dungeon monster has its script run by its id,
    // whether or not its record marks it as a boss.
    if (inDungeon() && (isBoss() || m_info->getDungeonMonsterId() == kYSLMDungeonMonsterId)) {
        updateBossData(dt);
        processBossSound(dt);
    } else if (isGuildBoss()) {
        updateGuildBossData(dt);
        processGuildBossSound(dt);
    }
}

// Team

void MonsterEntity::setMonsterTeamEntity(MonsterTeamEntity* team) {
    m_team = team;
}

BattleController* MonsterEntity::getController() const {
    return getBaseBattleEntity();
}

BaseBattleEntity* MonsterEntity::getBaseBattleEntity() const {
    return m_team ? m_team->getBaseBattleEntity() : nullptr;
}

BattleListener& MonsterEntity::getListener() const {
    const BattleController* controller = getController();
    // The silent listener stands in until the monster has a team with a controller, so callers can
    // report without testing for null.
    return controller ? controller->getListener() : BattleListener::silent();
}

std::vector<GameEntity*> MonsterEntity::getAllies() const {
    if (!m_team) return {};
    const std::vector<MonsterEntity*> monsters = m_team->getMonsterEntityArray();
    return {monsters.begin(), monsters.end()};
}

std::vector<GameEntity*> MonsterEntity::getOpponents() const {
    const BaseBattleEntity* controller = getBaseBattleEntity();
    if (!controller) return {};
    // Heroes out of the game are included here; getLivingHeroes() leaves them out and is the one
    // used to pick a target.
    const std::vector<HeroEntity*> heroes = controller->getHeroTeamEntity()->getAllHeroEntityArray();
    return {heroes.begin(), heroes.end()};
}

std::vector<HeroEntity*> MonsterEntity::getLivingHeroes() const {
    const BaseBattleEntity* controller = getBaseBattleEntity();
    return controller ? controller->getHeroTeamEntity()->getLivingHeroes() : std::vector<HeroEntity*>();
}

// States

bool MonsterEntity::isDying() const {
    return isInState(MonsterDieState::sharedInstance());
}

bool MonsterEntity::isDead() const {
    return isInState(MonsterDeadState::sharedInstance());
}

bool MonsterEntity::isIdle() const {
    return isInState(MonsterStandState::sharedInstance()) || isInState(MonsterPatrolState::sharedInstance()) ||
           isInState(MonsterFollowState::sharedInstance());
}

bool MonsterEntity::isFighting() const {
    return isInState(MonsterAttackState::sharedInstance()) || isInState(MonsterChaseState::sharedInstance());
}

void MonsterEntity::chase(EntityId targetId) {
    // The target is set before the state changes, so the chase state has it from its first moment.
    setNextChaseEntityId(targetId);
    changeState(MonsterChaseState::sharedInstance());
}

void MonsterEntity::stand() {
    changeState(MonsterStandState::sharedInstance());
}

// Taking blows

void MonsterEntity::onAttack(Hit hit, GameEntity* attacker) {
    // A blow counts only while both sides are in the game, so one that lands after its attacker
    // has fallen does nothing. The null test must stay first, as the attacker is dereferenced from
    // here on.
    if (isOutOfGame() || !attacker || attacker->isOutOfGame()) return;
    // Only a blow that arrives with zero damage is a miss. One that adjustDamage() brings down to
    // zero is still shown as a hit.
    if (hit.damage == 0) return onMiss();

    // From here on the label, the statistics and the health all use the same adjusted number.
    hit.damage = adjustDamage(hit.damage, attacker->getEntityId());
    showHit(hit, *attacker);
    countDamage(hit.damage, *attacker);
    // The health of a guild boss is not lowered here, so this blow cannot kill it: the damage is
    // handed in as points, and onSocketAttackCallBack() brings the resulting health.
    if (isGuildBoss()) {
        turnOnIfOutranking(*attacker);
        GuildBattleManager::sharedInstance()->addDamagePoint(hit.damage);
    } else {
        takeDamage(hit.damage, *attacker);
    }
}

void MonsterEntity::showHit(const Hit& hit, GameEntity& attacker) {
    showLabel(numbers().generateMonsterNumber(true, hit.skillStyle, hit.damage));
    showMarks(hit);
    if (hit.critical) attacker.onCritical();
    if (Armature* armature = HitEffectManager::getHitEffect(hit.effect)) {
        // The counter scale comes on top of the effect's own size.
        const float counterScale = getGameItem()->getCounterScale();
        armature->setScaleX(armature->getScaleX() * counterScale);
        armature->setScaleY(armature->getScaleY() * counterScale);
        attachTo(*this, armature, BodyPoint::middle, Depth::kBody);
    }
    playOnAttackSound(hit.effect);
}

void MonsterEntity::playOnAttackSound(int hitEffect) {
    if (m_attackSoundCoolDown > 0) return;
    if (const std::optional<std::string> sound = AudioManager::getHitEffect(hitEffect)) {
        // The timer starts only when a sound is found, so a silent effect does not mute the next
        // blow.
        m_attackSoundCoolDown = kSoundCoolDown;
        AudioManager::playEffect(*sound);
    }
}

void MonsterEntity::playAttackSound() {
    const std::vector<std::string>& sounds = getGameItem()->getModelInfo()->getAttackSoundArray();
    if (m_attackSoundCoolDown > 0 || sounds.empty()) return;
    m_attackSoundCoolDown = kSoundCoolDown;
    AudioManager::playEffect(sounds[Util::rand(0, static_cast<int>(sounds.size()))]);
}

void MonsterEntity::countDamage(int damage, GameEntity& attacker) {
    const HeroEntity* hero = attacker.asHero();
    const bool isCounted = isDungeonBoss() || isGuildBoss() || currentBattleType() == BattleType::statistics;
    // The whole damage counts, even beyond the health that is left: a blow of 500 on a boss with
    // 200 left adds 500 for the hero. Blows by others than heroes are not counted.
    if (hero && isCounted) getListener().addBattleCount(hero->getPlayerHero()->getId(), damage);
}

void MonsterEntity::takeDamage(int damage, GameEntity& attacker) {
    m_info->reduceHealthPoint(damage);
    updateBloodBar();
    // Asked before the state changes below, because a monster that chases or dies is no longer
    // idle. So even a blow that kills an unsuspecting monster wakes its group.
    if (isIdle()) alarmGroup(attacker.getEntityId());

    if (hasHealth()) {
        turnOnIfOutranking(attacker);
    } else {
        // Reported before the state change, so the log line in reportKillBy() names the state in
        // which the monster was struck down.
        if (attacker.asHero()) reportKillBy(attacker);
        changeState(MonsterDieState::sharedInstance());
    }
    if (isDungeonBoss()) updateBossBar();
}

void MonsterEntity::reportKillBy(const GameEntity& killer) {
    if (BaseBattleEntity* controller = getBaseBattleEntity())
        controller->killMonster(killer.getEntityId(), getEntityId());
    logInfo("Monster Entity Id: {}, State: {}", getEntityId(), m_machine->getCurrentState()->getStateName());
}

bool MonsterEntity::hasHealth() const {
    // Health is a float, so it is tested against zero by the helper and not by an exact
    // comparison.
    return !Util::isFloatZero(m_info->getCurHealthPoint());
}

bool MonsterEntity::prefersAsTarget(GameEntity& fighter) const {
    // The current target goes first and the fighter second; the answer is true when the second
    // ranks higher. Swapping them would make the monster turn to weaker targets.
    const bool outranks = AttackPriorityManager::compareAttackPriority(getTargetEntity(), &fighter);
    if (outranks) logInfo("Change Target");
    return outranks;
}

void MonsterEntity::turnOnIfOutranking(GameEntity& attacker) {
    if (prefersAsTarget(attacker)) chase(attacker.getEntityId());
}

void MonsterEntity::onVertigo(GameEntity* source) {
    // Only the target changes here. Calling chase() as turnOnIfOutranking() does would also pull
    // the monster out of its present state.
    if (source && prefersAsTarget(*source)) setTargetEntityId(source->getEntityId());
}

// Unlike a blow in onAttack(), this damage is not adjusted, adds nothing to a hero's statistics
// and does not make the monster turn on its source.
void MonsterEntity::onBuffDamage(int amount, EntityId /*sourceId*/) {
    if (isOutOfGame()) return;
    getBuffSystem()->calcOnAttackEffect(amount, kNoEntity);
    showLabel(numbers().generateMonsterNumber(true, true, amount));
    m_info->reduceHealthPoint(amount);
    updateBloodBar();
}

void MonsterEntity::onBuffRecover(int amount, EntityId /*sourceId*/) {
    if (isOutOfGame()) return;
    getBuffSystem()->calcOnRecoverEffect(amount, kNoEntity);
    regainHealth(amount);
}

void MonsterEntity::regainHealth(int amount) {
    m_info->addHealthPoint(amount);
    updateBloodBar();
}

void MonsterEntity::onSocketAttackCallBack(int health) {
    // The server sends the health that remains, not the damage. A negative value is raised to 0,
    // so -5 is stored as an empty health that hasHealth() recognises.
    m_info->setCurHealthPoint(static_cast<float>(std::max(health, 0)));
    updateBloodBar();
    // A second zero from the server would play the death again.
    if (!hasHealth() && !isOutOfGame()) changeState(MonsterDieState::sharedInstance());
    if (isBoss()) updateBossBar();
}

void MonsterEntity::updateBloodBar() {
    getGameItem()->changeHpTo(m_info->getCurHealthPoint());
}

void MonsterEntity::updateBossBar() {
    // The last value is sent before the bar is hidden, so the listener also learns of the zero.
    getListener().updateBossBloodInfo(m_info->getCurHealthPoint());
    if (!hasHealth()) getListener().hideBossBloodBar();
}

// Acting

void MonsterEntity::playSkill(SkillInfo* skill, EntityId targetId) {
    logInfo("Boss {} 释放技能: {}, {}, 动作id:{}", getEntityId(), skill->getId(), skill->getName(),
            skill->getActionNum());
    playSkillAnimation(*skill);
    // kNoEntity means that the caller names no target, and the skill then goes to the monster's
    // current one.
    SkillManager::playSkill(skill, getEntityId(), targetId != kNoEntity ? targetId : getTargetEntityId());
}

void MonsterEntity::die() {
    // Death takes two states: the monster stays in the dying one while the animation plays, and
    // dieCallback() then moves it to the dead one.
    getGameItem()->playDieAction(weakCall(this, &MonsterEntity::dieCallback));
    playDeathSound();
}

// The script can name a target through the reference. playSkill() takes both results and falls
// back to the current target for kNoEntity.
SkillInfo* MonsterEntity::calcBossSkill(EntityId& targetId) {
    return m_script->calcBossSkill(targetId);
}

SkillInfo* MonsterEntity::calcGuildBossSkill(EntityId& targetId) {
    return m_script->calcGuildBossSkill(targetId);
}

float MonsterEntity::getBossKBStartTime() const {
    return m_script->getBossKBStartTime();
}

float MonsterEntity::getGuildBossKBStartTime() const {
    return m_script->getGuildBossKBStartTime();
}

float MonsterEntity::getBossKBLastTime() const {
    return m_script->getBossKBLastTime();
}

void MonsterEntity::resetBossSkillFlag() {
    m_script->resetBossSkillFlag();
}

void MonsterEntity::initBossData() {
    m_script->initBossData();
}

void MonsterEntity::initGuildBossData() {
    m_script->initGuildBossData();
}

void MonsterEntity::resetHKSkillValue() {
    m_script->resetHKSkillValue();
}

void MonsterEntity::resetHYZWSkillValue() {
    m_script->resetHYZWSkillValue();
}

void MonsterEntity::updateBossData(float dt) {
    m_script->updateBossData(dt);
}

void MonsterEntity::updateGuildBossData(float dt) {
    m_script->updateGuildBossData(dt);
}

void MonsterEntity::processBossSound(float dt) {
    m_script->processBossSound(dt);
}

void MonsterEntity::processGuildBossSound(float dt) {
    m_script->processGuildBossSound(dt);
}

void MonsterEntity::playBossSound(const char* key) {
    m_script->getVoice().playBossSound(key);
}

void MonsterEntity::dieCallback() {
    changeState(MonsterDeadState::sharedInstance());
}

void MonsterEntity::playDeathSound() {
    // The listed minions have their line only in a dungeon. A boss outside dungeon and guild boss
    // battles falls through to the ordinary sounds of its model.
    const bool hasLastWords = isBoss() || std::ranges::count(kMinionsWithLastWords, m_info->getDungeonMonsterId()) > 0;
    if (inDungeon() && hasLastWords) {
        m_script->playBossDieSound();
    } else if (isGuildBoss()) {
        m_script->playGuildBossDieSound();
    } else {
        playDieSound();
    }
}

// The sound timer is not asked here, so a death is heard even right after the sound of the blow.
void MonsterEntity::playDieSound() {
    const std::vector<std::string>& sounds = getGameItem()->getModelInfo()->getDieSoundArray();
    if (!sounds.empty()) AudioManager::playEffect(sounds[Util::rand(0, static_cast<int>(sounds.size()))]);
}

// Lying in wait

bool MonsterEntity::isVisible() const {
    return getGameItem()->isVisible();
}

void MonsterEntity::setVisible(bool visible) {
    getGameItem()->setVisible(visible);
}

void MonsterEntity::checkVisible(float dt) {
    m_visibleCheckSecond -= dt;
    if (m_visibleCheckSecond > 0) return;
    m_visibleCheckSecond = secondsToNextVisibleCheck();

    const Size window = Director::shared().getWinSize();
    // The rectangle starts at -100 and is 100 wider than the window, so its right edge is the
    // window's own: for a width of 960 it spans -100 to 960. The height works the same way.
    const Rect screen(-kScreenMargin, -kScreenMargin, window.width + kScreenMargin, window.height + kScreenMargin);
    const Node* mapView = getGameItem()->getParent();
    // The position is relative to the map view and must be converted before it is compared with
    // the window. A monster whose item has no parent is hidden.
    setVisible(mapView && screen.contains(mapView->toWorldSpace(getPosition())));
}

void MonsterEntity::checkWarningDistance() {
    const HeroEntity* hero = AttackPriorityManager::selectTargetHero(this, getLivingHeroes());
    if (!hero) return;
    chase(hero->getEntityId());
    // The group is sent after the same hero, not after one that each member picks.
    alarmGroup(hero->getEntityId());
}

void MonsterEntity::alarmGroup(EntityId heroId) {
    // Only dungeon monsters warn each other; in other battles this does nothing, so callers need
    // not check the battle type.
    if (m_team && inDungeon()) m_team->processMonsterGroupAttack(m_info->getGroupId(), heroId);
}

// Bosses

void MonsterEntity::setInBattle(bool inBattle) {
    const bool wasInBattle = std::exchange(m_inBattle, inBattle);
    // The script's clock is reset for any monster that leaves battle; what follows the next line
    // concerns dungeon and guild bosses only.
    if (!inBattle) m_script->resetClock();
    if (!isDungeonBoss() && !isGuildBoss()) return;

    if (!inBattle) {
        getListener().hideBossBloodBar();
        // Leaving the fight discards the damage counted against a dungeon boss, while the count of
        // a guild boss is kept.
        if (isDungeonBoss()) getListener().clearBattleCount();
        // A boss does not carry its buffs from one fight into the next.
        getBuffSystem()->clear();
    } else if (!wasInBattle) {
        // Reached only on the change from out of battle to in battle, so repeated calls with true
        // do not show the bar again.
        const float enrageStart =
            isDungeonBoss() ? m_script->getBossKBStartTime() : m_script->getGuildBossKBStartTime();
        getListener().showBossBloodBar(m_info->getCurHealthPoint(), enrageStart, m_script->getBossKBLastTime());
    }
}
