/*
 * Fills a hero's card and plays the experience gained as an animation. `updateInfo` with two
 * records shows the earlier state and keeps the later level and percentage as goals. `showExpInfo`
 * then waits, reveals the card and schedules `updateExp`, which moves the bar step by step and
 * calls `levelUp` until the goals are met, so the goals have to be set before the bar starts.
 */
#include "Widget/Battle/HeroResultItem.h"

#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kPercentPerSecond = 80;

int expToComplete(int level, bool castellan, int fallback) {
    const ExpInfo* row = masterData()->getExpInfo(level);
    if (!row) return fallback;
    return castellan ? row->getCastellan() : row->getHero();
}

}  // namespace

HeroResultItem* HeroResultItem::create() {
    return make<HeroResultItem>();
}

HeroResultItem::HeroResultItem() : Sprite("hero_border_2.png"), m_portrait(addCentered(Sprite::create())) {
    Sprite* levelPlate = ui::sprite(this, "hero_lv_bg.png", {78, 26});
    m_levelLabel = ui::bitmapLabel(levelPlate, "", levelPlate->getContentCenter());
    Sprite* expPlate = ui::sprite(this, "exp_bg_2.png", ui::midline(this, -4));
    m_expBar = ui::bar(expPlate, "exp_bar_2.png", {3, 9.5f}).anchor(Anchor::left);
}

float HeroResultItem::expPercent(const PlayerHero& hero, bool castellan) {
    const int start = expToComplete(hero.getLevel() - 1, castellan, 0);
    const int end = expToComplete(hero.getLevel(), castellan, 1);
    // Two equal rows of the level table would divide by zero, and a record beyond them would leave the bar.
    if (hero.getLevel() == playerData()->getLevelLimit() || end == start) return 100;
    // Table and record both count running totals: with rows of 100 and 300, a record of 150 gives
    // (150 - 100) * 100 / 200 = 25 percent.
    return std::clamp((hero.getLevelExp() - start) * 100.0f / (end - start), 0.0f, 100.0f);
}

void HeroResultItem::updateInfo(const PlayerHero* before, const PlayerHero* after) {
    showHero(after->getModelId(), before->getLevel());
    m_newLevel = after->getLevel();
    // Both percentages use the later record's castellan flag, so that the two ends of the run are
    // measured on the same column of the table.
    m_newPercent = expPercent(*after, after->getIsCastellan());
    m_expBar->setPercentage(expPercent(*before, after->getIsCastellan()));
}

void HeroResultItem::updateInfo(const PlayerHero* hero) {
    showHero(hero->getModelId(), hero->getLevel());
    m_expBar->setVisible(false);
}

void HeroResultItem::showHero(int modelId, int level) {
    m_level = level;
    m_levelLabel->setText(std::to_string(level));
    m_request.ask(pictures::portrait(modelId), this, [this](Texture* texture) {
        if (texture) m_portrait->setTexture(texture);
    });
}

void HeroResultItem::showExpInfo(float seconds) {
    runAction(sequence(delay(seconds), showSelf(), call([this] { schedule(&HeroResultItem::updateExp); })));
}

void HeroResultItem::updateExp(float dt) {
    m_expBar->setPercentage(std::min(m_expBar->getPercentage() + kPercentPerSecond * dt, 100.0f));
    // While levels are still due the bar runs to 100, and only on the last level to
    // `m_newPercent`. From 90 percent at level 4 to 30 percent at level 5 it covers 10 + 30 = 40
    // points, about half a second.
    if (m_level < m_newLevel) {
        if (m_expBar->getPercentage() >= 100) levelUp();
    } else if (m_expBar->getPercentage() >= m_newPercent) {
        unschedule(&HeroResultItem::updateExp);
    }
}

void HeroResultItem::levelUp() {
    m_expBar->setPercentage(0);
    m_levelLabel->setText(std::to_string(++m_level));
    Sprite* mark = ui::sprite(this, "icon_level_up.png", ui::midline(this, 23));
    mark->runAction(sequence(delay(1), together(moveBy(0.3f, {0, 30}), fadeOut(0.3f)), removeSelf()));
}
