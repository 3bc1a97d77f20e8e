/*
 * Draws one boss row of the guild dungeon list and leads from it into the battle, the auction or
 * the drops. The row starts grey, and the boss's remaining health together with that of the boss
 * above decides whether it is opened, shown as killed or left grey. Starting a battle passes local
 * checks, a cool-down check by the host and the loading of resources, in that order, before the
 * scene changes. The row is built once, so a new state needs a new cell.
 */
#include "Scene/Guild/Dungeon/GuildDungeonCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/BattleNeeds.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Checks.h"

namespace {
// Half an hour, counted from the time kept in the membership record.
constexpr int kCoolDownSeconds = 1800;
constexpr Color3 kCoolDownColor{255, 0, 0};
constexpr float kButtonX = 720;
}  // namespace

GuildDungeonCell::GuildDungeonCell(GuildDungeonListLayer* list, GuildDungeon* dungeon, PlayerGuildDungeonInfo* state,
                                   int bloodBefore)
    : Sprite("image/ui/common_bg_8.png"), m_list(list) {
    updateInfo(dungeon, state, bloodBefore);
}

void GuildDungeonCell::updateInfo(GuildDungeon* dungeon, PlayerGuildDungeonInfo* state, int bloodBefore) {
    m_dungeon = dungeon;
    m_state = state;
    m_bloodBefore = bloodBefore;
    // The order matters: showOpen and showKilled take the grey off the picture and add buttons to
    // the menu, so both must exist by then.
    addPicture();
    // A boss is looked up only when both records are present. A non-null boss therefore implies a
    // state, which is why addHealth and the killed test read the state without checking it.
    const MonsterInfo* boss = dungeon && state ? guild::bossMonster(dungeon->getBossId()) : nullptr;
    addHealth(boss);
    m_menu = ui::gameMenu(this, GuildDungeonListLayer::kTablePriority);
    // Added before the test for a dungeon, so a row without one has this button too; onClickView
    // makes its own check.
    addButton("guild_btn_check.png", 70, &GuildDungeonCell::onClickView);
    if (!dungeon) return;

    // A living boss opens only when no living boss stands above it. With 500 health left above,
    // this row stays grey; with 0 above and 800 of its own, it can be fought.
    if (state && state->getBlood() != 0 && bloodBefore <= 0) showOpen();
    if (boss && state->getBlood() == 0) showKilled();
}

void GuildDungeonCell::setTouchPriority(int priority) {
    if (m_menu) m_menu->setTouchPriority(priority);
}

// For 0 the row's own id is used if it has a dungeon; otherwise the 0 is passed on as it is.
std::set<int> GuildDungeonCell::getDungeonSkillSet(int dungeonId) const {
    return guild::getDungeonSkillSet(dungeonId == 0 && m_dungeon ? m_dungeon->getId() : dungeonId);
}

std::set<int> GuildDungeonCell::getExtraDungeonModelSet(int dungeonId) const {
    return guild::getExtraDungeonModelSet(dungeonId == 0 && m_dungeon ? m_dungeon->getId() : dungeonId);
}

void GuildDungeonCell::addPicture() {
    // Hidden until its picture has loaded. The boss icon is a child of it, so it stays out of
    // sight as well.
    m_background = ui::place(this, GraySprite::create(), getContentCenter()).hidden();
    m_background->setIsGray(true);
    m_bossIcon = ui::graySprite(m_background, "guild_icon_boss.png", {180, 120});
    m_bossIcon->setIsGray(true);
    if (!m_dungeon) return;
    const std::string picture = fmt::format("image/guild/guild_dungeon_{}.jpg", m_dungeon->getId());
    ResourceManager::sharedInstance()->addImageAsync(picture, this, weakCall(this, &GuildDungeonCell::showBackground));
}

void GuildDungeonCell::showBackground(Texture* texture) {
    // Only the texture and the visibility change here. The grey was settled in updateInfo and must
    // not be reset when the picture arrives late.
    m_background->setTexture(texture);
    m_background->setVisible(true);
}

void GuildDungeonCell::addHealth(const MonsterInfo* boss) {
    constexpr Vec2 kPlace{200, 50};
    const int blood = boss ? m_state->getBlood() : 0;
    // Without a boss the bar is drawn as 0 of 1, which keeps the maximum above zero.
    const int maximum = boss ? boss->getHealthPoint() : 1;
    add(CommonBloodBar::create("guild_blood_bar_back.png", "guild_blood_bar_front.png", static_cast<float>(maximum),
                               static_cast<float>(blood)),
        kPlace);
    ui::bitmapLabel(this, guild::percentText(blood, boss ? boss->getEnhancedHealthPoint() : 0), kPlace);
}

