/*
 * Previews on one hero's card what exp potions will do, without asking the server. Showing a hero
 * resets the card to the stored record; each previewed potion then adds to m_exp and sets a target
 * level and percentage. The frame update moves the bar towards that target, one level at a time.
 * Once the hero can gain no more, the card jumps to its maximum look and the animation stops.
 */
#include "Scene/Bag/BagExpPotionCell.h"

#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagRules.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kFull = 100;
// A whole bar takes two thirds of a second.
constexpr float kPercentPerSecond = 150;
constexpr const char* kFillingBar = "bag_exp_bar_1.png";

}  // namespace

BagExpPotionCell* BagExpPotionCell::create() {
    return make<BagExpPotionCell>();
}

BagExpPotionCell::BagExpPotionCell()
    : Sprite("bag_exp_potion_bg.png"), m_looks(ui::node(this)), m_note(ui::label(this, "", 20, {238, 56}).hidden()) {
    Sprite* bed = ui::sprite(this, "bag_exp_bg.png", {216, 28});
    m_bar = ui::bar(bed, kFillingBar, {3, bed->getHeight() / 2}).anchor(Anchor::left);
}

// showLooks must come before showLevel, because it creates the label that showLevel writes to. The
// rest clears whatever an earlier preview left: the running animation, the count, the note and the
// full bar's picture.
void BagExpPotionCell::updateInfo(const PlayerHero* hero) {
    m_heroId = hero->getId();
    updatePlayerHero(hero);
    showLooks(*hero);
    showLevel(hero->getLevel());

    unscheduleUpdate();
    m_fedCount = 0;
    m_levelMax = false;
    m_note->stopAllActions();
    m_note->setVisible(false);
    m_bar->getSprite()->setPicture(kFillingBar);
    m_bar->setPercentage(bag::expPercent(m_levelShown, m_exp));
    if (m_levelShown >= playerData()->getLevelLimit() || !bag::canGainExp(m_levelShown, m_exp, playerLevel()))
        showMaximum();
}

void BagExpPotionCell::updatePlayerHero(const PlayerHero* hero) {
    m_exp = hero->getLevelExp();
}

void BagExpPotionCell::showPic(Texture* texture) {
    if (!texture) m_portraitRequest.cancel();
    if (m_portrait) m_portrait->setTexture(texture);
}

void BagExpPotionCell::showLooks(const PlayerHero& hero) {
    // This destroys the former portrait and level label, so both pointers are set anew below.
    m_looks->removeAllChildren();
    const Vec2 middle(56, getHeight() / 2);
    ui::sprite(m_looks, "hero_border_2.png", middle);
    m_portrait = ui::place(m_looks, Sprite::create(), middle);
    m_portraitRequest.ask(pictures::portrait(hero.getModelId()), this, [this](Texture* texture) { showPic(texture); });
    Sprite* plate = ui::sprite(m_looks, "hero_lv_bg.png", {78, 26});
    m_level = ui::label(plate, "", 16, plate->getContentCenter());
    if (hero.getAdvance() > 0)
        ui::bitmapLabel(m_looks, fmt::format("+{}", hero.getAdvance()), {80, 90}, "font/hero_advance_1.fnt");
    ui::sprite(m_looks, fmt::format("icon_star_lv_{}.png", hero.getStar()), {15, 94});
    ui::sprite(ui::sprite(m_looks, "occupation_flag_bg_1.png", {143, 73}),
               Util::getOccupationFlagStr(hero.getOccupationId()));

    const MonsterInfo* monster = masterData()->getMonsterInfo(hero.getMonsterId());
    ui::label(m_looks, monster ? monster->getName() : hero.getName(), 20, {238, 85},
              Util::getLevelColor(hero.getStar()));
}

void BagExpPotionCell::showLevel(int level) {
    m_levelShown = level;
    m_level->setText(std::to_string(level));
}

// Adds the potion to the running total, so several potions in quick succession build on each other
// even while the bar is still moving.
void BagExpPotionCell::updateInfo(int potionItemId) {
    showFedCount();
    const ItemInfo* potion = masterData()->getItemInfo(potionItemId);
    if (!potion) return;

    m_exp += potion->getPotionAmount();
    m_levelTarget = masterData()->getCurLevelByExp(m_exp);
    // Experience beyond the player's level is cut off. With a player at level 30 and a total worth
    // level 32, the target becomes 30 and m_exp falls back to the threshold for 30.
    const bool passesPlayer = m_levelTarget > playerLevel();
    if (passesPlayer) {
        m_levelTarget = playerLevel();
        m_exp = bag::expThreshold(m_levelTarget);
    }
    if (passesPlayer || m_levelTarget >= playerData()->getLevelLimit()) {
        showLevel(m_levelTarget);
        showMaximum();
    } else {
        m_percentTarget = bag::expPercent(m_levelTarget, m_exp);
        scheduleUpdate();
    }
}

void BagExpPotionCell::showFedCount() {
    m_note->setText(fmt::format("x{}", ++m_fedCount));
    m_note->runAction(sequence(showSelf(), fadeIn(0), delay(0.5f), fadeOut(0.5f), hideSelf()));
}

// The note's actions are stopped first, as the fade begun by showFedCount would otherwise hide the
// maximum text. Its opacity is restored because that fade may have been under way.
void BagExpPotionCell::showMaximum() {
    m_levelMax = true;
    m_note->stopAllActions();
    m_note->setVisible(true);
    m_note->setOpacity(255);
    m_note->setText(tr("STRING_BAG_TIPS_4"));
    m_bar->getSprite()->setPicture("bag_exp_bar_2.png");
    m_bar->setPercentage(kFull);
    unscheduleUpdate();
}

// From level 3 and an empty bar to level 5 at 40 percent, the bar fills twice and then runs to 40:
// 240 percent in all, or about 1.6 seconds.
void BagExpPotionCell::update(float dt) {
    m_bar->setPercentage(m_bar->getPercentage() + kPercentPerSecond * dt);
    // At most one level is gained per frame, and the bar starts again from 0.
    if (m_levelShown < m_levelTarget && m_bar->getPercentage() >= kFull) {
        m_bar->setPercentage(0);
        showLevel(m_levelShown + 1);
        showLevelUp();
    }
    // The animation goes on until both the level and the percentage have been reached.
    if (m_levelShown < m_levelTarget || m_bar->getPercentage() < m_percentTarget) return;

    // The last step may overshoot, so the bar is set to the exact target.
    m_bar->setPercentage(m_percentTarget);
    unscheduleUpdate();
    if (m_levelShown >= playerLevel() && m_percentTarget >= kFull) showMaximum();
}

void BagExpPotionCell::showLevelUp() {
    ui::sprite(this, "icon_level_up.png", {56, 28})
        ->runAction(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1), together(moveBy(0.2f, {0, 20}), fadeOut(0.2f)),
                             callWithNode(&BagExpPotionCell::removeLevelUp)));
}
