/*
 * Lets the player pick a hero from a list and advance that hero by one step. A selection redraws
 * the list, the card, both attribute panels and the costs through updateHeroInfo. The button
 * checks the step locally, then sends the request; a successful reply is stored first, shown in
 * the result overlay, and finally copied into the list. The list is filled once, when the screen
 * is built, and m_selected indexes it from then on.
 */
#include "Scene/Fort/Growth/HeroAdvancedLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Fort/FortRules.h"
#include "Scene/Fort/FortScene.h"
#include "Scene/Fort/Growth/GrowthPanel.h"
#include "Scene/Shared/HeroShowcase.h"
#include "Web/WebApi.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

HeroAdvancedRuleLayer::HeroAdvancedRuleLayer()
    : GrowthRules({.title = "hero_advanced_lbl_star_tips.png",
                   .heading = "hero_advanced_lbl_up_rule.png",
                   .keyFormat = "STRING_HERO_ADVANCED_RULE_TIPS_%d",
                   .count = 2}) {}

LittleHeroViewItemCell::LittleHeroViewItemCell() {
    // Two points larger than the card in each direction, so the frame stands out by one point on
    // every side.
    const Size frame(getWidth() + 2, getHeight() + 2);
    m_frame = ui::stretched(this, "icon_border_select.png", frame, getContentCenter(), {50, 30}).z(100).hidden();
}

void LittleHeroViewItemCell::select(bool selected) {
    m_frame->setVisible(selected);
}

HeroAdvancedLayer::HeroAdvancedLayer() : GrowthScreen("hero_advanced_lbl_title.png", "image/ui/hero_advanced_bg.jpg") {
    addHeroList();
    m_card = ui::place(board(), HeroViewItem::create(), {280, 325}).scale(1.2f);
    m_current = ui::place(board(), make<HeroAdvancedPanel>(), {480, 325});
    m_next = ui::place(board(), make<HeroAdvancedPanel>(), {835, 325});
    addRequiredLevel({635, 375}, false);

    ui::sprite(board(), "hero_star_lbl_expense.png", {250, 70});
    m_material = addMaterial({370, 70});
    m_contract = addMaterial({510, 70});
    m_contract->setVisible(false);
    m_button =
        addStepButton("hero_advanced_btn_advance.png", {670, 70}, {this, &HeroAdvancedLayer::heroAdvance}, false);
    addRules({920, 70}, make<HeroAdvancedRuleLayer>());
    // Comes last because it draws into the table, card, panels, icons and button created above.
    updateInfo();
}

void HeroAdvancedLayer::addHeroList() {
    ui::sprite(board(), "hero_advanced_lbl_tips.png", ui::fromTopLeft(board(), {90, 10}));
    ui::sprite(board(), "arrow_bottom.png", {92, 24});
    m_table = ui::table(board(), {15, 35, 155, 455}, controlPriority(),
                        {.size = {155, 125},
                         .count = [this] { return static_cast<int>(m_heroes.size()); },
                         .make = [this](int index) { return makeCell(index); },
                         .onTap = [this](int index) { select(index); }});
}

Node* HeroAdvancedLayer::makeCell(int index) const {
    auto* cell = make<LittleHeroViewItemCell>();
    cell->setTag(LittleHeroViewItemCell::kTag);
    cell->updateInfo(m_heroes[index]);
    // Cells are built anew on each reload, so the frame is derived from m_selected here and not
    // remembered by the cell.
    cell->select(index == m_selected);
    return cell;
}

void HeroAdvancedLayer::updateInfo() {
    const auto heroes = fort::advanceCandidates(playerData()->getPlayerHeroArray());
    // Without candidates m_selected stays -1, the list stays empty and the button keeps its
    // disabled state.
    if (heroes.empty()) return;
    m_heroes.assign(heroes.begin(), heroes.end());
    // The candidates run from the least to the most advanced, so the screen opens on the most
    // advanced one.
    select(static_cast<int>(heroes.size()) - 1);
}

