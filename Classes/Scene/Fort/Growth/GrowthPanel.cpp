/*
 * Fills the panels that show a hero's attributes now and one step on. Each updateInfo empties the
 * panel, works out the step to show, and either reports that there is no such step or changes a
 * clone of the hero and lists its recomputed values. The hero passed in is never modified.
 */
#include "Scene/Fort/Growth/GrowthPanel.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"

GrowthPanel::GrowthPanel() : Sprite("hero_star_tips_bg.png") {}

void GrowthPanel::showTop(const char* textKey) {
    ui::label(this, tr(textKey), 20, getContentCenter(), GAME_DEFAULT_TIPS_COLOR_1);
}

void GrowthPanel::addWords(const std::string& text, Vec2 left, Color3 color) {
    ui::label(this, text, 20, left, color).anchor(Anchor::left);
}

void GrowthPanel::addAttributes(PlayerHero& hero, int attackKind) {
    // The getters below read what this call computes, so it has to come after the caller has set
    // the new star or advance.
    hero.updateEnhanced();
    const std::pair<std::string, float> rows[] = {
        {Util::getAttackStrMax(attackKind), hero.getEnhancedAttackPointMax()},
        {Util::getAttackStrMin(attackKind), hero.getEnhancedAttackPointMin()},
        {tr("STRING_HERO_STAR_TIPS_5"), hero.getEnhancedDefencePoint()},
        {tr("STRING_HERO_STAR_TIPS_6"), hero.getEnhancedHealthPoint()},
    };
    // The rows stand 120, 170, 220 and 270 below the panel's top.
    for (float y = getHeight() - 120; const auto& [caption, value] : rows) {
        addWords(caption, {25, y}, GAME_DEFAULT_TIPS_COLOR_1);
        // The cast drops the fraction, so 37.9 is shown as 37.
        addWords(std::to_string(static_cast<int>(value)), {125, y}, GAME_WHITE);
        y -= 50;
    }
}

void HeroAdvancedPanel::updateInfo(const PlayerHero& hero, bool next) {
    clear();
    const int advance = saturated::sum(hero.getAdvance(), next ? 1 : 0);
    // Step 0 skips the lookup: a hero who has not advanced yet still gets a list of current
    // values.
    if (advance > 0 && !masterData()->getHeroAdvancedInfo(hero.getOccupationId(), hero.getStar(), advance))
        return showTop("STRING_HERO_ADVANCED_TIPS_1");

    const MonsterInfo* monster = masterData()->getMonsterInfo(hero.getMonsterId());
    addWords(monster ? monster->getName() : hero.getName(), ui::fromTopLeft(this, {25, 30}), GAME_DEFAULT_TIPS_COLOR_1);
    if (advance > 0) addWords(tr("STRING_HERO_ADVANCED_TIPS_0", advance), ui::fromTopLeft(this, {165, 30}), GAME_GREEN);

    // The change goes to a clone because the hero belongs to the player's data, where a previewed
    // step must not appear.
    PlayerHero* copy = hero.clone();
    copy->setAdvance(advance);
    addAttributes(*copy, hero.getOccupationId());
}

void HeroStarPanel::updateInfo(const PlayerHero& hero, bool next) {
    constexpr int kFirstOptionalStar = 7;
    constexpr Color3 kStarColor{0, 255, 0};
    clear();
    const int star = saturated::sum(hero.getStar(), next ? 1 : 0);
    // Below star 7 no row is looked up. From star 5 the next panel shows star 6 unconditionally,
    // while from star 6 it needs a row for star 7.
    if (star >= kFirstOptionalStar && !masterData()->getHeroStarInfo(star)) return showTop("STRING_HERO_STAR_TIPS_7");

    ui::label(this, tr("STRING_HERO_STAR_TIPS_0", star), 20, ui::fromTopLeft(this, {60, 30}), kStarColor);
    addWords(tr("STRING_OCCUPATION_CASTELLAN"), ui::fromTopLeft(this, {60 + 60, 30}), GAME_DEFAULT_TIPS_COLOR_1);

    PlayerHero* copy = hero.clone();
    copy->setStar(star);
    const bool castsSpells = playerData()->getPlayerInfo()->getGender() == Gender::female;
    // The kind picks only the captions of the two attack rows; the numbers come from the clone.
    addAttributes(*copy, castsSpells ? Occupation::mage : Occupation::hunter);
}
