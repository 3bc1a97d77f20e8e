/*
 * Raises the star of the castellan, the one hero this screen deals with. Everything shown is
 * derived in updateInfo from the stored player data and the row of the next star. It runs once at
 * construction and again after a successful reply has been stored, so the screen keeps no hero of
 * its own.
 */
#include "Scene/Fort/Growth/HeroStarLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Fort/FortRules.h"
#include "Scene/Fort/FortScene.h"
#include "Scene/Fort/Growth/GrowthPanel.h"
#include "Util/Saturated.h"
#include "Web/WebApi.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr Color3 kLevelRed{255, 0, 0};
}  // namespace

HeroStarRuleLayer::HeroStarRuleLayer()
    : GrowthRules({.title = "hero_star_lbl_star_tips.png",
                   .heading = "hero_star_lbl_up_rule.png",
                   .keyFormat = "STRING_HERO_STAR_RULE_TIPS_%d",
                   .count = 4}) {}

HeroStarLayer::HeroStarLayer() : GrowthScreen("hero_star_lbl_star_title.png", "image/ui/hero_star_bg.jpg") {
    m_card = ui::place(board(), HeroViewItem::create(), {150, 325}).scale(1.2f);
    m_current = ui::place(board(), make<HeroStarPanel>(), {410, 325});
    m_next = ui::place(board(), make<HeroStarPanel>(), {790, 325});
    addRequiredLevel({585, 375}, true);

    ui::sprite(board(), "hero_star_lbl_expense.png", {150, 70});
    m_material = addMaterial({300, 70});
    m_button = addStepButton("hero_star_btn_up_star.png", {600, 70}, {this, &HeroStarLayer::upStar}, true);
    addRules({910, 70}, make<HeroStarRuleLayer>());
    // Must follow the creation of the parts above, which it fills.
    updateInfo();
}

void HeroStarLayer::updateInfo() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Fetched again on every update, since storing a reply may replace the hero object.
    const PlayerHero* castellan = playerData()->getPlayerHeroById(player->getCastellanHeroId());
    if (!castellan) return;
    m_card->updateInfo(castellan, true);
    m_current->updateInfo(*castellan, false);
    m_next->updateInfo(*castellan, true);

    const HeroStarInfo* next = masterData()->getHeroStarInfo(saturated::sum(castellan->getStar(), 1));
    // Enabled only if a row for the next star exists and the rules accept it; upStar relies on
    // this and makes no check of its own.
    m_button->setEnabled(next && fort::canStarUp(*castellan, *next));
    if (!next) {
        showNoPrice();
        showNoRequiredLevel();
        return;
    }
    // The labels only ever turn red here.
    const auto redWhen = [](bool shortOf, Color3 red) { return shortOf ? std::optional(red) : std::nullopt; };
    // This compares the player's level, whereas the price below depends on the hero's own level.
    showRequiredLevel(next->getLevel(), redWhen(player->getPlayerLevel() < next->getLevel(), kLevelRed));
    showMaterial(m_material, next->getItemId(), next->getItemCount());
    // Without the hero's own level the price is not worked out, and the label keeps what it showed.
    if (castellan->getLevel() < next->getLevel()) return;
    // If the coins cannot be worked out, the price label is left alone. With 500 coins in the
    // purse a price of 800 turns red, and one of 500 does not.
    if (const auto coins = fort::starUpCoins(*castellan))
        showPrice(*coins, redWhen(player->getCoin() < *coins, GAME_RED));
}

void HeroStarLayer::upStar() {
    AudioManager::playUIOpenEffect();
    // The request names no hero, as the castellan is the only one it can concern.
    WebApi::upStar({this, &HeroStarLayer::upStarSuccessed, &HeroStarLayer::apiFailed});
}

void HeroStarLayer::upStarSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The hero is among the stored keys, so updateInfo below reads the new star together with the
    // reduced coins and items.
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerBagItemArray, keys::playerHero);
    updateInfo();
}

void HeroStarLayer::apiFailed() {
    Reply::failed();
}

void HeroStarLayer::deactivateFrom(FortScene& scene) const {
    scene.deactivateHeroStarLayer();
}
