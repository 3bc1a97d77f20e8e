/*
 * Shows a hero's attributes and occupation level, and starts enhancing, selling and formation
 * changes. `updateInfo` fills the panel and remembers the hero's id, which the button handlers use
 * later. Enhancing goes to the server; an accepted reply is stored, the layer redraws from the
 * store, and the gains then flash beside the values. Selling and the formation are handed to the
 * layer, which owns those dialogs.
 */
#include "Scene/Hero/Panels/HeroAttributePanel.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/HeroRules.h"
#include "Util/Saturated.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr Color3 kValueColor{241, 236, 208};
// The gain arrows stand at least this far right, and further when a value's text is longer.
constexpr float kLeftmostGainArrow = 36;

// Growth depends on occupation and star, not on the level reached. It gives both the limit per
// hero level and the gain per enhancement.
const OccupationGrowInfo* growthOf(const PlayerHero& hero) {
    return masterData()->getOccupationGrowInfo(hero.getOccupationId(), hero.getStar());
}

// Looks up the price of the level after the current one. Null means that there is no such row,
// which `enhanceTouched` takes as nothing to buy.
const OccupationCostInfo* nextCostOf(const PlayerHero& hero) {
    return masterData()->getOccupationCostInfo(saturated::sum(hero.getOccupationLevel(), 1), hero.getStar());
}

}  // namespace

HeroAttributePanel::HeroAttributePanel(HeroLayer* heroLayer) : HeroBasePanel(heroLayer) {
    ui::sprite(this, "hero_attribute_bg.png", {0, 0});
    m_attack = addGrowingRow("icon_attack_1.png", 125);
    m_defence = addGrowingRow("icon_defence.png", 77);
    m_health = addGrowingRow("icon_health.png", 29);
    m_hit = addRate("STRING_ATTR_HIT", {-240, -28});
    m_parry = addRate("STRING_ATTR_PARRY", {10, -28});
    m_dodge = addRate("STRING_ATTR_DODGE", {-240, -62});
    m_critical = addRate("STRING_ATTR_CRITICAL", {10, -62});
    addEnhanceCorner();
    addButtons();
}

// Arrow and gain start transparent at x 0. `showAttributes` moves them once the width of the
// values is known, and `appearUpInfo` reveals them.
HeroAttributePanel::GrowingRow HeroAttributePanel::addGrowingRow(const char* icon, float y) {
    return {.icon = ui::sprite(this, icon, {-230, y}),
            .value = ui::bitmapLabel(this, "", {-205, y}).anchor(Anchor::left).color(kValueColor),
            .gainArrow = ui::sprite(this, "icon_up.png", {0, y}).z(3).opacity(0),
            .gain = ui::bitmapLabel(this, "", {0, y}).anchor(Anchor::left).color(GAME_FLAG_GREEN).z(3).opacity(0)};
}

// Returns only the value's label. The caption never changes, so it serves just to place the value
// at its right end.
Label* HeroAttributePanel::addRate(const char* captionKey, Vec2 position) {
    Label* caption =
        ui::bitmapLabel(this, tr(captionKey) + ": ", position).anchor(Anchor::left).color(GAME_DEFAULT_TIPS_COLOR_1);
    return ui::bitmapLabel(this, "", ui::rightOf(caption)).anchor(Anchor::left).color(kValueColor);
}

void HeroAttributePanel::addEnhanceCorner() {
    ui::sprite(this, "icon_enhance.png", {135, 130});
    m_occupationLevel = ui::bitmapLabel(this, "", {156, 130}).anchor(Anchor::left).scale(0.85f);
    ui::button(menu(), "hero_btn_enhance.png", {160, 67}, {this, &HeroAttributePanel::enhanceTouched});
    ui::sprite(this, "icon_coin.png", {135, 17});
    m_cost = ui::bitmapLabel(this, "", {156, 17}).anchor(Anchor::left).scale(0.85f).color(GAME_DEFAULT_TIPS_COLOR_1);
}

