/*
 * Runs one dungeon battle and reports its kills to the server as they happen. The battle layer is
 * made first, then the display that reads from it, and the two are joined into a scene. An
 * ordinary kill is noted in the player's own progress, then sent, and the reply's drops go into
 * the store. When the battle ends, control goes to the guide if there is one and otherwise to a
 * result layer, which leaves the screen through the battle layer's callbacks.
 */
#include "Scene/Battle/Dungeon/DungeonBattleScene.h"

#include "AI/Controller/DungeonBattleEntity.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Dungeon/DungeonGuide.h"
#include "Scene/Battle/Dungeon/DungeonResultLayer.h"
#include "Web/WebApi.h"
#include "Widget/Battle/BattlePause.h"

namespace {

constexpr float kDurationBarY = 90;

/// Notes a kill in the player's progress, which it gives; null when the kill does not count.
PlayerDungeon* recordKill(int dungeonId, int dungeonMonsterId) {
    // Null covers three cases: no record of this dungeon, a record that is not in progress, and a
    // monster already dead. The callers then send nothing, so a kill that was noted before is not
    // reported again.
    PlayerDungeon* progress = playerData()->getPlayerDungeonById(dungeonId);
    if (!progress || progress->getClearStatus() != PlayerDungeon::inProgress) return nullptr;
    if (!progress->isMonsterAlive(dungeonMonsterId)) return nullptr;
    progress->addKillMonster(dungeonMonsterId);
    return progress;
}

/// Takes the drops of a kill into the store. A refusal is not shown, since the battle goes on.
std::optional<Reply> acceptKill(const char* body) {
    auto reply = Reply::accept(body, {.showsRefusal = false});
    if (reply) {
        reply->store(keys::playerInfo.withNotices(), keys::dungeonItems.withNotices(),
                     keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray);
    }
    return reply;
}

}  // namespace

Scene* DungeonBattleScene::scene(DungeonBattleEntity* battle, DungeonGuide* guide) {
    DungeonBattleLayer* layer = DungeonBattleLayer::createWithData(battle, guide);
    DungeonBattleMenuLayer* hud = DungeonBattleMenuLayer::createWithBattleLayer(layer);
    // Has to come before updateInfo, which looks the boss up by this id; until then it is 0.
    hud->setDungeonId(layer->getDungeonId());
    hud->updateInfo();
    Scene* scene = makeBattleScene<DungeonBattleScene>(layer, hud);
    // The guide gets the layer last, when its display and scene exist as well.
    if (guide) guide->registerDungeonBattleLayer(layer);
    return scene;
}

DungeonBattleLayer* DungeonBattleLayer::createWithData(DungeonBattleEntity* battle, DungeonGuide* guide) {
    return make<DungeonBattleLayer>(battle, guide);
}

DungeonBattleLayer::DungeonBattleLayer(DungeonBattleEntity* battle, DungeonGuide* guide)
    : BossBattleLayer(battle, SceneIdentifier::dungeonBattle), m_dungeonId(battle->getDungeonId()), m_guide(guide) {}

void DungeonBattleLayer::pauseGame() {
    BossBattleLayer::pauseGame();
    // BattleBaseLayer observes this topic and halts the layer's scheduled updates; the base call
    // above changes only the battle's state.
    Notifications::post(Topic::kBattlePause);
}

void DungeonBattleLayer::resumeGame() {
    BossBattleLayer::resumeGame();
    Notifications::post(Topic::kBattleResume);
}

void DungeonBattleLayer::onBattleOver(bool won) {
    if (m_guide) {
        m_guide->guideBattleResult(won);
        // The tutorial goes on, with its reward, even though the heroes fell.
        if (!won) killBoss(kGuideDungeonId, kGuideDungeonBossId);
    } else if (won) {
        DungeonResultLayer::DungeonResultSucceedOn(this);
    } else {
        DungeonResultLayer::DungeonResultFailOn(this);
    }
}

// ---- The ways back

void DungeonBattleLayer::back() {
    // The state goes to over first, so an update that still comes before the switch neither steps
    // the battle nor brings up a result.
    abandon();
    backCallback();
}

