/*
 * Shows what a sale would return and passes the confirmed sale to the hero screen. updateInfo
 * works the returns out anew and rebuilds the rows under m_returns, while the amount and price
 * labels stay and only change their text. Rows are placed by their depth below the top of the
 * content, and m_returns is then moved up to the content's height, so those depths hold for a list
 * of any length.
 */
#include "Scene/Hero/Sale/HeroSoldLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/Sale/SaleRules.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"

namespace {

constexpr Size kListSize{510, 233};
constexpr float kRowHeight = 80;
constexpr int kColumns = 4;

}  // namespace

HeroSoldLayer::HeroSoldLayer(HeroLayer* heroLayer) : m_heroLayer(heroLayer) {
    setZOrder(200);
    addFrame(frames::kList, "hero_label_returns.png");
    m_summon = addAmount("icon_summon.png", -170);
    m_coins = addAmount("icon_coin.png", 50);

    const Vec2 listCenter = ui::midline(panel(), 226);
    ui::sprite(panel(), "hero_returns_bg.png", listCenter);
    // Taking half the size from the centre gives the corner at which the list's rectangle starts.
    m_list = ui::scrollView(panel(), {listCenter - kListSize.center(), kListSize}, controlPriority());
    m_returns = ui::node(m_list);

    addPriceLine();
    ui::button(menu(), "hero_btn_sold.png", ui::midline(panel(), 60), {this, &HeroSoldLayer::soldTouched});
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_list, controlPriority());
}

Label* HeroSoldLayer::addAmount(const char* icon, float dx) {
    const Sprite* picture = ui::sprite(panel(), icon, ui::midline(panel(), 374, dx));
    return ui::bitmapLabel(panel(), "", ui::rightOf(picture, 8)).anchor(Anchor::left);
}

void HeroSoldLayer::addPriceLine() {
    // Caption, icon and price share this node, so updateInfo can show or hide them together.
    m_priceLine = ui::node(panel(), ui::midline(panel(), 60, 90));
    m_price = ui::label(m_priceLine, "", 24, {});
    ui::lineUp({ui::label(m_priceLine, tr("STRING_HERO_SOLD_TIPS_6"), 20, {}),
                ui::sprite(m_priceLine, "icon_diamond.png", {}), m_price},
               {0, 0}, 6);
}

void HeroSoldLayer::updateInfo(int heroId, bool senior) {
    // The old rows go before the hero is looked up, so an unknown id leaves an empty list, while
    // the amounts above it keep their last texts.
    m_returns->removeAllChildren();
    // showItems reads this for the layout and soldTouched for the sale, so it is set before either
    // can run.
    m_senior = senior;
    const PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
    if (!hero) return;

    const SaleReturns returns = SaleReturns::of(*hero, senior);
    const HeroSold* terms = masterData()->getHeroSold(hero->getMonsterId());
    m_summon->setText(senior ? "" : std::to_string(returns.summon));
    if (senior) {
        // Without the hero's terms the rest of the dialog keeps what it showed.
        if (!terms) return addRow("hero_label_card.png", {}, kRowHeight / 2);
        addRow("hero_label_card.png", {{GoodsKind::item, terms->getItemId(), returns.heroCards}}, kRowHeight / 2);
        m_price->setText(fmt::format("x{}", terms->getDiamond()));
    }
    m_priceLine->setVisible(senior);
    m_coins->setText(std::to_string(returns.coins));
    showItems(returns);
}

void HeroSoldLayer::showItems(const SaleReturns& returns) {
    // Depths point to the middle of a line. Potions sit at 40 in a plain sale and at 120 in a
    // senior one, where the hero's cards take the first line.
    const float potionDepth = (m_senior ? 1.5f : 0.5f) * kRowHeight;
    const float cardDepth = potionDepth + kRowHeight;
    // The division keeps its fraction, so the gap grows with each card: five cards give 5 / 4 + 1
    // = 2.25 lines, or 180 below the first card line. The second card line is at 80, which leaves
    // the medal row clear of it.
    const float advanceDepth = cardDepth + (static_cast<float>(returns.skillCards.size()) / kColumns + 1) * kRowHeight;
    addRow("hero_label_exp_potion.png", returns.potions, potionDepth);
    addRow("hero_label_skill_card.png", returns.skillCards, cardDepth);
    // The vector holds one item or none, so a hero without advance items still gets the caption,
    // with no icon.
    addRow("hero_lbl_medal.png", std::vector(returns.advanceItems.count >= 1 ? 1 : 0, returns.advanceItems),
           advanceDepth);

    // Half a line is added because advanceDepth marks the middle of the last row. A plain sale
    // without skill cards comes to 200 + 40 = 240, just over the list's 233.
    const float height = std::max(kListSize.height, advanceDepth + kRowHeight / 2);
    m_list->setContainerSize({kListSize.width, height});
    m_returns->setPositionY(height);
    // Scrolling comes last, since the top depends on the container size set above.
    m_list->scrollToTop();
}

void HeroSoldLayer::addRow(const char* caption, const std::vector<Goods>& goods, float depth) {
    ui::sprite(m_returns, caption, {110, -depth}).anchor(Anchor::right);
    for (int index = 0; const Goods& item : goods) {
        const Vec2 position = ui::gridPosition(index++, kColumns, {170, -depth}, {96, kRowHeight});
        ui::place(m_returns, ui::goodsIcon(item), position).scale(0.65f);
    }
}

void HeroSoldLayer::soldTouched() {
    AudioManager::playUIOpenEffect();
    // Only the kind of sale is passed on, not the hero's id.
    m_heroLayer->disbandHero(m_senior);
    deactivate();
}

void HeroSoldLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}
