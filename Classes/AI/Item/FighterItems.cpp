/*
 * Builds fighter views from their records. The link to the entity is weak and comes in a separate
 * call, so a new view has none yet.
 */
#include "AI/Item/FighterItems.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"

HeroItem* HeroItem::create(int modelId) {
    return make<HeroItem>(modelId);
}

HeroItem* HeroItem::createFor(const PlayerHero& hero) {
    HeroItem* item = create(hero.getModelId());
    item->setVisible(false);
    // Records hold the scale in percent: 80 becomes 0.8.
    item->setScale(hero.getScale() / 100.0f);
    item->setAnchorPoint(Anchor::bottom);
    item->initLandShadow(EntityType::hero, hero.getOccupationId());
    return item;
}

void HeroItem::setHeroEntity(HeroEntity* hero) {
    m_heroEntity = hero;
}

MonsterItem* MonsterItem::create(int modelId) {
    return make<MonsterItem>(modelId);
}

MonsterItem* MonsterItem::createFor(const MonsterInfo& monster, Vec2 position) {
    MonsterItem* item = create(monster.getModelId());
    item->initBloodBar(BLOOD_BAR_TYPE::smallRed, monster.getRealHealthPoint(), monster.getCurHealthPoint(), 0);
    item->initLandShadow(EntityType::monster, monster.getOccupationId());
    item->setScale(monster.getScale() / 100.0f);
    item->setAnchorPoint(Anchor::bottom);
    item->setPosition(position);
    return item;
}

MonsterItem::~MonsterItem() {
    logInfo("MonsterItem::~MonsterItem(): {}", m_monsterId);
}

void MonsterItem::setMonsterEntity(MonsterEntity* monster) {
    m_monsterEntity = monster;
    // The id is copied for the destructor's log line, because the weakly held entity may be gone
    // by then. The monster must not be null.
    m_monsterId = monster->getEntityId();
}

Rect MonsterItem::getLocalBounds() const {
    // A radius of 30 and a height of 100 give a box from x -30 to 30, and from the feet at y 0 up
    // to 100.
    const int radius = getModelInfo()->getModelRadius();
    return {-radius, 0, 2 * radius, getModelInfo()->getModelHeight()};
}