void DungeonBattleLayer::backCallback() {
    if (m_guide || isWeekdayDungeon(m_dungeonId)) return leaveTo(SceneIdentifier::hub);
    leaveTo(SceneIdentifier::dungeons, {{"dungeonId", m_dungeonId}});
}

void DungeonBattleLayer::playAgainCallback() {
    leaveTo(SceneIdentifier::dungeonBattle, {{"dungeonId", m_dungeonId}});
}

// ---- Kill reports

void DungeonBattleLayer::killMonster(int dungeonId, int dungeonMonsterId) {
    if (!recordKill(dungeonId, dungeonMonsterId)) return;
    WebApi::dungeonKillMonster(dungeonId, dungeonMonsterId,
                               {this, &DungeonBattleLayer::killMonsterSuccessed, &DungeonBattleLayer::apiFailed});
}

void DungeonBattleLayer::killBoss(int dungeonId, int dungeonMonsterId) {
    // The tutorial's dungeon and the weekday dungeons are reported without a local record, since a
    // null from recordKill would keep the request from being sent. Dungeon 17, for example, skips
    // this block, while dungeon 5 must pass recordKill and is marked cleared before the request
    // goes out.
    if (dungeonId != kGuideDungeonId && !isWeekdayDungeon(dungeonId)) {
        PlayerDungeon* progress = recordKill(dungeonId, dungeonMonsterId);
        if (!progress) return;
        progress->setClearStatus(PlayerDungeon::cleared);
    }
    WebApi::dungeonKillBoss(dungeonId, dungeonMonsterId,
                            {this, &DungeonBattleLayer::killBossSuccessed, &DungeonBattleLayer::apiFailed});
}

void DungeonBattleLayer::killMonsterSuccessed(const char* body) {
    if (const auto reply = acceptKill(body)) reply->store(keys::annexArray);
}

void DungeonBattleLayer::killBossSuccessed(const char* body) {
    const auto reply = acceptKill(body);
    if (!reply) return;
    reply->store(keys::playerActivityDungeon, keys::playerEquipmentArray.named("adjustPlayerEquipmentArray"),
                 keys::playerBagItemArray.named("adjustPlayerBagItemArray"), keys::annexArray, keys::playerDailyTask,
                 keys::playerMainTask, keys::playerGuideInfo);
}

void DungeonBattleLayer::apiFailed(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailedAndSendAgain(response);
}

// ---- The tutorial's script

void DungeonBattleLayer::onIntroEnded() {
    // Without a guide the flag is also 0, and guideBattleStep then does nothing. With one, a flag
    // other than 0 means that the script has already begun and must not be put back to step 1.
    if (getGuideFlag() == 0) guideBattleStep(1);
}

int DungeonBattleLayer::getGuideFlag() const {
    return m_guide ? m_guide->getGuideFlag() : 0;
}

void DungeonBattleLayer::guideBattleStep(int step) {
    if (m_guide) m_guide->guideBattleStep(step);
}

void DungeonBattleLayer::onGuideCombatFrame(float dt) {
    if (m_guide) m_guide->onGuideCombatFrame(dt);
}

// ---- The display

DungeonBattleMenuLayer* DungeonBattleMenuLayer::createWithBattleLayer(DungeonBattleLayer* layer) {
    return make<DungeonBattleMenuLayer>(layer);
}

DungeonBattleMenuLayer::DungeonBattleMenuLayer(DungeonBattleLayer* layer) : BossMenuLayer(layer), m_layer(layer) {
    followBattlePause(this);
}

void DungeonBattleMenuLayer::updateInfo() {
    const bool scripted = m_layer->isGuideBattle();
    if (!scripted) addButtons("STRING_DUNGEON_RETURN_TIPS", weakCall(m_layer.get(), &DungeonBattleLayer::back));
    addHeroIcons(HERO_STATE::dungeon);
    addSkillButtons(kDurationBarY, !scripted);
    // A dungeon without a boss entry shows no boss, and the rest of the display stays as built.
    if (const DungeonMonsterInfo* boss = masterData()->getDungeonBossInfo(m_dungeonId)) showBoss(boss->getMonsterId());
}
