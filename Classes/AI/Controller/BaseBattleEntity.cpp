/*
 * Joins a hero team, a monster team and an optional building into one battle, and turns the
 * player's taps into orders. The constructor puts the fighters on the controller's alive list;
 * from then on the controller steps them through updateFighters and drops them through
 * removeFromTeam. A tap goes from touchAtPoint through findMonsterAt to either an attack or a
 * walk. The derived modes decide when the battle ends and whom to bring to rest.
 */
#include "AI/Controller/BaseBattleEntity.h"

#include "AI/Effect/Art.h"
#include "AI/Effect/Placement.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/GameItem.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/View/MapItem.h"

namespace {

void restoreBody(BaseItem& view) {
    for (const int tag : {SKILL_SPRITE_3_TAG, SKILL_SPRITE_33_TAG, SKILL_SPRITE_131_TAG}) {
        if (!view.getChildByTag(tag)) continue;
        view.removeChildByTag(tag);
        view.setSpriteVisable(true);
    }
}

}  // namespace

BaseBattleEntity::BaseBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters,
                                   AncientEntity* building, Relays relays)
    : BattleController(map, relays), m_heroes(heroes), m_monsters(monsters), m_building(building) {
    if (building) {
        building->setBaseBattleEntity(this);
        addToAliveList(building);
    }
    enlist(*heroes);
    monsters->setBaseBattleEntity(this);
    for (MonsterEntity* monster : monsters->getMonsterEntityArray()) addToAliveList(monster);
}

BaseBattleEntity::~BaseBattleEntity() = default;

void BaseBattleEntity::setMap(Map* map) {
    replaceMap(map);
}

HeroEntity* BaseBattleEntity::getMajorHeroEntity() const {
    return m_heroes->getMajorHeroEntity();
}

std::vector<GameEntity*> BaseBattleEntity::getOpponentsOf(const HeroEntity& /*hero*/) const {
    const std::vector<MonsterEntity*> monsters = m_monsters->getMonsterEntityArray();
    return {monsters.begin(), monsters.end()};
}

void BaseBattleEntity::swapOpponentWithLast(const HeroEntity& /*hero*/, EntityId opponentId) {
    m_monsters->swapMonsterWithLast(opponentId);
}

void BaseBattleEntity::addMonsterEntity(MonsterEntity* monster) {
    EntityManager::sharedInstance()->registerEntity(monster);
    m_monsters->addMonsterEntity(monster);
    // Being on the alive list also gets the view its depth: it is added below without one, and the
    // next sorting sets it from its position.
    addToAliveList(monster);
    getMap()->getMapItem()->addChild(monster->getGameItem());
}

void BaseBattleEntity::moveTeamToPointInMap(Vec2 point) {
    m_heroes->moveTeamToPointInMap(point);
}

void BaseBattleEntity::attackMonster(MonsterEntity* monster) {
    m_heroes->attackMonster(monster);
}

void BaseBattleEntity::touchAtPoint(Vec2 screenPoint) {
    // Views and walking targets are in the map's own coordinates, so the screen point must be
    // converted before either is used.
    const Vec2 point = getMap()->getMapItem()->toNodeSpace(screenPoint);
    if (MonsterEntity* monster = findMonsterAt(point)) {
        attackMonster(monster);
        selectMonster(*monster);
    } else {
        moveTeamToPointInMap(point);
        showMoveMarker(point);
    }
}

bool BaseBattleEntity::isTouchAtMonster(Vec2 screenPoint) const {
    return findMonsterAt(getMap()->getMapItem()->toNodeSpace(screenPoint)) != nullptr;
}

MonsterEntity* BaseBattleEntity::findMonsterAt(Vec2 mapPoint) const {
    MonsterEntity* front = nullptr;
    for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) {
        const GameItem* view = monster->getGameItem();
        if (monster->isOutOfGame() || !view->isVisible() || !view->getTapRect().contains(mapPoint)) continue;
        // The strict comparison keeps the earlier monster on a tie: with depths 40, 70 and 70
        // under the finger, the second one is chosen.
        if (!front || view->getZOrder() > front->getGameItem()->getZOrder()) front = monster;
    }
    return front;
}

void BaseBattleEntity::showMoveMarker(Vec2 mapPoint) {
    Armature* marker = Art("selectUI").scaled(1.5f).at(mapPoint).playOnce();
    getMap()->getMapItem()->addChild(marker, Depth::amongFighters(mapPoint));
}

void BaseBattleEntity::selectMonster(MonsterEntity& monster) {
    // The last target is kept as an id and looked up again, because it may have left the battle
    // since. Tapping the same monster twice removes its arrow first, so arrows do not pile up.
    if (const MonsterEntity* previous = findMonster(m_selectedMonsterId))
        previous->getGameItem()->removeChildByTag(SELECT_MONSTER_ARROW_TAG);
    m_selectedMonsterId = monster.getEntityId();

    GameItem* view = monster.getGameItem();
    const Art arrow = Art("zhandoudianjibiaoji", kBlendSolid).scaled(view->getCounterScale()).at(monster.getTopPoint());
    view->addChild(arrow.play(), Depth::kTop, SELECT_MONSTER_ARROW_TAG);
}

void BaseBattleEntity::removeFromTeam(GameEntity& fighter) {
    // The building belongs to neither team, so nothing is taken out for it here.
    if (fighter.asHero()) m_heroes->removeUselessEntity(&fighter);
    if (fighter.asMonster()) m_monsters->removeUselessEntity(&fighter);
}

void BaseBattleEntity::updateFighters(float dt) {
    m_heroes->updateGame(dt);
    m_monsters->updateGame(dt);
    if (m_building) m_building->updateGame(dt);
}

bool BaseBattleEntity::hasHeroes() const {
    return !m_heroes->getAllHeroEntityArray().empty();
}

void BaseBattleEntity::restHeroes(Whom whom) {
    for (HeroEntity* hero : m_heroes->getAllHeroEntityArray()) rest(*hero, whom);
}

void BaseBattleEntity::restMonsters(Whom whom) {
    for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) rest(*monster, whom);
}

void BaseBattleEntity::rest(MovingEntity& fighter, Whom whom) {
    // The choice affects only the order to stand. The body is restored for the fallen too, even
    // when just the living are told to stand.
    if (whom == Whom::everyone || !fighter.isOutOfGame()) fighter.stand();
    restoreBody(*fighter.getGameItem());
}
