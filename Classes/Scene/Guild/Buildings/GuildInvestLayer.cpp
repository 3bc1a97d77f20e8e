/*
 * Runs an investment in two steps: one dialog offers the options of the master data with their
 * prices, the other shows what the chosen one costs and gives, and sends it. The first passes the
 * building and the option id to the second through the buildings screen, so neither dialog refers
 * to the other. When a reply comes, the stored records are changed first, and only then is the
 * screen told to redraw or to leave for the no-guild view.
 */
#include "Scene/Guild/Buildings/GuildInvestLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/Buildings/GuildBuildLayer.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr int kOptionsLevel = 1;
constexpr int kConfirmationLevel = 2;
constexpr float kWidth = 328;
constexpr float kOptionHeight = 70;
constexpr const char* kCoinPicture = "icon_coin.png";

bool costsDiamonds(const GuildInvestInfo& option) {
    return option.getType() == GuildInvestInfo::costsDiamonds;
}

const char* currencyPicture(const GuildInvestInfo& option) {
    return costsDiamonds(option) ? "icon_diamond.png" : kCoinPicture;
}

/// Only the hall, the shop and the fortress take investments, and only they are named here.
std::string investedName(GUILD_BUILD_TYPE type) {
    // Relies on the order of the enum: 1 to 3 get a name, and the mine, 4, an empty one.
    return type >= GUILD_BUILD_TYPE::hall && type <= GUILD_BUILD_TYPE::fortress ? guild::buildingName(type) : "";
}

bool canPay(const GuildInvestInfo& option) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Without a stored player nothing counts as payable.
    return player && (costsDiamonds(option) ? player->getDiamond() : player->getCoin()) >= option.getCount();
}

/// An option button's tag less this is its option.
constexpr int kOptionTagBase = 100;
}  // namespace

GuildInvestLayer::GuildInvestLayer(GuildBuildLayer* screen) : DialogLayer(kOptionsLevel), m_screen(screen) {
    const std::vector<GuildInvestInfo*> options = masterData()->getAllGuildInvestInfo();
    // The panel grows with the options: three take 210, and 80 more make 290.
    const float listHeight = static_cast<float>(options.size()) * kOptionHeight;
    addAlertPanel({kWidth, listHeight + 80});
    ui::sprite(ui::sprite(panel(), "guild_build_icon_1.png", ui::belowTop(panel(), 48)), "guild_label_invest.png");
    addCloseButton();
    updateInfo();
}

void GuildInvestLayer::updateInfo() {
    const std::vector<GuildInvestInfo*> options = masterData()->getAllGuildInvestInfo();
    // Starts one step above the first button, as the loop subtracts before it places. Three
    // options start from 255 and stand at 185, 115 and 45; the last is at 45 whatever their
    // number.
    float y = static_cast<float>(options.size()) * kOptionHeight + 45;
    for (const GuildInvestInfo* option : options) {
        y -= kOptionHeight;
        addOption(*option, y);
    }
}

void GuildInvestLayer::cancelTouched() {
    // The class name is needed: an unqualified call would reach this class's closeTouched, which
    // calls cancelTouched again without end.
    DialogLayer::closeTouched();
}

void GuildInvestLayer::addOption(const GuildInvestInfo& option, float y) {
    const int id = option.getId();
    // The tag carries the option to investTouched: id 3 is stored as 103, and the 100 is taken off
    // there.
    MenuItem* button =
        ui::button(menu(), "guild_btn_empty_2.png", ui::midline(panel(), y), {this, &GuildInvestLayer::investTouched})
            .tag(id + kOptionTagBase);
    const Vec2 middle = button->getContentCenter();
    ui::sprite(button, currencyPicture(option), middle + Vec2(-45, 0)).z(1);
    m_prices[id] = ui::bitmapLabel(button, std::to_string(option.getCount()), middle + Vec2(25, 0)).scale(1.2f).z(1);
}

void GuildInvestLayer::activate(Object*) {
    DialogLayer::activate();
    // Done at each opening, because the balance may have changed since the last one while the
    // buttons are made only once.
    for (const auto& [id, price] : m_prices) {
        const GuildInvestInfo* option = masterData()->getGuildInvestInfo(id);
        if (option) price->setColor(canPay(*option) ? GAME_WHITE : GAME_FLAG_RED);
    }
}

void GuildInvestLayer::investTouched(MenuItem* optionButton) {
    AudioManager::playUIOpenEffect();
    const int investId = optionButton->getTag() - kOptionTagBase;
    const GuildInvestInfo* option = masterData()->getGuildInvestInfo(investId);
    if (!option) return;
    // A failed check returns before deactivate, so the options stay open for another choice.
    if (option->getType() == GuildInvestInfo::costsCoins && !ui::requireCoins(option->getCount())) return;
    if (costsDiamonds(*option) && !ui::requireDiamonds(option->getCount())) return;
    deactivate();
    m_screen->viewInvestCommitLayer(m_type, investId);
}

