#include "Scene/Battle/Field/OneTeamBattleLayer.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Message/MessageDispatcher.h"
#include "AI/Skill/SkillManager.h"
#include "AI/View/MapItem.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Hud/OneTeamMenuLayer.h"

OneTeamBattleLayer::OneTeamBattleLayer(BaseBattleEntity* battle, SceneIdentifier screen, int touchPriority,
                                       bool introVoice)
    : BattleBaseLayer(battle, screen, touchPriority), m_battle(battle), m_intro(introVoice),
      m_followedHeroId(leaderId()) {}

void OneTeamBattleLayer::setMenuLayer(OneTeamMenuLayer* hud) {
    m_hud = hud;
}

bool OneTeamBattleLayer::playCastellanSkill(int castellanSkillId) {
    return SkillManager::playCastellanSkill(castellanSkillId, m_battle);
}

Vec2 OneTeamBattleLayer::getMajorHeroPosition() const {
    const HeroEntity* leader = m_battle->getMajorHeroEntity();
    return leader ? leader->getPosition() : Vec2();
}

EntityId OneTeamBattleLayer::leaderId() const {
    const HeroEntity* leader = m_battle->getMajorHeroEntity();
    return leader ? leader->getEntityId() : kNoEntity;
}

HeroBattleIcon* OneTeamBattleLayer::findHeroIcon(BattleSide, int heroId) const {
    return m_hud ? m_hud->findHeroIcon(heroId) : nullptr;
}

bool OneTeamBattleLayer::stepIntro(float dt) {
    return m_intro.update(dt, {m_battle->getHeroTeamEntity()});
}

BattleResult OneTeamBattleLayer::stepBattle(float dt) {
    MessageDispatcher::sharedInstance()->dispatchDelayedMessage();
    const BattleResult result = m_battle->updateGame(dt);
    if (result == BattleResult::running) updateMapPosition(dt, true);
    return result;
}

void OneTeamBattleLayer::updateMapPosition(float dt, bool asynchronously) {
    if (leaderId() == kNoEntity) return;
    Node* view = getMap()->getMapItem();
    const Vec2 centered = view->getPosition() + windowCenter() - view->toWorldSpace(getCameraFocus());
    const Vec2 target = clampMapPosition(centered, getMap()->getMapSize(), Director::shared().getWinSize());

    const Vec2 way = target - view->getPosition();
    const float step = dt * MAP_ADJUST_SPEED;
    if (leaderId() != m_followedHeroId && step < way.length()) {
        view->setPosition(view->getPosition() + way.normalized() * step);
    } else {
        view->setPosition(target);
        m_followedHeroId = leaderId();
    }
    getMap()->updateTile(asynchronously);
}
