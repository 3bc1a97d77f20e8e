/*
 * Supplies the board, cost labels, material icons, tooltip and rules dialog shared by the two
 * growth screens. A subclass first places the parts with the add functions, then fills them with
 * the show functions whenever its hero changes. The order matters, since the label and currency
 * pointers are null until addRequiredLevel and addStepButton have run.
 */
#include "Scene/Fort/Growth/GrowthScreen.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/ItemTips.h"

GrowthRules::GrowthRules(const Content& content) : RulesDialog(3, content.title, Size(360, 450)) {
    constexpr float kColumnX = 30;
    constexpr float kHeadingLine = 30;
    raiseControlsAfterPopIn();
    // The column stands 30 in from the panel's left edge, and its first text 50 below its top, under any heading.
    page()->setPositionX(kColumnX);
    page()->addHeading(content.heading, kHeadingLine);
    page()->addTexts(content.keyFormat, 1, content.count);
}

GrowthScreen::GrowthScreen(const char* title, const char* boardPicture) {
    addTopBanner();
    addTitle(title)->setZOrder(1);
    m_board = addBoard(boardPicture, 68);
    m_boardMenu = ui::menu(m_board, controlPriority());
    m_itemTips = ui::place(this, ItemTips::create(), {694, 100}).anchor(Anchor::bottomRight).z(100).hidden();
    // Any touch on the screen puts the tooltip away; only a tap on a material brings it up.
    onAnyTouch([this] { m_itemTips->setVisible(false); });
}

// For a position of {635, 375} the number stands at {685, 375} and the arrow at {655, 305}.
void GrowthScreen::addRequiredLevel(Vec2 position, bool leftAnchored) {
    ui::sprite(m_board, "hero_star_lbl_level.png", position);
    m_requiredLevel = ui::label(m_board, "--", 20, position + Vec2(50, 0), GAME_BLACK);
    if (leftAnchored) m_requiredLevel->setAnchorPoint(Anchor::left);
    ui::sprite(m_board, "hero_star_icon_arrow.png", position + Vec2(20, -70));
}

ItemIcon* GrowthScreen::addMaterial(Vec2 position) {
    ItemIcon* icon = ui::place(m_board, ItemIcon::create(), position);
    // The item is read from the icon at the time of the tap, so one handler stays right however
    // often showMaterial changes the icon.
    onTap(icon, [this, icon] { showItemTips(icon->getItemId()); });
    return icon;
}

MenuItem* GrowthScreen::addStepButton(const char* picture, Vec2 position, MenuCallback callback,
                                      bool priceLeftAnchored) {
    m_currency = ui::sprite(m_board, "icon_coin.png", position + Vec2(90, 0));
    m_price = ui::label(m_board, "----", 20, position + Vec2(110, 0));
    if (priceLeftAnchored) m_price->setAnchorPoint(Anchor::left);
    // Starts disabled, so nothing can be requested before the subclass has found a step and
    // enabled it.
    return ui::grayButton(m_boardMenu, picture, position, std::move(callback)).enabled(false);
}

void GrowthScreen::addRules(Vec2 buttonPosition, GrowthRules* rules) {
    // At 200 the rules lie above the tooltip, which has 100.
    m_rules = ui::place(this, rules).z(200);
    ui::button(m_boardMenu, "hero_star_icon_tips.png", buttonPosition, {this, &GrowthScreen::onClickTips});
}

void GrowthScreen::onClickTips() {
    AudioManager::playUIOpenEffect();
    m_rules->activate();
}

namespace {

void show(Label* label, const std::string& text, std::optional<Color3> color) {
    label->setText(text);
    // Without a colour the label keeps its last one, so a caller that may have turned it red has
    // to pass the normal colour to undo that.
    if (color) label->setColor(*color);
}

}  // namespace

void GrowthScreen::showRequiredLevel(int level, std::optional<Color3> color) {
    show(m_requiredLevel, std::to_string(level), color);
}

void GrowthScreen::showNoRequiredLevel(std::optional<Color3> color) {
    show(m_requiredLevel, "--", color);
}

void GrowthScreen::showPrice(int price, std::optional<Color3> color) {
    show(m_price, std::to_string(price), color);
}

void GrowthScreen::showNoPrice(std::optional<Color3> color) {
    show(m_price, "----", color);
}

void GrowthScreen::showCurrency(bool inCoins) {
    m_currency->setPicture(inCoins ? "icon_coin.png" : "icon_diamond.png");
}

// The count beside the icon is read from the player's stored items, so a reply must be stored
// before this is called again.
void GrowthScreen::showMaterial(ItemIcon* icon, int itemId, int needed) {
    const ItemInfo* item = masterData()->getItemInfo(itemId);
    if (!item) return icon->updateInfo();
    icon->updateInfo(item);
    icon->setCurAndNeed(ownedCount(itemId), needed);
}

void GrowthScreen::showItemTips(int itemId) {
    const ItemInfo* item = masterData()->getItemInfo(itemId);
    // An unknown item, such as that of an emptied icon, opens no tooltip.
    if (!item) return;
    m_itemTips->updateInfo(item);
    m_itemTips->setVisible(true);
}
