/*
 * Turns a mission's reply into hidden hero cards and loot icons, which the caller reveals later.
 * `addHeroCards` also updates the player's store, so the cards' old and new records are compared
 * while it runs; `showHeroCards` then only plays what the cards were given.
 */
#include "Scene/Battle/Result/Spoils.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Widget/Battle/HeroResultItem.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

namespace spoils {

std::vector<HeroResultItem*> addHeroCards(Node* parent, Vec2 first, const Reply& reply, int exp) {
    std::vector<HeroResultItem*> cards;
    for (PlayerHero* after : reply.records<PlayerHero>("playerHeroArray")) {
        const PlayerHero* before = playerData()->getPlayerHeroById(after->getId());
        HeroResultItem* card =
            ui::place(parent, HeroResultItem::create(), first + Vec2(114 * cards.size(), 0)).hidden();
        // A hero that the store does not hold yet has nothing to grow from but its new record.
        card->updateInfo(before ? before : after, after);
        ui::bitmapLabel(card, fmt::format("Exp+{}", exp), ui::midline(card, -24)).scale(0.75f);
        cards.push_back(card);
        // The store is changed only after the card has been filled. Done earlier, the lookup of
        // `before` would find the new record and the card would show no growth.
        playerData()->setPlayerHero(after);
    }
    return cards;
}

void showHeroCards(const std::vector<HeroResultItem*>& cards) {
    // Each card starts 0.1 seconds after the one before it: 0, 0.1, 0.2.
    for (int i = 0; i < std::ssize(cards); ++i) cards[i]->showExpInfo(0.1f * i);
}

std::vector<Node*> addLoot(Node* parent, Vec2 first, const Reply& reply, IconTips* tips, TipOpens opens) {
    const JsonValue log = reply.get("rewardLogArray");
    std::vector<Node*> icons;
    for (int i = 0; i < log.size(); ++i) {
        const Goods goods = Goods::fromJson(log[i]);
        if (goods.type != GoodsKind::item && goods.type != GoodsKind::equipment) continue;
        // Place and tag both follow the log's index, not the number of icons. If the second of
        // three entries is skipped, the icons stand at x offsets 0 and 230 with tags 0 and 2.
        BaseIcon* icon = ui::place(parent, ui::goodsIcon(goods), first + Vec2(115 * i, 0)).scale(1.2f).tag(i).hidden();
        icon->setCount(goods.count);
        if (opens == TipOpens::onTap) {
            tips->attach(icon);
        } else {
            tips->attachOnRelease(icon);
        }
        icons.push_back(icon);
    }
    return icons;
}

void countUp(Label* label, int amount) {
    label->setVisible(true);
    // Ends a count still running, which would otherwise go on writing to the same label.
    label->stopAllActions();
    // An amount of 250 reads "+125" halfway. The product is taken in double because a float cannot
    // hold every large int exactly.
    label->runAction(
        tween(1, [label, amount](float done) { label->setText(fmt::format("+{:.0f}", double{done} * amount)); }));
}

}  // namespace spoils
