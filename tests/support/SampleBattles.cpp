#include "support/SampleBattles.h"

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Skill/SkillManager.h"
#include "AI/View/MapItem.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"

namespace {

constexpr int kFirstMonsterModel = 201;
constexpr int kMonsterModelCount = 8;

std::vector<std::string> rockyField() {
    std::vector<std::string> rows(40, std::string(64, '.'));
    for (const auto& [row, column] : {std::pair(22, 18), std::pair(29, 21), std::pair(25, 30), std::pair(33, 14)}) {
        rows[row].replace(column, 2, "##");
        rows[row + 1].replace(column, 2, "##");
    }
    return rows;
}

Stats statsLike(const MonsterInfo& pattern) {
    return {.health = pattern.getHealthPoint(),
            .attack = pattern.getAttackPointMin(),
            .attackSpread = pattern.getAttackPointMax() - pattern.getAttackPointMin(),
            .defence = pattern.getDefencePoint(),
            .hit = pattern.getHitRate(),
            .dodge = pattern.getDodgeRate(),
            .parry = pattern.getParryRate(),
            .critical = pattern.getCriticalRate(),
            .reach = pattern.getAttackDistance(),
            .attackSpeed = pattern.getAttackSpeed(),
            .moveSpeed = pattern.getMoveSpeed(),
            .warningDistance = pattern.getWarningDistance(),
            .occupation = pattern.getOccupationId(),
            .projectile = pattern.isRanged() ? pattern.getAttackEffectId() : 0,
            .skills = pattern.getSkillContent(),
            .hiddenSkill = pattern.getHiddenSkillId()};
}

}  // namespace

/// The sheet has the monsters' health bars.
SampleBattles::SampleBattles() {
    assets::loadSheet("image/ui/battle-0");
}

void SampleBattles::prepareSample(BattleType type, std::uint32_t seed) {
    reseed(seed);
    prepare(type, rockyField());
}

void SampleBattles::prepareOnMap(BattleType type, const std::string& mapName) {
    prepare(type, {"."});
    m_map = make<Map>(mapName, MapFile::load(mapName).value(), m_map->getMapItem());
}

PlayerHero* SampleBattles::recruit(int templateId, int level, const std::vector<int>& skills, int hiddenSkill) {
    const MonsterInfo* pattern = sampleMonster(templateId);
    Stats stats = statsLike(*pattern);
    stats.level = level;
    stats.hiddenSkill = hiddenSkill;
    if (!skills.empty()) stats.skills = skills;
    PlayerHero* hero = heroRecord(stats);
    hero->setModelId(pattern->getModelId());
    hero->setStar(pattern->getStar());
    hero->updateEnhanced();
    return hero;
}

void SampleBattles::addRandomTeam(BattleSide side, Vec2 front, int health) {
    for (int place = 0; place < kTeamSize; ++place) {
        const MonsterInfo* pattern = sampleMonster(kFirstHero + pick(kHeroCount));
        Stats stats = statsLike(*pattern);
        stats.health *= health;
        PlayerHero* record = heroRecord(stats);
        record->setModelId(pattern->getModelId());
        addHero(front + Vec2(0, 60 * place), record, side);
    }
}

void SampleBattles::loadMinionModels() {
    for (const int modelId : {30, 37, 52, 86, 87, 103}) assets::loadModelSpriteFrames(modelId);
}

MonsterInfo* SampleBattles::randomMonster() {
    const int modelId = kFirstMonsterModel + pick(kMonsterModelCount);
    return sampleMonster(modelId * 1000 + 1 + pick(5));
}

MonsterInfo* SampleBattles::sampleMonster(int monsterId) {
    MonsterInfo* monster = MonsterInfo::create(*masterData()->getMonsterInfo(monsterId));
    assets::loadModelSpriteFrames(monster->getModelId());
    return monster;
}

MonsterEntity* SampleBattles::populateDungeon(int dungeonId) {
    MonsterEntity* boss = nullptr;
    for (const DungeonMonsterInfo* placement : masterData()->getDungeonMonsterArray(dungeonId)) {
        EXPECT_TRUE(m_map->isPositionThrough(placement->getPosition()));
        MonsterInfo* record = sampleMonster(placement->getMonsterId());
        record->setDungeonMonsterId(placement->getId());
        record->setGroupId(placement->getGroupId());
        record->setWarningDistance(placement->getWarningArea());
        record->setIsLeader(placement->getLeaderFlag() != 0);
        record->setIsBoss(placement->getIsBoss());
        SkillManager::preloadBossSkillEffect(placement->getId());

        MonsterEntity* monster = addMonster(placement->getPosition(), record);
        m_monsters->addMonsterPartrolGroup(placement);
        m_monsters->addMonsterIdToPartrolGroup(placement, monster->getEntityId());
        if (monster->isBoss()) boss = monster;
    }
    m_monsters->processPartrolGroup();
    loadMinionModels();
    return boss;
}

void SampleBattles::attackNearestMonster() {
    auto& battle = battleAs<BaseBattleEntity>();
    const HeroEntity* leader = battle.getMajorHeroEntity();
    std::vector<MonsterEntity*> monsters = m_monsters->getMonsterEntityArray();
    std::erase_if(monsters, [](const MonsterEntity* monster) { return monster->isOutOfGame(); });
    if (!leader || leader->getLivingTarget() || monsters.empty()) return;
    battle.attackMonster(std::ranges::min(monsters, {}, [&](auto* other) { return leader->distanceTo(*other); }));
}