void HeroAttributePanel::addButtons() {
    // Three buttons overlap here, which works because `showButtons` leaves exactly one of them
    // visible.
    constexpr Vec2 kSharedPlace{155, -125};
    m_sellButton = ui::button(menu(), "hero_btn_sold.png", {-155, -125}, {this, &HeroAttributePanel::soldTouched});
    m_battleButton =
        ui::button(menu(), "hero_btn_battle_1.png", kSharedPlace, {this, &HeroAttributePanel::battleTouched});
    m_restButton = ui::button(menu(), "hero_btn_battle_2.png", kSharedPlace, {this, &HeroAttributePanel::restTouched});
    m_formationButton =
        ui::button(menu(), "hero_btn_battle_3.png", kSharedPlace, {this, &HeroAttributePanel::formationTouched});
}

void HeroAttributePanel::updateInfo(PlayerHero* hero) {
    if (!hero) return;
    m_heroId = hero->getId();
    // Has to come before `showAttributes`, which prints the enhanced values.
    hero->updateEnhanced();
    showAttributes(*hero);
    // Stops gains still flashing from before, which may belong to another hero. Gains for the new
    // state must therefore be started after this method.
    disappearUpInfo();
    showOccupationLevel(*hero);
    showButtons(*hero);
}

void HeroAttributePanel::showAttributes(const PlayerHero& hero) {
    ui::showAttackIcon(m_attack.icon, hero.getOccupationId());
    m_attack.value->setText(fmt::format("{}:{:.0f}-{:.0f}", hero.getAttackStr(), hero.getEnhancedAttackPointMin(),
                                        hero.getEnhancedAttackPointMax()));
    m_defence.value->setText(fmt::format("{}:{:.0f}", tr("STRING_ATTR_DEFENCE"), hero.getEnhancedDefencePoint()));
    m_health.value->setText(fmt::format("{}:{:.0f}", tr("STRING_ATTR_HEALTH"), hero.getEnhancedHealthPoint()));

    // Measured after the texts are set, since it depends on their width. The longest of the three
    // values decides, so the arrows line up in one column.
    const float arrowX = std::max({kLeftmostGainArrow, ui::rightOf(m_attack.value).x, ui::rightOf(m_defence.value).x,
                                   ui::rightOf(m_health.value).x});
    for (const GrowingRow& row : {m_attack, m_defence, m_health}) {
        row.gainArrow->setPositionX(arrowX);
        row.gain->setPositionX(arrowX + 16);
    }

    m_hit->setText(fmt::format("{:.0f}", hero.getEnhancedHitRate()));
    // Parry and critical rates are stored in tenths of a percent: 125 reads "12.5%". Hit and dodge
    // are plain points.
    m_parry->setText(fmt::format("{:.1f}%", hero.getEnhancedParryRate() / 10));
    m_dodge->setText(fmt::format("{:.0f}", hero.getEnhancedDodgeRate()));
    m_critical->setText(fmt::format("{:.1f}%", hero.getEnhancedCriticalRate() / 10));
}

void HeroAttributePanel::showOccupationLevel(const PlayerHero& hero) {
    const OccupationGrowInfo* growth = growthOf(hero);
    const OccupationCostInfo* next = nextCostOf(hero);
    // A missing growth row counts as a limit of 0, so the label then reads "n/0". Normally the
    // second number is the limit at the hero's present level: 3 per level at level 20 gives 60.
    const int limitPerLevel = growth ? growth->getLimitPerLevel() : 0;
    m_occupationLevel->setText(
        fmt::format("{}/{}", hero.getOccupationLevel(), saturated::product(limitPerLevel, hero.getLevel())));
    m_cost->setText(enhanceCostText(hero.getOccupationLevel(), limitPerLevel, hero.getLevel(),
                                    next ? std::optional(next->getCost()) : std::nullopt));
}

// The castellan cannot be sold or rested, so it gets the formation button. Other heroes get the
// sell button and, depending on whether they are in battle, either rest or battle.
void HeroAttributePanel::showButtons(const PlayerHero& hero) {
    const bool castellan = hero.getIsCastellan();
    m_formationButton->setVisible(castellan);
    m_sellButton->setVisible(!castellan);
    m_battleButton->setVisible(!castellan && !hero.isBattle());
    m_restButton->setVisible(!castellan && hero.isBattle());
}