void HeroAdvancedLayer::select(int index) {
    // The exchange stores the new index before the comparison, so the redraw already sees it. The
    // initial -1 differs from every real index, which makes the first selection draw; tapping the
    // chosen hero again does nothing.
    if (std::exchange(m_selected, index) != index) updateHeroInfo();
}

void HeroAdvancedLayer::updateHeroInfo() {
    const PlayerHero& hero = *m_heroes[m_selected];
    // The reload moves the frame to the chosen hero, and keeping the offset stops the list from
    // jumping under the player's finger.
    m_table->reloadKeepingOffset();
    m_card->updateInfo(&hero, true);
    m_current->updateInfo(hero, false);
    m_next->updateInfo(hero, true);
    showCosts(hero, fort::nextAdvance(hero));
}

void HeroAdvancedLayer::showCosts(const PlayerHero& hero, const HeroAdvancedInfo* step) {
    m_button->setEnabled(step != nullptr);
    if (!step) {
        // The colours are given explicitly because the previously chosen hero may have left these
        // labels red.
        showNoRequiredLevel(GAME_BLACK);
        m_material->updateInfo();
        m_contract->setVisible(false);
        showNoPrice(GAME_WHITE);
        return;
    }
    // Red marks a shortage: a hero of level 40 facing a step for level 50 sees a red 50, while at
    // exactly 50 it is black.
    showRequiredLevel(step->getLevel(), hero.getLevel() < step->getLevel() ? GAME_RED : GAME_BLACK);
    showMaterial(m_material, step->getItemId(), step->getItemCount());
    // Contracts asked of a hero without a sale row leave the contract icon as it was.
    if (step->getContractCount() < 1) {
        m_contract->setVisible(false);
    } else if (const auto contract = fort::contractItem(hero, *step)) {
        m_contract->setVisible(true);
        showMaterial(m_contract, *contract, step->getContractCount());
    }
    showCurrency(step->costsCoins());
    showPrice(step->getCurrencyCount(), fort::purseFor(*step) < step->getCurrencyCount() ? GAME_RED : GAME_WHITE);
}

void HeroAdvancedLayer::heroAdvance() {
    AudioManager::playUIOpenEffect();
    // Needs a valid selection. The button is enabled only in showCosts, which runs after one has
    // been made.
    const PlayerHero& hero = *m_heroes[m_selected];
    const HeroAdvancedInfo* step = fort::nextAdvance(hero);
    if (!step) return;
    // A refusal shows its tip and sends no request.
    if (const char* refusal = fort::advanceRefusal(hero, *step)) return ui::tip(refusal);
    WebApi::heroAdvance(hero.getId(), {this, &HeroAdvancedLayer::heroAdvanceSuccessed, Reply::failed});
}

void HeroAdvancedLayer::heroAdvanceSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the redraw at the end, because the owned counts and the purse shown with the
    // next step's costs are read from the stores.
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerBagItemArray);
    auto* advanced = reply->record<PlayerHero>("playerHero");
    if (!advanced) return;
    playerData()->setPlayerHero(advanced);
    showResult(advanced);
    updatePlayerHero(advanced);
}

HeroAdvancedSuccessLayer* HeroAdvancedLayer::getHeroAdvancedSuccessLayer() {
    return ui::lazyChild(this, m_result);
}

void HeroAdvancedLayer::showResult(const PlayerHero* advanced) {
    HeroAdvancedSuccessLayer* overlay = getHeroAdvancedSuccessLayer();
    overlay->setHeroAdvancedLayer(this);
    overlay->updateInfo(advanced);
}

void HeroAdvancedLayer::updatePlayerHero(PlayerHero* advanced) {
    for (PlayerHero* hero : m_heroes) {
        // The reply brings its own hero object, so the new step is copied into the list's entry
        // with the same id. The list is not sorted again, which keeps m_selected on the same hero.
        // Matching by id also holds if another hero was chosen while the request was under way.
        if (hero->getId() == advanced->getId()) hero->setAdvance(advanced->getAdvance());
    }
    updateHeroInfo();
}

void HeroAdvancedLayer::deactivateFrom(FortScene& scene) const {
    scene.deactivateHeroAdvancedLayer();
}
