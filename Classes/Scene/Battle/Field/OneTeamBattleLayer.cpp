/*
 * Runs a battle of one team frame by frame and links it to the display above it. `stepIntro` and
 * `stepBattle` are the parts from which a mode builds its frame: the battle entity does the
 * fighting, and the camera moves after a step that leaves the battle running. The heroes' reports
 * go through this layer to the display and lose their side on the way, since the display finds a
 * hero by id alone.
 */
#include "Scene/Battle/Field/OneTeamBattleLayer.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Message/MessageDispatcher.h"
#include "AI/Skill/SkillManager.h"
#include "AI/View/MapItem.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Hud/OneTeamMenuLayer.h"

// `leaderId` reads m_battle, which works here because m_battle is declared before m_followedHeroId
// and is therefore set first.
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

const std::string& OneTeamBattleLayer::getMapName() const {
    return getMap()->getMapName();
}

Size OneTeamBattleLayer::getMapSize() const {
    return getMap()->getMapSize();
}

EntityId OneTeamBattleLayer::leaderId() const {
    const HeroEntity* leader = m_battle->getMajorHeroEntity();
    return leader ? leader->getEntityId() : kNoEntity;
}

// Until `setMenuLayer` has been called there is no display, and this report and the ones below are
// dropped.
void OneTeamBattleLayer::updateBloodInfo(BattleSide, int heroId, float health) {
    if (m_hud) m_hud->updateBloodInfo(heroId, health);
}

void OneTeamBattleLayer::changeBloodInfo(BattleSide, int heroId, float change) {
    if (m_hud) m_hud->changeBloodInfo(heroId, change);
}

void OneTeamBattleLayer::onHeal(BattleSide, int heroId, float amount) {
    if (m_hud) m_hud->onHeal(heroId, amount);
}

void OneTeamBattleLayer::showSkill(BattleSide, int heroId, const std::string& skillName) {
    if (m_hud) m_hud->showSkill(heroId, skillName);
}

void OneTeamBattleLayer::setDeath(BattleSide, int heroId) {
    if (m_hud) m_hud->setDeath(heroId);
}

void OneTeamBattleLayer::addBuff(BattleSide, int heroId, BuffNode* buff) {
    if (m_hud) m_hud->addBuff(heroId, buff);
}

void OneTeamBattleLayer::removeBuff(BattleSide, int heroId, BuffNode* buff) {
    if (m_hud) m_hud->removeBuff(heroId, buff);
}

bool OneTeamBattleLayer::stepIntro(float dt) {
    return m_intro.update(dt, {m_battle->getHeroTeamEntity()});
}

BattleResult OneTeamBattleLayer::stepBattle(float dt) {
    // Delayed messages go out before the update, so their effects are in place when this frame is
    // computed.
    MessageDispatcher::sharedInstance()->dispatchDelayedMessage();
    const BattleResult result = m_battle->updateGame(dt);
    if (result == BattleResult::running) updateMapPosition(dt, true);
    return result;
}

void OneTeamBattleLayer::updateMapPosition(float dt, bool asynchronously) {
    if (leaderId() == kNoEntity) return;
    Node* view = getMap()->getMapItem();
    // Shifts the view by the gap between the window's centre and the focus as seen on the screen:
    // a focus 120 to the right of the centre moves the view 120 to the left.
    const Vec2 centered = view->getPosition() + windowCenter() - view->toWorldSpace(getCameraFocus());
    const Vec2 target = clampMapPosition(centered, getMap()->getMapSize(), Director::shared().getWinSize());

    const Vec2 way = target - view->getPosition();
    const float step = dt * MAP_ADJUST_SPEED;
    // After a change of leader the camera glides: with 200 to go and a step of 50 it moves 50.
    // Once a step covers the rest it lands on the target and the new leader counts as followed, so
    // later frames jump straight to the target. A distance of 0 takes the other branch, which
    // keeps a zero vector from being normalized.
    if (leaderId() != m_followedHeroId && step < way.length()) {
        view->setPosition(view->getPosition() + way.normalized() * step);
    } else {
        view->setPosition(target);
        m_followedHeroId = leaderId();
    }
    getMap()->updateTile(asynchronously);
}
