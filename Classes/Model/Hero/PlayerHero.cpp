/*
 * Builds heroes from a template, from a read record or as a clone, and keeps their battle state. A
 * template hero shares its skills with the cache, while reading and cloning go through
 * `initSkills`, which makes copies. `updateEnhanced` runs the attribute formula and spreads its
 * result over the `Enhanced` and `Real` layers; the battle power is calculated only after that.
 * The formation checks look for the hero's id in the player's records.
 */
#include "Model/Hero/PlayerHero.h"

#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/HeroFormula.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Manor/FortRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Util.h"

namespace {

constexpr int kFullScale = 100;
constexpr int kUnknownRace = 7;
constexpr int kUnknownOccupation = 6;

bool isReadiedByCritical(int kind) {
    constexpr int kPhantomRaid = 93;
    constexpr int kLavaBurst = 137;
    return kind == kPhantomRaid || kind == kLavaBurst;
}

/// Null for an id that the master data lacks.
SkillInfo* copyOfSkill(int id) {
    // Each hero needs a copy because the cooldown is kept in the skill itself; heroes sharing one
    // record would share its cooldown.
    const SkillInfo* cached = CacheManager::sharedInstance()->getSkillInfo(id);
    return cached ? SkillInfo::create(*cached) : nullptr;
}

bool contains(const std::vector<int>& heroIds, int id) {
    return std::ranges::find(heroIds, id) != heroIds.end();
}

bool isInCampaignTeam(int heroId) {
    const PlayerTeamCompaign* teams = DataManager::sharedInstance()->getPlayerTeamCompaign();
    return teams && (contains(teams->getFormation1(), heroId) || contains(teams->getFormation2(), heroId) ||
                     contains(teams->getFormation3(), heroId));
}

bool isExploring(int heroId) {
    return std::ranges::any_of(DataManager::sharedInstance()->getPlayerExplorationArray(), [&](const auto* trip) {
        // Only a trip under way binds the hero; one in any other status leaves it free.
        return trip->getStatus() == PlayerExploration::underWay && contains(trip->getFormation(), heroId);
    });
}

}  // namespace

PlayerHero::PlayerHero() {
    m_Scale = kFullScale;
    m_RaceId = kUnknownRace;
    m_OccupationId = kUnknownOccupation;
}

// Gives null for a null template.
PlayerHero* PlayerHero::create(const MonsterInfo* monster) {
    PlayerHero* hero = create();
    return hero->initWithMonsterInfo(monster) ? hero : nullptr;
}

bool PlayerHero::initWithMonsterInfo(const MonsterInfo* monster) {
    if (!monster) return false;
    m_Id = monster->getId();
    m_ModelId = monster->getModelId();
    m_Scale = monster->getScale();
    m_Name = monster->getName();
    m_RaceId = monster->getRaceId();
    m_OccupationId = monster->getOccupationId();
    m_Star = monster->getStar();
    m_AttackDistanceType = monster->getAttackDistanceType();
    m_AttackEffectId = monster->getAttackEffectId();
    m_skills = monster->getSkillArray();
    m_hiddenSkill = CacheManager::sharedInstance()->getSkillInfo(monster->getHiddenSkillId());

    copyBaseLayer(*monster);
    resetLayers();
    m_RealWarningDistance = static_cast<float>(m_WarningDistance);
    return true;
}

PlayerHero* PlayerHero::clone() const {
    PlayerHero* copy = make<PlayerHero>(*this);
    copy->clearAttributes();
    // The level comes along with the base layer: a castellan cloned for the team campaign would otherwise strike
    // through defence as a hero of level 0.
    copy->copyBaseLayer(*this);
    // The remembered power is not carried over; it stays 0 until `calcBattlePower` runs on the
    // copy.
    copy->m_battlePower = 0;
    // The copied vector still points to the original's skills. `initSkills` only appends, so
    // without this the clone would hold each skill twice and share half of them.
    copy->m_skills.clear();
    // `initSkills` replaces the hidden skill only when its id is known, so a shared one could
    // otherwise remain.
    copy->m_hiddenSkill.reset();
    copy->initSkills();
    return copy;
}

void PlayerHero::finishReading(const RecordSource& source) {
    BattleNumericalModel::finishReading(source);
    // Must follow the reading of the fields, since the skills are found by the ids in them.
    initSkills();
}

int PlayerHero::getEquipmentId(int slot) const {
    return inSlot(slot, {m_WeaponId, m_OffHandId, m_HeadId, m_ShoulderId, m_ChestId, m_LegId, m_FeetId, m_JewelryId});
}

std::vector<PlayerEquipment*> PlayerHero::getWornEquipment() const {
    std::vector<PlayerEquipment*> pieces;
    for (int slot = 1; slot <= EquipmentSlot::kCount; ++slot) {
        const int id = getEquipmentId(slot);
        if (id == 0) continue;
        if (PlayerEquipment* piece = DataManager::sharedInstance()->getPlayerEquipmentById(id)) pieces.push_back(piece);
    }
    return pieces;
}

int PlayerHero::getSkillId(int slot) const {
    return inSlot(slot, {m_SkillId1, m_SkillId2, m_SkillId3, m_SkillId4});
}