void GuildDungeonCell::addButton(const char* picture, float y, void (GuildDungeonCell::*touched)()) {
    ui::button(m_menu, picture, {kButtonX, y}, {this, touched}).scale(ui::scaleFactor());
}

void GuildDungeonCell::showOpen() {
    m_background->setIsGray(false);
    m_bossIcon->setIsGray(false);
    addButton("guild_btn_start.png", 140, &GuildDungeonCell::onClickStart);
    // The label must exist before the timer starts, as updateCdLabel writes to it without a check.
    m_coolDown = ui::label(this, "", 20, {kButtonX, 160}, kCoolDownColor);
    schedule(&GuildDungeonCell::updateCdLabel, 1.0f);
}

void GuildDungeonCell::showKilled() {
    m_background->setIsGray(false);
    addButton("guild_btn_ auction.png", 140, &GuildDungeonCell::onClickAuction);
    ui::sprite(this, "guild_icon_killed.png", {330, 50});
}

void GuildDungeonCell::updateCdLabel() {
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    if (!membership) return;
    // With a recorded time of 1000 and a clock at 1600, 1000 - 1600 + 1800 leaves 1200 seconds.
    // From 2801 on the result is negative and the text is emptied.
    const int left = membership->getCdTime() - Util::getCurrentTime() + kCoolDownSeconds;
    m_coolDown->setText(left < 0 ? "" : Util::getFormatTimeStr2(left));
}

// ---- The way into the battle

void GuildDungeonCell::onClickStart() {
    AudioManager::playUIOpenEffect();
    if (!ui::require(m_bloodBefore == 0 || m_bloodBefore == guild::kNoBossBefore, "STRING_GUILD_DUNGEON_LIMIT")) return;
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    // A player without a membership record gets the same message as one whose guild value is used
    // up.
    if (!ui::require(membership && membership->getGuildValue() > 0, "STRING_GUILD_VALUE_NOT_ENOUGH")) return;
    // The countdown on the row is only a display; the host's answer decides whether the battle may
    // begin.
    WebApi::checkCDTime({this, &GuildDungeonCell::checkCDTimeSuccess, &GuildDungeonCell::apiFailed});
}

void GuildDungeonCell::checkCDTimeSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || reply->data().isNull()) return;
    // Stored before the check is read, so even a refusal brings the countdown up to date.
    reply->store(keys::playerGuildInfo);
    // Only an explicit 0 refuses; a reply without the field goes on to loading.
    if (reply->has("check") && reply->get("check").asInt() == 0) return ui::tip("STRING_GUILD_DUNGEON_COLD");
    checkResource();
}

void GuildDungeonCell::checkResource() {
    // The models are asked for with 0, which getExtraDungeonModelSet turns into this row's
    // dungeon, so both sets describe the same one.
    BattleNeeds needs{.models = getExtraDungeonModelSet(0),
                      .skills = getDungeonSkillSet(m_dungeon->getId()),
                      .maps = {m_dungeon->getMapName()}};
    needs.addHeroes(playerData()->getPlayerHeroBattleArray());
    // If the boss has no record, its monster is left out and the rest is still fetched.
    if (const GuildBossInfo* boss = masterData()->getGuildBossInfo(m_dungeon->getBossId())) {
        needs.addMonster(boss->getMonsterId());
    }
    needs.fetch(weakCall(this, &GuildDungeonCell::onBattle));
}

void GuildDungeonCell::onBattle() {
    // The battle starts from the health in this row's state, so damage from earlier fights carries
    // over. The state is present, since the start button exists only in rows that have one.
    TransitionScene::switchTo(
        SceneIdentifier::guildBossBattle, SceneIdentifier::guild,
        {{"bossId", m_dungeon->getBossId()}, {"dungeonId", m_dungeon->getId()}, {"blood", m_state->getBlood()}});
}

// ---- Drops

void GuildDungeonCell::onClickAuction() {
    AudioManager::playUIOpenEffect();
    m_list->activateGuildAuctionLayer(m_dungeon->getBossId());
}

void GuildDungeonCell::onClickView() {
    AudioManager::playUIOpenEffect();
    if (m_dungeon) m_list->activateGuildDropLayer(m_dungeon.get());
}

void GuildDungeonCell::apiFailed() {
    Reply::failed();
}
