/*
 * Turns heroes, monsters and dungeons into three sets of keys and hands them to the
 * `ResourceManager`, which skips what is already present. The add methods only insert, so they can
 * be called in any order and more than once before a fetch.
 */
#include "Manager/Resources/BattleNeeds.h"

#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/DungeonRecords.h"

void BattleNeeds::addHeroes(const std::vector<PlayerHero*>& heroes) {
    for (const PlayerHero* hero : heroes) {
        if (!hero) continue;
        models.insert(hero->getModelId());
        for (int slot = 1; slot <= PlayerHero::kSkillSlots; ++slot) {
            // Slots count from 1, and an id of 0 is an empty slot with nothing to fetch.
            if (const int skillId = hero->getSkillId(slot)) skills.insert(skillId);
        }
    }
}

void BattleNeeds::addMonster(int monsterId) {
    if (const MonsterInfo* monster = masterData()->getMonsterInfo(monsterId)) models.insert(monster->getModelId());
}

void BattleNeeds::addDungeon(int dungeonId) {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(dungeonId);
    // An unknown dungeon adds neither a map nor models.
    if (!dungeon) return;
    maps.insert(dungeon->getMapName());
    for (const DungeonMonsterInfo* placed : masterData()->getDungeonMonsterArray(dungeonId))
        addMonster(placed->getMonsterId());
}

void BattleNeeds::fetch(std::function<void()> onReady, std::function<void()> onFailed) const {
    ResourceManager::sharedInstance()->checkGameResource(models, skills, maps, std::move(onReady), std::move(onFailed));
}

void BattleNeeds::fetchInBackground() const {
    ResourceManager::sharedInstance()->checkGameResourceSecretly(models, skills, maps);
}