void PlayerHero::initSkills() {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        // An unknown id leaves no gap, so an index is not a slot number: if only slots 1 and 3
        // name known skills, the skill of slot 3 is at index 1.
        if (SkillInfo* skill = copyOfSkill(getSkillId(slot))) m_skills.emplace_back(skill);
    }
    if (SkillInfo* skill = copyOfSkill(m_HiddenSkillId)) m_hiddenSkill = skill;
}

void PlayerHero::updateSkillCoolDownSecond(float dt, bool critical) {
    for (SkillInfo* skill : m_skills) {
        if (critical && isReadiedByCritical(skill->getKind())) skill->setNextCoolDownSecond(0);
        skill->updateCoolDownSecond(dt);
    }
    // The hidden skill only lets time pass; a critical blow never readies it, whatever its kind.
    if (m_hiddenSkill) m_hiddenSkill->updateCoolDownSecond(dt);
}

bool PlayerHero::canUseLeapSkill(float distance) {
    SkillInfo* leap = m_hiddenSkill;
    if (!leap || leap->getTriggerType() != SkillTrigger::leap || !leap->isReady()) return false;
    if (leap->getSkillValue().empty()) return false;
    const float reach = static_cast<float>(leap->getSkillValue().front());
    // The reach must exceed the distance: a value of 200 allows a leap at 199 but not at 200.
    if (reach <= distance) return false;
    leap->resetCoolDownSecond();
    return true;
}

void PlayerHero::updateEnhanced() {
    const HeroAttributes attributes = calcHeroAttributes(*this);
    m_EnhancedAttackPointMin = attributes.attackMin;
    m_EnhancedAttackPointMax = attributes.attackMax;
    setRealAttackPointMin(attributes.attackMin);
    setRealAttackPointMax(attributes.attackMax);
    m_RealDefencePoint = m_EnhancedDefencePoint = attributes.defence;
    // Current health is overwritten too, so a wounded hero is healed by any call.
    m_CurHealthPoint = m_RealHealthPoint = m_EnhancedHealthPoint = attributes.health;
    m_RealHitRate = m_EnhancedHitRate = attributes.hit;
    m_RealParryRate = m_EnhancedParryRate = attributes.parry;
    m_RealDodgeRate = m_EnhancedDodgeRate = attributes.dodge;
    m_RealCriticalRate = m_EnhancedCriticalRate = attributes.critical;
    m_RealAttackSpeed = m_EnhancedAttackSpeed = attributes.attackSpeed;
    // Move speed has no bonuses and comes straight from the base value.
    m_RealMoveSpeed = m_EnhancedMoveSpeed = static_cast<float>(m_MoveSpeed);
    // The hidden skill is left out and keeps its cooldown.
    for (SkillInfo* skill : m_skills) skill->setNextCoolDownSecond(0);
}

// Not a mere query: through `updateEnhanced` it heals the hero and clears cooldowns, so a call
// during a fight changes that fight.
int PlayerHero::getBattleCount() {
    updateEnhanced();
    return BattleNumericalManager::calcBattlePower(this);
}

int PlayerHero::calcBattlePower() {
    m_battlePower = getBattleCount();
    return m_battlePower;
}

int PlayerHero::getEquipmentCount() const {
    double score = 0;
    for (const PlayerEquipment* piece : getWornEquipment()) score += piece->getJudge();
    // Divides by all slots, not by the pieces worn: four pieces scoring 80 give 320 / 8 = 40.
    return static_cast<int>(std::floor(score / EquipmentSlot::kCount));
}

int PlayerHero::getAttackPoint() const {
    // Integer division drops the half: bounds of 11 and 14 give 12.
    return (m_AttackPointMin + m_AttackPointMax) / 2;
}

int PlayerHero::getBattleOrder() const {
    switch (m_OccupationId) {
    case Occupation::warrior: return 1;
    case Occupation::hunter: return 2;
    case Occupation::mage: return 3;
    case Occupation::priest: return 4;
    default: return 5;
    }
}

bool PlayerHero::isBattle() const {
    // Without a player record no hero counts as being in the formation.
    PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    return player && contains(player->getFightFormation(), m_Id);
}

bool PlayerHero::isOnBattle() const {
    return isBattle() || isInCampaignTeam(m_Id) || isExploring(m_Id);
}

std::string PlayerHero::getOccupationStr() const {
    return Util::getOccupationStr(m_OccupationId);
}

std::string PlayerHero::getRaceStr() const {
    return Util::getRaceStr(m_RaceId);
}

std::string PlayerHero::getAttackStr() const {
    return Util::getAttackStr(m_OccupationId);
}

void PlayerHero::dump() const {
    BattleNumericalModel::dumpOwnFields();
    int level = m_Level;
    std::vector<Field> fields = ownFields();
    const auto star = std::ranges::find(fields, std::string_view("Star"),
                                        [](const Field& field) { return std::string_view(field.declaration().name); });
    // The level is not among this class's own fields, so it is inserted right after the star, or
    // at the end if no field has that name.
    fields.emplace(star == fields.end() ? star : star + 1, FieldDeclaration{"Level", kNoKey}, level);
    dumpBlock(kClassName, fields);
}