// The growth row is what one occupation level adds, so it can be shown without comparing old and
// new values. Attributes that do not grow show nothing.
void HeroAttributePanel::appearUpInfo() {
    const OccupationGrowInfo* growth = hero() ? growthOf(*hero()) : nullptr;
    if (!growth) return;
    const auto show = [](const GrowingRow& row, const std::string& gain) {
        row.gain->setText(gain);
        // Begins with `showSelf` because `disappearUpInfo` leaves the nodes invisible, and fading
        // alone would not bring them back.
        Action* flash = sequence(showSelf(), fadeIn(0), delay(2), fadeOut(0.5f));
        row.gain->runAction(flash);
        row.gainArrow->runAction(flash);
    };
    if (growth->getAttackPointMin() != 0 || growth->getAttackPointMax() != 0) {
        show(m_attack, fmt::format("{}-{}", growth->getAttackPointMin(), growth->getAttackPointMax()));
    }
    if (growth->getDefencePoint() != 0) show(m_defence, std::to_string(growth->getDefencePoint()));
    if (growth->getHealthPoint() != 0) show(m_health, std::to_string(growth->getHealthPoint()));
}

// Stops the actions as well as hiding the nodes, as a sequence still running would go on changing
// them.
void HeroAttributePanel::disappearUpInfo() {
    for (const GrowingRow& row : {m_attack, m_defence, m_health}) {
        // The cast gives both list elements the same type, which the loop needs to deduce its
        // list.
        for (Node* part : {row.gainArrow, static_cast<Node*>(row.gain)}) {
            part->stopAllActions();
            part->setVisible(false);
        }
    }
}

void HeroAttributePanel::enhanceTouched() {
    const PlayerHero* hero = this->hero();
    const OccupationCostInfo* next = hero ? nextCostOf(*hero) : nullptr;
    const OccupationGrowInfo* growth = hero ? growthOf(*hero) : nullptr;
    if (!next || !growth) return;

    // The limit grows with the hero's level: at 3 per level, a level 20 hero may go from 59 to 60
    // but no further.
    const bool belowLimit = hero->getOccupationLevel() < growth->getLimitPerLevel() * hero->getLevel();
    // Coins are checked only once the level limit has passed, so at most one of the two refusals
    // is raised. The guide is updated after a refusal too.
    if (!ui::require(belowLimit, "STRING_HERO_ENHANCE_TIPS_1") || !ui::requireCoins(next->getCost())) {
        GuideManager::sharedInstance()->guideEnhanceUpdate();
        return;
    }
    AudioManager::playUIOpenEffect();
    disappearUpInfo();
    // Nothing is changed locally here; level and coins move only when the reply is stored.
    WebApi::enhanceOccupation(m_heroId, hero->getOccupationLevel(),
                              replyTo(&HeroAttributePanel::enhanceSuccessed, &HeroAttributePanel::apiFailed));
}

void HeroAttributePanel::enhanceSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerHero);
    // The order matters: the store must hold the new hero before the redraw, and the redraw must
    // precede `appearUpInfo`, because `updateInfo` hides the gains.
    heroLayer()->updateHeroInfo();
    appearUpInfo();
    GuideManager::sharedInstance()->guideEnhanceUpdate();
}

void HeroAttributePanel::apiFailed(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailed(response, false, false);
}

void HeroAttributePanel::soldTouched() {
    AudioManager::playUIOpenEffect();
    // Repeats the castellan rule that `showButtons` expresses by hiding the button, so the handler
    // does not depend on visibility.
    if (!hero() || !ui::require(!hero()->getIsCastellan(), "STRING_HERO_INHERIT_TIPS_3")) return;
    heroLayer()->activateHeroSellLayer(m_heroId);
}

void HeroAttributePanel::battleTouched() {
    AudioManager::playUIOpenEffect();
    if (!hero() || hero()->getIsCastellan() || hero()->isBattle()) return;

    // The card this hero would take: with three in the formation it is 4. The test below also
    // keeps `formationOpenLevel` within its range, since a full formation of five gives 6.
    const int nextCard = static_cast<int>(playerData()->getPlayerInfo()->getFightFormation().size()) + 1;
    if (nextCard == 4 || nextCard == 5) {
        PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(formationOpenLevel(nextCard),
                                                                     TipType::kFormationPlace);
    }
    heroLayer()->activateHeroFormationLayer(m_heroId);
}

void HeroAttributePanel::restTouched() {
    AudioManager::playUIOpenEffect();
    // Acts on the layer's selected hero, not on the id kept here.
    heroLayer()->resetHero();
}

void HeroAttributePanel::formationTouched() {
    AudioManager::playUIOpenEffect();
    // The castellan is not offered for placing, so the editor opens with id 0.
    heroLayer()->activateHeroFormationLayer(0);
}
