/*
 * Collects a name and a flag, checks that the player can found a guild, and sends the request. The
 * flag comes from a child dialog that hands its choice back through selectFlagId, and m_flagId
 * holds it until the request goes out. On an accepted reply the guild's records are stored first,
 * and only then does the result decide whether the dialog closes and the scene shows the guild's
 * home.
 */
#include "Scene/Guild/Joining/GuildCreateLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/GuildScene.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Joining/GuildNewLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Checks.h"

namespace {
constexpr int kLevel = 1;
// The field accepts up to 14 while the player types, and cutOnEnd then shortens the name to 7 when
// editing ends.
constexpr int kTypedLength = 14;
constexpr int kKeptLength = 7;
/// Unlike the other guild actions, founding reports success with 1.
constexpr int kFounded = 1;
}  // namespace

GuildCreateLayer::GuildCreateLayer(GuildNewLayer* screen) : DialogLayer(kLevel), m_screen(screen) {
    addFrame(guild::bare(frames::kSmall));
    addNameRow();
    addFlagRow();
    addCostRow();
    ui::button(menu(), "guild_btn_create_2.png", {385, 56}, {this, &GuildCreateLayer::createTouched});
}

void GuildCreateLayer::setGuildNewLayer(GuildNewLayer* screen) {
    m_screen = screen;
}

void GuildCreateLayer::setGuildScene(GuildScene* scene) {
    m_scene = scene;
}

void GuildCreateLayer::addNameRow() {
    ui::sprite(panel(), "guild_label_name.png", {85, 250});
    Sprite* field = ui::sprite(panel(), "guild_input_bg.png", {295, 250});
    m_name = guild::addInput(field, {292, 30}, controlPriority(), kTypedLength);
    m_name->setPlaceholder(tr("STRING_GUILD_LABEL_5"));
    m_name->setPlaceholderColor(GAME_BLACK);
    m_name->setReturnKey(TextField::ReturnKey::done);
    guild::cutOnEnd(m_name, kKeptLength);
}

void GuildCreateLayer::addFlagRow() {
    ui::sprite(panel(), "guild_label_flag.png", {85, 158});
    MenuItem* button =
        ui::button(menu(), "guild_flag_bg.png", {190, 158}, {this, &GuildCreateLayer::flagChangeTouched});
    m_flag = ui::remotePicture(button, "", button->getContentCenter()).z(1);
    guild::showFlag(m_flag, m_flagId);
    ui::sprite(panel(), "guild_label_create_tips_2.png", {362, 158});
}

void GuildCreateLayer::addCostRow() {
    ui::sprite(panel(), "guild_label_create_cost.png", {85, 56});
    ui::sprite(panel(), "icon_diamond.png", {160, 56});
    m_cost =
        ui::bitmapLabel(panel(), std::to_string(gameConstant(KEY_GUILD_CREATE_COST)), {185, 56}).anchor(Anchor::left);
}

// Clears the name but not m_flagId, so a flag picked on an earlier visit is still chosen.
void GuildCreateLayer::activate(Object*) {
    DialogLayer::activate();
    m_name->setText("");
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // The price is coloured anew on each opening, since the diamonds may have changed. A missing
    // player record counts as too few.
    m_cost->setColor(ui::enoughColor(player && player->getDiamond() >= gameConstant(KEY_GUILD_CREATE_COST)));
}

void GuildCreateLayer::selectFlagId(int flagId) {
    m_flagId = flagId;
    guild::showFlag(m_flag, flagId);
}

GuildCreateFlagLayer* GuildCreateLayer::getGuildCreateFlagLayer() {
    return ui::lazyChild(this, m_flagDialog, this);
}

void GuildCreateLayer::flagChangeTouched() {
    AudioManager::playUIOpenEffect();
    getGuildCreateFlagLayer()->activate();
}

void GuildCreateLayer::createTouched() {
    AudioManager::playUIOpenEffect();
    // Name, level and diamonds are checked in this order, and the first one that fails ends the
    // attempt before anything is sent.
    if (!ui::require(!m_name->getText().empty(), "STRING_GUILD_LABEL_6")) return;
    if (!guild::requirePlayerLevel(gameConstant(KEY_GUILD_CREATE_LEVEL), "STRING_GUILD_LABEL_7")) return;
    if (!ui::requireDiamonds(gameConstant(KEY_GUILD_CREATE_COST))) return;
    WebApi::createGuild(m_name->getText(), m_flagId,
                        {this, &GuildCreateLayer::createGuildSuccessed, &GuildCreateLayer::apiFailed});
}

void GuildCreateLayer::createGuildSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Members of a former guild are dropped before the new records come in. The reply also carries
    // the player's own record, which the diamond check reads.
    playerData()->clearGuildMember();
    reply->store(keys::playerGuildInfo, keys::playerGuildBuild, keys::guildInfo, keys::playerInfo);
    // The dungeon setting is not among the stored keys, so one left from a former guild would
    // otherwise survive, and the home opens its dungeon entry only when there is a setting.
    playerData()->setGuildDungeonSetting(nullptr);

    const JsonValue result = reply->get("result");
    // The records are stored by now whatever the result is; it only decides about leaving. A
    // result that is absent or not a number keeps the dialog open.
    if (!result.isInt() || result.asInt() != kFounded || !m_scene) return;
    deactivate();
    m_scene->viewGuildLayer();
}

// The choice is handed over before closing, so the founding dialog already shows the new flag when
// the picker goes away.
void GuildCreateFlagLayer::flagPicked(int flagId) {
    m_owner->selectFlagId(flagId);
    deactivate();
}

void GuildCreateLayer::apiFailed() {
    Reply::failed();
}
