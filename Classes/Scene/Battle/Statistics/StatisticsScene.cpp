/*
 * Shows a live damage rate beside each hero of the formation. Blows reach the layer's
 * `addBattleCount`, which passes them to the display, where each hero's meter collects them. A
 * timer rewrites the labels every 0.1 seconds whether or not a blow has landed, so a rate also
 * falls while a hero is idle.
 */
#include "Scene/Battle/Statistics/StatisticsScene.h"

#include "AI/Controller/StatisticsBattleEntity.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Util.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kTouchPriority = -999;
}  // namespace

Scene* StatisticsScene::scene(StatisticsBattleEntity* battle) {
    // The layer is made first because the display is built around it and keeps a weak reference to
    // it.
    auto* layer = make<StatisticsLayer>(battle);
    return makeBattleScene<StatisticsScene>(layer, StatisticsMenuLayer::createWithBattleLayer(layer));
}

StatisticsLayer::StatisticsLayer(StatisticsBattleEntity* battle)
    : OneTeamBattleLayer(battle, SceneIdentifier::statisticsBattle, kTouchPriority, /*introVoice=*/false) {
    centerMap();
}

void StatisticsLayer::addBattleCount(int heroId, int damage) {
    // Blows are dropped while there is no display. The cast is unchecked, so whatever is set as
    // the menu layer has to be a `StatisticsMenuLayer`.
    if (auto* hud = static_cast<StatisticsMenuLayer*>(menuLayer())) hud->addBattleCount(heroId, damage);
}

StatisticsMenuLayer* StatisticsMenuLayer::createWithBattleLayer(StatisticsLayer* layer) {
    return make<StatisticsMenuLayer>(layer);
}

StatisticsMenuLayer::StatisticsMenuLayer(StatisticsLayer* layer) : OneTeamMenuLayer(layer), m_layer(layer) {
    addQuitButton({this, &StatisticsMenuLayer::returnTouched});
    // Creates the rate labels, without which `addBattleCount` ignores every blow.
    addHeroCards();
    addSkillButtons(std::nullopt);
    schedule(&StatisticsMenuLayer::updateRates, 0.1f);
}

void StatisticsMenuLayer::returnTouched() {
    // The reference is weak, so it is tested before use.
    if (m_layer) m_layer->back();
}

void StatisticsMenuLayer::addHeroCards() {
    const std::vector<PlayerHero*> heroes = playerData()->getPlayerHeroBattleArray();
    for (int i = 0; i < std::ssize(heroes); ++i) {
        ui::place(this, ui::littleHeroCard(heroes[i]), heroPlace(i)).anchor(Anchor::left).scale(0.8f);
        m_rateLabels[heroes[i]->getId()] =
            ui::bitmapLabel(this, "0/s", heroPlace(i) + Vec2(98, 0)).anchor(Anchor::left);
    }
}

void StatisticsMenuLayer::addBattleCount(int heroId, int damage) {
    // Only the formation's heroes have a label; the rates of another would be written to none.
    if (m_rateLabels.contains(heroId)) m_meters[heroId].add({Util::getCurrentTime(), damage});
}

void StatisticsMenuLayer::updateRates() {
    const int now = Util::getCurrentTime();
    // Each meter's id is sure to have a label, because `addBattleCount` creates meters only for
    // labelled heroes. For another id the brackets would insert a null label, and the call would
    // go through it.
    for (auto& [heroId, meter] : m_meters) m_rateLabels[heroId]->setText(fmt::format("{:.1f}/s", meter.rateAt(now)));
}
