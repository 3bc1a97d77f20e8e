/*
 * Shows the player's name, level, experience, currencies and energy, building all nodes once and
 * afterwards changing only their contents and visibility. The figures come from the player store:
 * notifications lead to `updateInfo` and `updateMedalInfo`, while a one-second schedule runs the
 * energy countdown as long as the banner is on stage. A tap on the plus button uses up an owned
 * energy item through the server, whose reply goes back into the store, or hands over to
 * `CommitEnergyLayer` if there is none.
 */
#include "Widget/TopBanner.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr const char* kCounterFont = "font/ui_font_4.fnt";
/// The items that give energy, in the order in which they are used up.
constexpr int kEnergyItems[] = {70, 5};

/// Empty until the player's figures come, but for the medals, which start at "0".
Label* addCounter(Node* plate, float x = 90, const std::string& text = "") {
    return ui::bitmapLabel(plate, text, {x, 19}, kCounterFont).scale(0.85f);
}

// A missing row stays distinct from a figure of 0: `LevelProgress::of` starts from 0 if the level
// before has none, and reports "Max" if the next one has none.
std::optional<int> experienceOfLevel(int level) {
    const ExpInfo* row = masterData()->getExpInfo(level);
    return row ? std::optional(row->getCastellan()) : std::nullopt;
}

}  // namespace

// With 100 for the level before, 300 for this one and an experience of 150, the span is 200 and
// the gain 50, which gives 25 percent and "50/200".
LevelProgress LevelProgress::of(int experience, std::optional<int> previous, std::optional<int> current, bool hasNext) {
    const int start = previous.value_or(0);
    const int span = hasNext ? current.value_or(1) - start : 0;
    const int gained = std::max(0, std::min(experience - start, span));
    // Besides a filled level this catches the last one, where span and gain are both 0, and so
    // keeps the division below from dividing by zero. The defaults stand for a full bar and "Max".
    if (gained == span) return {};
    return {std::clamp(gained * 100.0f / span, 0.0f, 100.0f), fmt::format("{}/{}", gained, span)};
}

LevelProgress LevelProgress::of(const PlayerInfo& player) {
    const int level = player.getPlayerLevel();
    // The cap wins over the table, even if that has rows for higher levels.
    if (level >= gameConstant(KEY_GAME_MAX_LEVEL)) return {};
    return of(player.getPlayerExp(), experienceOfLevel(level - 1), experienceOfLevel(level),
              experienceOfLevel(level + 1).has_value());
}

TopBanner* TopBanner::create(int type) {
    auto* banner = make<TopBanner>();
    banner->setType(type);
    return banner;
}

// The menu has to exist before the two builders run, as they put the castellan's panel and the
// plus button into it.
TopBanner::TopBanner() : m_recoverySeconds(gameConstant(KEY_PER_ENERGY_RECOVER_TIME)), m_menu(ui::menu(this).z(1)) {
    addCastellanPanel();
    addCounters();
    Notifications::observe(Topic::kUpdatePlayerInfo, this, &TopBanner::updateInfo);
    Notifications::observe(Topic::kUpdatePlayerMedalInfo, this, &TopBanner::updateMedalInfo);
    // Fills in what the store already holds instead of waiting for the next notification. It
    // writes to the labels without checking them, so it must follow both builders.
    updateInfo();
}

void TopBanner::addCastellanPanel() {
    const char* picture = "top_castellan_bg.png";
    Node* panel =
        ui::tab(m_menu, picture, picture, {4, -4}, {this, &TopBanner::castellanTouched}).anchor(Anchor::topLeft);
    m_castellanPanel = panel;
    // Drawn over the rest of the panel, as the picture comes last, when it arrives.
    m_figure = ui::remotePicture(panel, "", {53, 61}).z(1);
    m_name = ui::label(panel, "", 18, {175, 80.5f}, {240, 231, 79});
    Sprite* badge = ui::sprite(panel, "top_castellan_level_bg.png", {13, 18});
    m_level = ui::bitmapLabel(badge, "", badge->getContentCenter(), kCounterFont).scale(0.8f).color(GAME_YELLOW);
    ui::sprite(panel, "top_label_vip.png", {150, 55});
    m_panelVip = ui::bitmapLabel(panel, "", {180, 55}).scale(0.8f).color(GAME_YELLOW);
    m_experienceBar = ui::bar(panel, "top_castellan_exp_bar.png", {99, 40}, 100).anchor(Anchor::left);
    m_experience = ui::bitmapLabel(panel, "", {162, 40}).scale(0.7f).color(GAME_YELLOW);
}

