/*
 * Shows the outcome of a dungeon battle and leads the player on from it. The constructor builds
 * either the victory panel or the defeat screen, and both offer a return; a repeatable dungeon
 * also gets a paid reset after a victory or a retry after a defeat. The battle layer does the
 * scene switches, while a reset first goes to the server and starts a battle only once its reply
 * is stored. Sharing runs apart from this, through the platform's callback.
 */
#include "Scene/Battle/Dungeon/DungeonResultLayer.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Platform/SdkService.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Dungeon/DungeonBattleScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr int kGuideResultStep = 1410;

// The two prices are added because a successful reset leads straight into a new battle. With 10 to
// start and 20 to reset, the button shows 30 and the check asks for 30.
int resetAndStartEnergy() {
    return gameConstant(KEY_DUNGEON_START_ENERGY) + gameConstant(KEY_DUNGEON_RESET_ENERGY);
}

}  // namespace

void DungeonResultLayer::DungeonResultSucceedOn(DungeonBattleLayer* battle) {
    make<DungeonResultLayer>(battle, true)->show();
}

void DungeonResultLayer::DungeonResultFailOn(DungeonBattleLayer* battle) {
    make<DungeonResultLayer>(battle, false)->show();
}

DungeonResultLayer::DungeonResultLayer(DungeonBattleLayer* battle, bool won)
    : DamageResultLayer(SceneIdentifier::dungeonBattle), m_battle(battle), m_dungeonId(battle->getDungeonId()) {
    if (won) {
        addVictory();
    } else {
        addDefeat();
    }
}

void DungeonResultLayer::addVictory() {
    Sprite* panel = addPanel("image/ui/dungeon_battle_win_bg.jpg");
    setInfo(m_battle->getTally());
    if (isRepeatable()) {
        Sprite* price = ui::sprite(panel, "top_bg_energy.png", {520, 48}).scale(0.75f);
        ui::bitmapLabel(price, std::to_string(resetAndStartEnergy()), {84, 20}, "font/ui_font_4.fnt");
        ui::button(panelMenu(), "dungeon_btn_reset_start.png", {520, 100}, {this, &DungeonResultLayer::resetTouched});
    }
    ui::button(panelMenu(), "btn_quit_blue.png", {700, 100}, withOpenSound([this] { returnTouched(); }));
    scheduleOnce(&DungeonResultLayer::guideCheck, kPanelDelay);
}

void DungeonResultLayer::addDefeat() {
    addDefeatBanner("battle_fail_flag.png", at(0, 0));
    addDefeatHints(Entrance::fromNothing);
    popIn(ui::sprite(this, "dungeon_fail_label.png", at(0, 140)), Entrance::fromNothing, kHintDelay);
    if (!m_battle->isGuideBattle()) addHintButtons(Entrance::fromNothing);
    // No price is shown here, because a lost dungeon that is still in progress needs no reset;
    // againTouched checks that when the button is touched.
    if (isRepeatable())
        addLateButton("dungeon_btn_retry.png", againPlace(), Entrance::fromNothing, [this] { againTouched(); });
    const auto onShown = [this] { guideCheck(); };
    addLateButton(
        "btn_quit_blue.png", returnPlace(), Entrance::fromNothing, [this] { returnTouched(); }, onShown);
}

bool DungeonResultLayer::isRepeatable() const {
    return !m_battle->isGuideBattle() && !isWeekdayDungeon(m_dungeonId);
}

bool DungeonResultLayer::isInProgress() const {
    const PlayerDungeon* progress = playerData()->getPlayerDungeonById(m_dungeonId);
    return progress && progress->getClearStatus() == PlayerDungeon::inProgress;
}

void DungeonResultLayer::guideCheck() {
    if (m_battle->isGuideBattle()) GuideManager::sharedInstance()->viewGuide(kGuideResultStep);
}

void DungeonResultLayer::returnTouched() {
    m_battle->backCallback();
}

void DungeonResultLayer::againTouched() {
    if (ui::require(isInProgress(), "STRING_DUNGEON_TIPS_11")) m_battle->playAgainCallback();
}

void DungeonResultLayer::resetTouched() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Energy is checked before the dungeon itself. A missing record or a dungeon that isn't
    // cleared then ends the touch without a message, and the reset count comes last: with 2 resets
    // allowed, a player who has made 1 passes and one who has made 2 is refused.
    if (!player || !ui::requireEnergy(resetAndStartEnergy())) return;
    const PlayerDungeon* progress = playerData()->getPlayerDungeonById(m_dungeonId);
    const VipInfo* vip = masterData()->getVipInfo(player->getVipLevel());
    if (!progress || progress->getClearStatus() != PlayerDungeon::cleared || !vip) return;
    if (!ui::require(progress->getResetTimes() < vip->getDungeonsResetTimes(), "STRING_DUNGEON_TIPS_8")) return;
    WebApi::resetDungeon(m_dungeonId, PlayerDungeon::inProgress,
                         {this, &DungeonResultLayer::resetDungeonSuccessed, Reply::failed});
}

void DungeonResultLayer::resetDungeonSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Must come before the check below: isInProgress reads the stored record, which said cleared
    // when the reset was asked for.
    reply->store(keys::playerInfo, keys::playerDungeon, keys::playerDailyTask);
    // A reply that comes after the screen has gone would start a battle from wherever the player now is.
    if (isRunning() && isInProgress()) againTouched();
}

void DungeonResultLayer::share() {
    const DungeonMonsterInfo* placement = masterData()->getDungeonBossInfo(m_dungeonId);
    // A dungeon with no boss entry, or a boss without a monster record, is shared with an empty
    // name.
    const MonsterInfo* boss = placement ? masterData()->getMonsterInfo(placement->getMonsterId()) : nullptr;
    // The client is set before the share starts, since success is reported back through its
    // onShareSuccess.
    SdkService::shared()->setClient(this);
    SdkService::shared()->wxShare(tr("STRING_SHARE_WECHAT_TEXT", boss ? boss->getName() : ""));
}

void DungeonResultLayer::onShareSuccess() {
    WebApi::addEnergy({this, &DungeonResultLayer::addEnergySuccess, Reply::failed});
}

void DungeonResultLayer::addEnergySuccess(const char* body) {
    if (const auto reply = Reply::accept(body)) reply->store(keys::playerInfo.withNotices());
}
