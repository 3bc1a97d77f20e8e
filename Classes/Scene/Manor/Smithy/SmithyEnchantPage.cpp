/*
 * Lets the player pick a hero and one of the pieces that hero wears, prices its two enchantments
 * and opens the preview that places the order. A choice runs downwards: updateInfo stores the
 * hero, updateHeroInfo drops the chosen piece, updateEquipmentInfo refills the slot icons, and
 * updateEnchantInfo redraws tips and costs. Of the choice the page keeps only m_heroId and
 * m_pieceId, with 0 for none, and looks the records up again at each use. A record that has gone
 * therefore sets its id back to 0 at the next refresh.
 */
#include "Scene/Manor/Smithy/SmithyEnchantPage.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"
#include "Scene/Manor/Smithy/SmithyDialogs.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Tips/EquipmentTips.h"

namespace {
constexpr Size kTipsView{200, 240};
}  // namespace

SmithyEnchantPage::SmithyEnchantPage(TouchLayer* owner, Size size)
    : m_menu(ui::menu(this, owner->controlPriority(2)).z(10)) {
    setContentSize(size);
    addHero();
    addSlots(owner);
    m_pieceTips = ui::place(this, EquipmentTips::create(), {604, 166});
    m_pieceTips->setTouchPriority(owner->controlPriority());
    addCosts();

    m_chooser = ui::place(owner, make<ManorSmithySelectLayer>([this](int heroId) { updateInfo(heroId); }));
    // The dialogs are children of the owner, not of the page, so whileAlive ties the preview's
    // callback to the page's own lifetime.
    m_preview = ui::place(owner, make<ManorSmithyPreviewLayer>(whileAlive(this, [this] {
                              // updateHeroInfo would not do here, because it drops the chosen
                              // piece; these two calls keep the piece selected and show its new
                              // state.
                              updateEquipmentInfo();
                              updateEnchantInfo();
                          })));
    auto* smithy = dynamic_cast<ManorSmithyLayer*>(owner);
    m_chooser->setManorSmithyLayer(smithy);
    m_preview->setManorSmithyLayer(smithy);
}

void SmithyEnchantPage::addHero() {
    m_heroCard = ui::place(this, HeroViewItem::create(), {118, 310}).scale(1.1f);
    ui::button(m_menu, "smithy_btn_select_hero.png", {118, 189}, {this, &SmithyEnchantPage::selectHeroTouched});
    ui::sprite(this, "smithy_line.png", {218, 278});
    ui::sprite(this, "loading_decoration_1.png", ui::fromTopLeft(this, {225, 106})).anchor(Anchor::topLeft).scale(0.6f);
    ui::sprite(this, "loading_decoration_2.png", {getWidth() - 16, 156}).anchor(Anchor::bottomRight).scale(0.6f);
}

void SmithyEnchantPage::addSlots(TouchLayer* owner) {
    constexpr std::array kSlots{EquipmentSlot::head,    EquipmentSlot::weapon, EquipmentSlot::offHand,
                                EquipmentSlot::jewelry, EquipmentSlot::chest,  EquipmentSlot::shoulder,
                                EquipmentSlot::leg,     EquipmentSlot::feet};
    // The index gives the place in the three-column grid and the slot gives the key in m_slots, so
    // the array above can be reordered without touching the lookups.
    for (int index = 0; const int slot : kSlots) {
        EquipmentIcon* icon =
            ui::place(this, ui::equipmentSlot(slot), ui::gridPosition(index++, 3, {308, 360}, {114, 83}));
        // The handler takes the icon, not a piece id: slotTouched reads the id at the tap, so
        // refilling the icons needs no new handlers.
        owner->onTap(icon, [this, icon] { slotTouched(icon); });
        m_slots[slot] = icon;
    }
    m_selection = ui::sprite(this, "icon_border_select.png").hidden();
}

void SmithyEnchantPage::addCosts() {
    Node* bar = ui::sprite(this, "smithy_bottom.png", ui::midline(this, 88));
    for (const float x : {14.0f, bar->getWidth() - 14}) ui::sprite(bar, "icon_decoration_3.png", {x, 16});
    ui::sprite(bar, "smithy_label_cost.png", {85, 96});

    // x is the centre of the material icon, and the other parts stand at fixed offsets from it:
    // for x = 171 the price starts at 358, for x = 518 at 705.
    const auto addCost = [bar](float x, const char* captionKey, const char* currency) {
        CostView view;
        view.material = ui::place(bar, ItemIcon::create(), {x, 82}).scale(0.9f);
        view.material->setGray(true);
        view.name = ui::label(bar, "", 18, {x, 82 - 44});
        ui::label(bar, tr(captionKey), 18, {x + 97, 105}, GAME_FLAG_GREEN);
        ui::sprite(bar, currency, {x + 167, 105}).scale(0.75f);
        view.price = ui::bitmapLabel(bar, "", {x + 187, 105}).anchor(Anchor::left);
        return view;
    };
    m_normalCost = addCost(171, "STRING_MANOR_SMITHY_TIPS_5_1", "icon_coin.png");
    m_seniorCost = addCost(518, "STRING_MANOR_SMITHY_TIPS_5_2", "icon_diamond.png");
    ui::button(m_menu, "smithy_btn_enchant_normal.png", {323, 68}, {this, &SmithyEnchantPage::enchant1Touched});
    ui::button(m_menu, "smithy_btn_enchant_senior.png", {675, 68}, {this, &SmithyEnchantPage::enchant2Touched});
}

