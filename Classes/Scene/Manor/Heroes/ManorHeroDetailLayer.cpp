/*
 * Introduces one hero in a dialog and draws the cells for its destinies. The hero's details are
 * left to an embedded recruit profile, which is given a layout and a function that makes the
 * destiny cells, while the dialog itself adds the line that tells whether the hero is collected. A
 * destiny cell is rebuilt from nothing on each update and compares the destiny with the heroes the
 * player owns. The dialog can be reused, with updateInfo replacing the hero.
 */
#include "Scene/Manor/Heroes/ManorHeroDetailLayer.h"

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Manor/ManorRules.h"
#include "Scene/Recruit/RecruitProfile.h"
#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"

ManorHeroDestinyItem::ManorHeroDestinyItem(const DestinyInfo& destiny)
    : Sprite("image/ui/manor_hero_recruit_destiny.png") {
    updateInfo(&destiny);
}

void ManorHeroDestinyItem::updateInfo(const DestinyInfo* shown) {
    if (!shown) return;
    const DestinyInfo& destiny = *shown;
    // The labels below are made anew, so the old ones must go first or a reused cell would show
    // both destinies on top of each other.
    removeAllChildren();
    constexpr Color3 kMissingHero{80, 80, 80};
    constexpr Color3 kPale{255, 248, 222};
    const auto word = [this](const std::string& text, Color3 color = GAME_WHITE) -> Node* {
        return ui::bitmapLabel(this, text, {}).scale(0.75f).color(color);
    };
    ui::label(this, destiny.getName(), 22, {54, 69}, GAME_DEFAULT_TIPS_COLOR_3).anchor(Anchor::bottomLeft);

    // The sentence is put together from separate labels so that each hero's name can have its own
    // colour, dark grey for a missing one. The labels get no position of their own here; lineUp
    // sets them in a row from (43, 45) with gaps of 5.
    std::vector<Node*> heroes{word(tr("STRING_DESTINY_TIPS_1"))};
    for (const auto& [name, owned] : ui::destinyHeroes(destiny))
        heroes.push_back(ui::label(this, name, 20, {}, owned ? GAME_DEFAULT_CONTENT_COLOR_2 : kMissingHero));
    heroes.push_back(word(tr("STRING_DESTINY_TIPS_2")));
    ui::lineUp(heroes, {43, 45}, 5);

    const bool active = destiny.isActive(playerData()->getPlayerHeroModelIdSet());
    Node* effect = word(ui::destinyEffect(destiny), active ? GAME_FLAG_GREEN : kPale);
    effect->setAnchorPoint(Anchor::left);
    effect->setPosition({43, 20});
    if (active) return;
    // At the effect's right end, 2 points up, standing on its lower left corner.
    Node* off = word(tr("STRING_EFFECT_OFF"), GAME_FLAG_RED);
    off->setAnchorPoint(Anchor::bottomLeft);
    // getWidth does not include the scale, so it is multiplied in: an effect text 200 wide at
    // scale 0.75 covers 150, and the mark starts at x 193.
    off->setPosition({43 + effect->getWidth() * effect->getScaleX(), 22});
}

ManorHeroDetailLayer::ManorHeroDetailLayer() : DialogLayer(2) {
    assets::loadSheet("image/ui/recruit-0");
    addFrame(frames::kWide);
    const auto destinyCell = [](const DestinyInfo& destiny) { return make<ManorHeroDestinyItem>(destiny); };
    const RecruitProfile::Look look{.figure = {165, 254},
                                    .flagPlate = {60, 420},
                                    .star = {118, 420},
                                    .name = {446, 413},
                                    .attackIcon = {408, 360},
                                    .valueX = {440, 569, 712},
                                    .valuesFromLeft = false,
                                    .valueIcons = false,
                                    .tipWidths = {.coolDown = 330, .title = 0},
                                    .tipHold = TipHold::free,
                                    .tipParent = panel()};
    // The board has to be in place before its skill row is moved, since the origin of its box is
    // subtracted to turn panel coordinates into the board's own. With an origin of (20, 10), the
    // point (500, 295) becomes (480, 285).
    m_profile =
        ui::place(panel(), make<RecruitProfile>(this, destinyCell, look), panel()->getContentCenter() - Vec2(0, 18));
    // The skill row stands at (500, 295) of the panel, not of the board.
    m_profile->moveSkillRow(Vec2(500, 295) - m_profile->getBoundingBox().origin);
    m_owned = ui::label(m_profile, "", 28, {170, 120});
}

void ManorHeroDetailLayer::updateInfo(const MonsterInfo& hero) {
    const bool collected = manor::isCollected(hero.getId());
    m_owned->setText(tr(collected ? "STRING_MANOR_HERO_TIPS_1" : "STRING_MANOR_HERO_TIPS_2"));
    m_owned->setColor(collected ? GAME_DEFAULT_CONTENT_COLOR_1 : GAME_RED);
    m_profile->updateInfo(hero);
}

// An id that is not found leaves the previous hero on show.
void ManorHeroDetailLayer::updateInfo(int heroId) {
    if (const MonsterInfo* hero = masterData()->getMonsterInfo(heroId)) updateInfo(*hero);
}

// The heroes' hall keeps this dialog and opens it again, so tooltips are hidden before closing and
// do not linger into the next opening.
void ManorHeroDetailLayer::closeTouched() {
    m_profile->hideTips();
    DialogLayer::closeTouched();
}