GuildInvestCommitLayer::GuildInvestCommitLayer(GuildBuildLayer* screen)
    : DialogLayer(kConfirmationLevel), m_screen(screen) {
    addAlertPanel({kWidth, 280});
    m_cost = addRow("STRING_GUILD_BUILD_TIPS_1", kCoinPicture, 220);
    m_money = addRow("STRING_GUILD_BUILD_TIPS_2", guild::kCoinPicture, 180);
    m_coins = addRow("STRING_GUILD_BUILD_TIPS_2", kCoinPicture, 150);
    m_experience = ui::label(panel(), "", 18, ui::midline(panel(), 110), GAME_DEFAULT_CONTENT_COLOR_1);
    ui::button(menu(), "btn_commit_2.png", ui::midline(panel(), 50, -68),
               {this, &GuildInvestCommitLayer::commitTouched});
    ui::button(menu(), "btn_cancel_2.png", ui::midline(panel(), 50, 68),
               {this, &GuildInvestCommitLayer::cancelTouched});
}

void GuildInvestCommitLayer::setGuildBuildLayer(GuildBuildLayer* screen) {
    m_screen = screen;
}

GuildInvestCommitLayer::Row GuildInvestCommitLayer::addRow(const char* captionKey, const std::string& icon, float y) {
    // Icon and amount hang on this node, so hiding it hides the whole row.
    Node* line = ui::node(panel(), ui::midline(panel(), y));
    ui::label(line, tr(captionKey), 18, {-68, 0}, GAME_DEFAULT_CONTENT_COLOR_1);
    return {.line = line,
            .icon = ui::sprite(line, icon, {-28, 0}).scale(0.8f),
            .amount = ui::bitmapLabel(line, "", {30, 0}).color(GAME_DEFAULT_CONTENT_COLOR_1)};
}

void GuildInvestCommitLayer::updateInfo(GUILD_BUILD_TYPE type, int investId) {
    m_type = type;
    m_investId = investId;
    const GuildInvestInfo* option = masterData()->getGuildInvestInfo(investId);
    if (!option) return;

    // The dialog is reused, so the picture left by an earlier choice in the other currency has to
    // be replaced.
    m_cost.icon->setPicture(currencyPicture(*option));
    m_cost.amount->setText(std::to_string(option->getCount()));
    m_money.amount->setText(std::to_string(option->getMoney()));
    // An option that gives no coins shows no row for them.
    m_coins.line->setVisible(option->getCoin() >= 1);
    m_coins.amount->setText(std::to_string(option->getCoin()));
    m_experience->setText(tr("STRING_GUILD_BUILD_TIPS_3", investedName(type), option->getExp()));
}

void GuildInvestCommitLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    WebCallbacks callbacks = guild::answeredBy({.dialog = this,
                                                .onDone = [this](const Reply& reply) { investSuccessed(reply); },
                                                .onNotMember = [this](const Reply& reply) { guildLost(reply); }});
    // Assigned after answeredBy, so that it stands in place of any failure handler set there.
    callbacks.failure = [](const char*, HttpResponse*) { apiFailed(); };
    WebApi::invest(static_cast<int>(m_type), m_investId, callbacks);
}

void GuildInvestCommitLayer::apiFailed() {
    Reply::failed();
}

void GuildInvestCommitLayer::investSuccessed(const Reply& reply) {
    // Has to come before updateInfo and the notification, as the cards read the stored guild. The
    // stored playerGuildBuild is also what viewInvestLayer looks at to turn down a second
    // investment in the same building.
    reply.store(keys::playerInfo.withNotices(), keys::guildInfo, keys::playerGuildInfo, keys::playerGuildBuild);
    deactivate();
    ui::tip("STRING_GUILD_BUILD_TIPS_5");
    if (m_screen) m_screen->updateInfo();
    Notifications::post(Topic::kGuildValueChange);
}

void GuildInvestCommitLayer::guildLost(const Reply& reply) {
    // Once this is null, a card that is updated returns early and keeps its drawing.
    playerData()->setGuildInfo(nullptr);
    reply.store(keys::playerGuildInfo);
    ui::tip("STRING_GUILD_BUILD_TIPS_6");
    if (m_screen) m_screen->viewGuildNewLayer();
}

void GuildInvestCommitLayer::cancelTouched() {
    closeTouched();
}