void TopBanner::addCounters() {
    m_vipPlate = ui::sprite(this, "top_bg_vip.png", {230, -39});
    m_vip = ui::bitmapLabel(m_vipPlate, "", {118, m_vipPlate->getHeight() / 2 + 2}).color(GAME_YELLOW);
    m_diamonds = addCounter(ui::sprite(this, "top_bg_diamond.png", {390, -33}));
    m_coins = addCounter(ui::sprite(this, "top_bg_coin.png", {540, -33}));

    m_energyPlate = ui::sprite(this, "top_bg_energy.png", {690, -33});
    m_energy = addCounter(m_energyPlate, 80);
    // Placed 24 below the energy figure, which must therefore be made first. As a child of the
    // plate it disappears with it.
    m_energyClock = ui::bitmapLabel(m_energyPlate, "", m_energy->getPosition() - Vec2(0, 24)).scale(0.75f);
    m_plusButton = ui::button(m_menu, "icon_plus.png", m_energyPlate->getPosition() + Vec2(60, -5),
                              {this, &TopBanner::plusTouched});

    // Takes nearly the same place as the energy plate, so only one of the two may show;
    // `showMedal` swaps them.
    m_medalPlate = ui::sprite(this, "top_bg_diamond.png", {705, -33}).hidden();
    ui::sprite(m_medalPlate, "image/item/dj0604.png", {20, m_medalPlate->getHeight() / 2 - 4}).scale(0.65f);
    m_medals = addCounter(m_medalPlate, 90, "0");
}

void TopBanner::setType(int type) {
    // The panel and the VIP plate share the left of the strip, so a valid type shows exactly one
    // of them.
    if (type != plain && type != withCastellan) return;
    m_castellanPanel->setVisible(type == withCastellan);
    m_vipPlate->setVisible(type == plain);
}

void TopBanner::showMedal() {
    updateMedalInfo();
    m_medalPlate->setVisible(true);
    m_energyPlate->setVisible(false);
    // The button belongs to the menu and not to the energy plate, so hiding the plate doesn't hide
    // it.
    m_plusButton->setVisible(false);
}

void TopBanner::onEnter() {
    Node::onEnter();
    schedule(&TopBanner::updateTime, 1.0f);
}

void TopBanner::onExit() {
    unschedule(&TopBanner::updateTime);
    Node::onExit();
}

void TopBanner::updateInfo() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Before the player's data is there, the labels stay as they were made.
    if (!player) return;
    // A figure of 0 leaves the picture as it is.
    if (player->getPlayerFigure() != 0)
        m_figure->setPic(pictures::roundPortrait(player->getPlayerFigure()), 255, BasePic::WhileLoading::keep);
    m_name->setText(player->getPlayerName());
    m_level->setText(std::to_string(player->getPlayerLevel()));
    // Both are kept current although one may be hidden, so `setType` can switch between them
    // without an update.
    for (Label* vip : {m_vip, m_panelVip}) vip->setText(std::to_string(player->getVipLevel()));
    showExperience(*player);
    m_diamonds->setText(Util::getFormatNumber(player->getDiamond()));
    m_coins->setText(Util::getFormatNumber(player->getCoin()));
    m_energy->setText(fmt::format("{}/{}", player->getEnergy(), player->getEnergyMax()));
}

void TopBanner::showExperience(const PlayerInfo& player) {
    const LevelProgress progress = LevelProgress::of(player);
    m_experienceBar->setPercentage(progress.percent);
    m_experience->setText(progress.text);
}

void TopBanner::updateMedalInfo() {
    // Without a campaign record the former number stays, at first "0".
    if (const PlayerTeamCompaign* campaign = playerData()->getPlayerTeamCompaign()) {
        m_medals->setText(std::to_string(campaign->getMedal()));
    }
}

void TopBanner::updateTime() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    if (player->getEnergy() >= player->getEnergyMax()) return m_energyClock->setVisible(false);

    // The difference is held within the range of an int instead of overflowing.
    const int elapsed = saturated::difference(Util::getCurrentTime(), player->getEnergyUpdateTime());
    // With 300 seconds per point and 120 elapsed, the clock shows 180. It still shows 0 at 300;
    // from 301 on `adjustDate` is called at each tick, and the clock keeps its text until the
    // update time moves or the energy is full.
    if (elapsed > m_recoverySeconds) return PlayerInfo::adjustDate();
    m_energyClock->setVisible(true);
    m_energyClock->setText(Util::getFormatTimeStr2(m_recoverySeconds - elapsed));
}

void TopBanner::castellanTouched() {
    AudioManager::playUIOpenEffect();
    // Empty unless `setMajorLayer` was called; a tap then only makes the sound.
    if (m_openProfile) m_openProfile();
}

void TopBanner::plusTouched() {
    AudioManager::playUIOpenEffect();
    // The order of `kEnergyItems` decides: item 5 is used only when no item 70 is left.
    const auto* owned = std::ranges::find_if(kEnergyItems, [](int itemId) { return ownedCount(itemId) > 0; });
    if (owned == std::end(kEnergyItems)) return CommitEnergyLayer::CommitEnergyOn();
    // Kept for `useItemSuccessed`, which receives only the reply's body and needs the id to name
    // the item.
    m_usedItemId = *owned;
    WebApi::useItem(m_usedItemId, {this, &TopBanner::useItemSuccessed, Reply::offerResend});
}

void TopBanner::useItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that isn't accepted changes nothing in the store and shows no tip.
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerBagItemArray);
    if (const ItemInfo* item = masterData()->getItemInfo(m_usedItemId)) {
        ui::tip("STRING_USE_ITEM_ENERGY", item->getName(), item->getPotionAmount());
    }
}
