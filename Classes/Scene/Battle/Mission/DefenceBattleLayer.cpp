/*
 * Passes the battle's reports on to the display and carries the battle through its two endings. A
 * victory sends the stars to the server, and the result screen waits for the reply. A defeat needs
 * no reply: the camera travels to the building, the building dies, and `ancientBloomCallback`
 * opens the screen. The ways back all close the result screen before they change the scene.
 */
#include "Scene/Battle/Mission/DefenceBattleLayer.h"

#include "AI/Controller/DefenceBattles.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Grid/Map.h"
#include "AI/View/MapItem.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Model/Battle/BuildingInfo.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Mission/BattleMenuLayer.h"
#include "Scene/Battle/Mission/MissionResultLayer.h"
#include "Web/WebApi.h"

namespace {
/// Map pixels a second at which the camera goes to the lost building.
constexpr float kFallCameraSpeed = 500;
}  // namespace

DefenceBattleLayer::DefenceBattleLayer(DefenceBattleEntity* battle, int missionId, SceneIdentifier screen,
                                       int touchPriority)
    : OneTeamBattleLayer(battle, screen, touchPriority, /*introVoice=*/true), m_missionId(missionId) {}

BattleMenuLayer* DefenceBattleLayer::hud() const {
    // The cast is unchecked, so the menu layer given to this battle must be a `BattleMenuLayer`,
    // and must be set before the first report arrives.
    return static_cast<BattleMenuLayer*>(menuLayer());
}

void DefenceBattleLayer::addKillCount(int heroId, int count) {
    hud()->addKillCount(heroId, count);
}

void DefenceBattleLayer::addWaveInfo(int groups) {
    hud()->addWaveInfo(groups);
}

void DefenceBattleLayer::updateBuildBloodInfo(float health) {
    hud()->updateBuildBloodInfo(health);
}

void DefenceBattleLayer::changeBuildBloodInfo(float change) {
    hud()->changeBuildBloodInfo(change);
}

void DefenceBattleLayer::setWaveInfo(int current, int total) {
    hud()->setWaveInfo(current, total);
}

// ---- Victory

float DefenceBattleLayer::calcHpPercent() const {
    const BuildingInfo* building = battle()->getAncientEntity()->getBuildingInfo();
    // With 150 of 200 points left this gives 75.
    const float full = building->getRealHealthPoint();
    // A building without hit points would divide by zero; it counts as unhurt.
    return full > 0 ? building->getCurHealthPoint() / full * 100 : 100;
}

int DefenceBattleLayer::calcStar() const {
    return starsFor(calcHpPercent());
}

void DefenceBattleLayer::reportVictory() {
    // The display is frozen before the request goes out, so nothing counts down while the reply is
    // awaited.
    hud()->stop();
    WebApi::missionComplete(m_missionId, calcStar(),
                            {this, &DefenceBattleLayer::missionCompleteSuccessed, &DefenceBattleLayer::apiFailed});
}

void DefenceBattleLayer::missionCompleteSuccessed(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return;
    const int code = envelope["code"].asInt();
    if (code != ResultManager::kSuccessCode) {
        results->handle(code, envelope["msg"].asString(), true);
        // After a refusal that keeps the session, a player below the quit button's level could not leave the battle.
        if (!ResultManager::meansExpiredSession(code) && !m_left && isRunning()) hud()->offerQuit();
        return;
    }
    // The reply may come after the player has quit or the scene has changed, and the result must
    // not open then.
    if (m_left || !isRunning()) return;
    MissionResultLayer::MissionResultOnWin(this, Reply(envelope["data"]));
}

void DefenceBattleLayer::apiFailed(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailed(response);
}

// ---- Defeat

void DefenceBattleLayer::showFall() {
    AncientEntity* building = battle()->getAncientEntity();
    Node* view = getMap()->getMapItem();
    // The map moves, not the camera, hence the subtraction: with the window's centre at (480, 320)
    // and the building at (1300, 700), the map goes to (-820, -380). A way of 1000 pixels takes 2
    // seconds.
    const Vec2 target = windowCenter() - building->getPosition();
    const float seconds = view->getPosition().distance(target) / kFallCameraSpeed;
    view->runAction(
        sequence(easeInOut(moveTo(seconds, target), 2), delay(0.5f), call(weakCall(building, &AncientEntity::die))));
}

void DefenceBattleLayer::ancientBloomCallback() {
    // A player who quits while the camera is still travelling gets no defeat screen.
    if (!m_left) MissionResultLayer::MissionResultOnLose(this);
}

// ---- The ways back

void DefenceBattleLayer::missionReturn() {
    m_left = true;
    hud()->stop();
    closeResultAndLeave(SceneIdentifier::missions, {{"missionId", m_missionId}});
}

void DefenceBattleLayer::playAgainCallback() {
    // `m_left` stays false here, since it stands for going back to the missions.
    closeResultAndLeave(SceneIdentifier::missionBattle, {{"missionId", m_missionId}});
}

void DefenceBattleLayer::backCallback() {
    m_left = true;
    closeResultAndLeave(SceneIdentifier::missions, {{"missionId", m_missionId}});
}

void DefenceBattleLayer::cityReturn() {
    closeResultAndLeave(SceneIdentifier::hub, {});
}

void DefenceBattleLayer::closeResultAndLeave(SceneIdentifier target, SceneParams params) {
    // The result screen is looked up in the running scene, so it is closed while that is still
    // this battle's scene. From the quit button there may be none to close.
    MissionResultLayer::MissionResultOff();
    leaveTo(target, std::move(params));
}
