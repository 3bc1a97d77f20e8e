// The sample dungeons, fought as a player would who taps one monster after the other.

#include "AI/Boss/BossRoutines.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Skill/SkillManager.h"
#include "Manager/Assets.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "SkillFixture.h"
#include "Widget/MapItem.h"

using namespace testing;

namespace {

class SampleDungeons : public SkillFixture, public WithParamInterface<int> {
protected:
    /// A hero without equipment, with the skills that it is recruited with.
    void addSampleHero(int monsterId, int level, Vec2 position) {
        const MonsterInfo* pattern = masterData()->getMonsterInfo(monsterId);
        PlayerHero* hero = heroRecord({.health = pattern->getHealthPoint(),
                                       .attack = pattern->getAttackPointMin(),
                                       .attackSpread = pattern->getAttackPointMax() - pattern->getAttackPointMin(),
                                       .defence = pattern->getDefencePoint(),
                                       .level = level,
                                       .hit = pattern->getHitRate(),
                                       .reach = pattern->getAttackDistance(),
                                       .attackSpeed = pattern->getAttackSpeed(),
                                       .warningDistance = pattern->getWarningDistance(),
                                       .occupation = pattern->getOccupationId(),
                                       .projectile = pattern->isRanged() ? pattern->getAttackEffectId() : 0,
                                       .skills = pattern->getSkillContent()});
        hero->setStar(pattern->getStar());
        hero->updateEnhanced();
        addHero(position, hero);
    }

    MonsterEntity* place(const DungeonMonsterInfo& placement) {
        MonsterInfo* monster = MonsterInfo::create(*masterData()->getMonsterInfo(placement.getMonsterId()));
        monster->setDungeonMonsterId(placement.getId());
        monster->setGroupId(placement.getGroupId());
        monster->setWarningDistance(placement.getWarningArea());
        monster->setIsBoss(placement.getIsBoss());
        assets::loadModelSpriteFrames(monster->getModelId());
        SkillManager::preloadBossSkillEffect(placement.getId());
        EXPECT_TRUE(m_map->isPositionThrough(placement.getPosition()));
        return addMonster(placement.getPosition(), monster);
    }

    void attackNearestMonster() {
        auto& battle = battleAs<BaseBattleEntity>();
        const HeroEntity* leader = battle.getMajorHeroEntity();
        std::vector<MonsterEntity*> monsters = m_monsters->getMonsterEntityArray();
        std::erase_if(monsters, [](const MonsterEntity* monster) { return monster->isOutOfGame(); });
        if (!leader || leader->getLivingTarget() || monsters.empty()) return;
        battle.attackMonster(std::ranges::min(monsters, {}, [&](auto* other) { return leader->distanceTo(*other); }));
    }
};

TEST_P(SampleDungeons, AreWonByAPlainTeamOfTheirLevel) {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(GetParam());
    ASSERT_TRUE(dungeon);
    prepare(BattleType::dungeon);
    m_map = Map::createWithData(dungeon->getMapName(), dungeon->getInitPosition());
    m_screen->addChild(m_map->getMapItem());
    for (const int minionModel : {86, 87, 103}) assets::loadModelSpriteFrames(minionModel);
    for (const int heroId : {136, 138, 139, 140})
        addSampleHero(heroId, dungeon->getOpenLevel(), dungeon->getInitPosition());
    MonsterEntity* boss = nullptr;
    for (const DungeonMonsterInfo* placement : masterData()->getDungeonMonsterArray(dungeon->getId())) {
        if (MonsterEntity* monster = place(*placement); monster->isBoss()) boss = monster;
    }
    ASSERT_TRUE(boss && findDungeonBossPlan(boss->getMonsterInfo()->getDungeonMonsterId()));

    start();
    BattleResult result = BattleResult::running;
    while (result == BattleResult::running && m_time < 240) {
        attackNearestMonster();
        result = run(1);
    }
    EXPECT_EQ(result, BattleResult::won);
    EXPECT_THAT(missingEffects(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, SampleDungeons, Range(1, 36));

}  // namespace
