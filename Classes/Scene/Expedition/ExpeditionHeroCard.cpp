#include "Scene/Expedition/ExpeditionHeroCard.h"

#include "Model/Mode/ExpeditionRecords.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kBright = 255;
constexpr int kDimmed = 100;
}  // namespace

ExpeditionHeroCard::ExpeditionHeroCard(const PlayerHero* hero, int blood, Vec2 captionPosition)
    : m_dead(blood <= 0), m_tick(ui::sprite(this, "expedition_icon_select.png", {getWidth() - 10, 65}).z(1).hidden()) {
    updateInfo(hero, m_dead ? kDimmed : kBright);
    ui::sprite(this, "expedition_lbl_blood.png", captionPosition);
    add(CommonBloodBar::create("expedition_icon_blood_back.png", "expedition_icon_blood.png", kFullExpeditionBlood,
                               blood),
        captionPosition + Vec2(50, 0));
    if (m_dead) markFallen();
}

/// On a dark strip, since red letters are lost on a portrait.
void ExpeditionHeroCard::markFallen() {
    constexpr Vec2 kPlace{50, 70};
    constexpr Size kStripSize{84, 22};
    ui::place(this, LayerColor::create({0, 0, 0, 220}, kStripSize), kPlace - kStripSize.center());
    ui::label(this, tr("STRING_EXPEDITION_TIP_2"), 18, kPlace, {255, 0, 0});
}

void ExpeditionHeroCard::setPlaced(bool placed) {
    m_tick->setVisible(placed);
    setOpacity(isAvailable() ? kBright : kDimmed);
}
