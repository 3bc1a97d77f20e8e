/*
 * Puts a mission's battle on the screen and steps it frame by frame. The intro passes into the
 * fight, and the first result other than `running` fixes the state as lost or won and starts the
 * matching ending. Leaving outranks them all, because `getBattleState` asks `hasLeft` first.
 */
#include "Scene/Battle/Mission/BattleScene.h"

#include "AI/Controller/DefenceBattles.h"
#include "AI/Grid/Map.h"
#include "Scene/Battle/Mission/BattleMenuLayer.h"

namespace {
constexpr int kTouchPriority = -999;
}  // namespace

Scene* BattleScene::scene(BattleEntity* battle) {
    BattleLayer* layer = BattleLayer::createWithData(battle);
    BattleMenuLayer* hud = BattleMenuLayer::createWithBattleLayer(layer);
    hud->updateInfo(layer->getMissionId());
    hud->setWaveInfo(0, battle->getAllGroupCount());
    return makeBattleScene<BattleScene>(layer, hud);
}

BattleLayer* BattleLayer::createWithData(BattleEntity* battle) {
    return make<BattleLayer>(battle);
}

BattleLayer::BattleLayer(BattleEntity* battle)
    : DefenceBattleLayer(battle, battle->getMissionId(), SceneIdentifier::missionBattle, kTouchPriority) {}

void BattleLayer::update(float dt) {
    switch (getBattleState()) {
    case State::intro:
        // The battle is stepped during the intro too. The state changes before `fight` runs, so an
        // ending in that same frame is not overwritten.
        if (stepIntro(dt)) m_state = State::fighting;
        return fight(dt);
    case State::fighting: return fight(dt);
    case State::lost: return getMap()->updateTile(true);
    case State::won:
    case State::left: return;
    }
}

void BattleLayer::fight(float dt) {
    const BattleResult result = stepBattle(dt);
    if (result == BattleResult::running) return;
    if (result == BattleResult::lost) {
        // The state is set before the ending starts, so the next frame no longer reaches `fight`
        // and the ending starts once.
        m_state = State::lost;
        showFall();
    } else {
        m_state = State::won;
        reportVictory();
    }
}

void BattleLayer::callba(Armature* armature, MovementEvent event, const std::string& /*movement*/) {
    if (event == MovementEvent::complete || event == MovementEvent::loopComplete) armature->removeFromParent();
}
