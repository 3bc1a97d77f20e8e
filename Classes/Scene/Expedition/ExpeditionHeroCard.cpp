#include "Scene/Expedition/ExpeditionHeroCard.h"

#include "Model/Mode/ExpeditionRecords.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kBright = 255;
constexpr int kDimmed = 100;
constexpr int kTickTag = 121;
/// The portraits are 90 x 90, in the middle of the card.
constexpr Size kPortraitSize{90, 90};

/// A point given on the portrait, on the card.
Vec2 onPortrait(const Node* card, Vec2 point) {
    return card->getContentCenter() - kPortraitSize.center() + point;
}

void setOpacityAll(Node* node, int opacity, const Node* except) {
    for (Node* child : node->getChildren()) {
        if (child == except) continue;
        child->setOpacity(opacity);
        setOpacityAll(child, opacity, except);
    }
}

}  // namespace

ExpeditionHeroCard::ExpeditionHeroCard(const PlayerHero* hero, int blood) : ExpeditionHeroCard(hero, blood, Marks{}) {}

ExpeditionHeroCard::ExpeditionHeroCard(const PlayerHero* hero, int blood, const Marks& marks)
    : m_dead(blood <= 0 && !marks.inTeam), m_wholeCardDims(!marks.fallen),
      m_tick(ui::sprite(this, "expedition_icon_select.png", {}).z(1).tag(kTickTag).hidden()) {
    if (m_wholeCardDims) centreBadgeMarks();
    updateInfo(hero, m_dead && !m_wholeCardDims ? kDimmed : kBright);
    ui::sprite(this, "expedition_lbl_blood.png", marks.caption);
    add(CommonBloodBar::create("expedition_icon_blood_back.png", "expedition_icon_blood.png", kFullExpeditionBlood,
                               blood),
        marks.caption + Vec2(50, 0));
    if (!m_dead) return;
    markFallen(marks.fallen.value_or(onPortrait(this, {40, 70})));
    if (m_wholeCardDims) dim(kDimmed);
}

void ExpeditionHeroCard::markFallen(Vec2 middle) {
    ui::label(this, tr("STRING_EXPEDITION_TIP_2"), 18, middle, {255, 0, 0});
}

void ExpeditionHeroCard::setPlaced(bool placed, bool picked) {
    // Taken out, a hero of the stored team loses its tick too, which would otherwise mark a hero outside the team.
    m_tick->setVisible(placed);
    m_tick->setPosition(picked ? Vec2(getWidth() - 10, 65) : onPortrait(this, {70, 10}));
    // A dead hero taken out of the stored team stays dimmed: bright, it could be picked and sent into a fight with no
    // health.
    if (m_wholeCardDims) dim(isAvailable() ? kBright : kDimmed);
}

/// Every part of the card but its tick: its own frame and all that it holds.
void ExpeditionHeroCard::dim(int opacity) {
    Sprite::setOpacity(opacity);
    setOpacityAll(this, opacity, m_tick);
}