void SmithyEnchantPage::updateInfo(int heroId) {
    m_heroId = heroId;
    if (const PlayerHero* hero = playerData()->getPlayerHeroById(heroId)) m_heroCard->updateInfo(hero, false);
    updateHeroInfo();
}

// The piece is dropped before the hero is looked up, so tips, costs and selection are cleared even
// when the hero has gone.
void SmithyEnchantPage::updateHeroInfo() {
    m_pieceId = 0;
    updateEnchantInfo();
    const PlayerHero* hero = playerData()->getPlayerHeroById(m_heroId);
    if (!hero) {
        m_heroId = 0;
        m_heroCard->setEmpty();
        for (const auto& [slot, icon] : m_slots) icon->updateInfo();
        return;
    }
    ui::showOffHandFrame(m_slots[EquipmentSlot::offHand], hero->getOccupationId());
    updateEquipmentInfo();
}

// With no hero this hands over to updateHeroInfo, which calls back only when it finds one. The id
// is set to 0 first, so the two do not call each other endlessly.
void SmithyEnchantPage::updateEquipmentInfo() {
    const PlayerHero* hero = playerData()->getPlayerHeroById(m_heroId);
    if (!hero) {
        m_heroId = 0;
        return updateHeroInfo();
    }
    for (const auto& [slot, icon] : m_slots)
        icon->updateInfo(playerData()->getPlayerEquipmentById(hero->getEquipmentId(slot)));
}

// A chosen piece that the player no longer has counts as no choice: m_pieceId returns to 0, and
// enchant then asks for a piece again.
void SmithyEnchantPage::updateEnchantInfo() {
    const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(m_pieceId);
    m_selection->setVisible(piece != nullptr);
    if (piece) {
        m_pieceTips->updateInfo(piece, nullptr, nullptr, false);
        m_pieceTips->adjustViewSize(kTipsView);
    } else {
        m_pieceId = 0;
        m_pieceTips->clearContent();
    }
    if (!piece) {
        m_normalCost.clear();
        m_seniorCost.clear();
        return;
    }
    // Without an enchant row the costs keep what they showed.
    if (const auto cost = smithy::enchantCost(*piece, smithy::normalEnchant)) m_normalCost.show(*cost);
    if (const auto cost = smithy::enchantCost(*piece, smithy::seniorEnchant)) m_seniorCost.show(*cost);
}

void SmithyEnchantPage::CostView::clear() const {
    price->setText("");
    name->setText("");
    material->updateInfo();
}

/// A material that the master data lacks leaves its icon and name as they were.
void SmithyEnchantPage::CostView::show(const smithy::EnchantCost& cost) const {
    price->setText(std::to_string(cost.price));
    const ItemInfo* item = masterData()->getItemInfo(cost.itemId);
    if (!item) return;
    name->setText(item->getName());

    // Owning exactly the needed count is enough; with 4 of 5 the picture is disabled. The name's
    // colour follows the item's grade alone.
    const bool enough = ownedCount(cost.itemId) >= cost.itemCount;
    name->setColor(Util::getGradeColor(item->getGrade()));
    material->updateInfo(item);
    material->setCount(cost.itemCount);
    material->setCountColor(ui::enoughColor(enough));
    material->setPicEnable(enough);
}

void SmithyEnchantPage::slotTouched(const EquipmentIcon* icon) {
    const int pieceId = icon->getPlayerEquipmentId();
    // An icon without a piece gives 0. A second tap on the chosen piece is dropped as well, since
    // nothing would change.
    if (pieceId == 0 || pieceId == m_pieceId) return;
    m_pieceId = pieceId;
    // Icons and frame are both children of the page, so the position needs no conversion.
    m_selection->setPosition(icon->getPosition());
    updateEnchantInfo();
}

void SmithyEnchantPage::selectHeroTouched() {
    AudioManager::playUIOpenEffect();
    m_chooser->activate();
}

// Checks in turn the choice, the piece, its enchant level, the cost row, the material and the
// money, and stops at the first that fails. Passing them only opens the preview; nothing is spent
// or sent here.
void SmithyEnchantPage::enchant(int type) {
    AudioManager::playUIOpenEffect();
    if (!ui::require(m_pieceId != 0, "STRING_MANOR_SMITHY_TIPS_7")) return;
    const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(m_pieceId);
    if (!piece) return;
    if (const char* refusal = smithy::alreadyEnchantedKey(piece->getEnchantFlag(), type)) return ui::tip(refusal);
    const auto cost = smithy::enchantCost(*piece, type);
    if (!cost || cost->itemId == 0) return logError("DATA ERROR");
    if (!ui::require(ownedCount(cost->itemId) >= cost->itemCount, "STRING_ERROR_ITEM_NOT_ENOUGH")) return;
    if (!(type == smithy::normalEnchant ? ui::requireCoins(cost->price) : ui::requireDiamonds(cost->price))) return;
    m_preview->activate();
    m_preview->updateInfo(m_pieceId, type);
}
