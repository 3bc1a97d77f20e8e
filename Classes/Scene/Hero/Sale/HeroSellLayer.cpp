/*
 * Puts two ways of selling one hero side by side and passes the pick to the hero screen. The
 * constructor builds both offers before any hero is known; updateInfo then stores the hero and
 * fills in the diamond price. Both sale buttons end in choose, which hands over the stored id and
 * closes the dialog.
 */
#include "Scene/Hero/Sale/HeroSellLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Hero/HeroLayer.h"
#include "Widget/Kit/Build.h"

namespace {
// Plates and buttons both use this distance, negative for the left and positive for the right, so
// each button stays under its offer.
constexpr float kOfferDx = 195;
}

HeroSellLayer::HeroSellLayer(HeroLayer* heroLayer) : m_heroLayer(heroLayer) {
    setZOrder(200);
    addPanel(frames::kWide.picture, frames::kWide.rise);
    ui::button(menu(), "tips_close.png", ui::fromTopRight(panel(), frames::kWide.closeInset),
               {this, &HeroSellLayer::onClickClose});
    ui::label(panel(), tr("STRING_HERO_SOLD_TIPS_1"), 23, ui::belowTop(panel(), 72), GAME_DEFAULT_TIPS_COLOR_1);

    addOffer(-kOfferDx, "hero_label_sold.png", "STRING_HERO_SOLD_TIPS_2", "STRING_HERO_SOLD_TIPS_3");
    ui::button(menu(), "hero_btn_n_sold.png", ui::midline(panel(), 80, -kOfferDx),
               {this, &HeroSellLayer::onClickNormal});

    Node* senior =
        addOffer(kOfferDx, "hero_lable_senior_sold.png", "STRING_HERO_SOLD_TIPS_4", "STRING_HERO_SOLD_TIPS_5");
    // The row is centred once, with a three-digit text to give it a width. updateInfo changes the
    // text without lining the row up again.
    m_price = ui::label(senior, "x999", 24, {});
    ui::lineUpCentered(
        {ui::label(senior, tr("STRING_HERO_SOLD_TIPS_6"), 20, {}), ui::sprite(senior, "icon_diamond.png", {}), m_price},
        ui::midline(senior, 106), 6);
    ui::button(menu(), "hero_btn_h_sold.png", ui::midline(panel(), 80, kOfferDx),
               {this, &HeroSellLayer::onClickSenior});
    raiseMenuAfterPopIn();
}

Node* HeroSellLayer::addOffer(float dx, const char* title, const char* firstKey, const char* secondKey) {
    Sprite* plate = ui::sprite(panel(), "image/ui/hero_sold_bg_0.png", ui::midline(panel(), 226, dx));
    ui::sprite(plate, title, ui::belowTop(plate, 42));
    const float width = plate->getWidth() - 50;
    ui::paragraph(plate, tr(firstKey), 20, width, ui::fromTopLeft(plate, {25, 90}));
    ui::paragraph(plate, tr(secondKey), 20, width, ui::fromTopLeft(plate, {25, 200}), GAME_FLAG_GREEN);
    return plate;
}

void HeroSellLayer::updateInfo(int heroId) {
    m_heroId = heroId;
    const PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
    // The terms are found by the hero's monster id, not by the id of the player's hero. If the
    // hero or its terms are missing, the price label keeps its last text.
    const HeroSold* terms = hero ? masterData()->getHeroSold(hero->getMonsterId()) : nullptr;
    if (terms) m_price->setText(fmt::format("x{}", terms->getDiamond()));
}

void HeroSellLayer::choose(bool senior) {
    AudioManager::playUIOpenEffect();
    m_heroLayer->activateHeroSoldLayer(m_heroId, senior);
    deactivate();
}
