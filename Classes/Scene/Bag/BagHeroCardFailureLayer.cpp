/*
 * Fills a small alert of two lines from a hero's star and name. The constructor leaves both lines
 * empty, so updateInfo has to run before any text appears. An id with no master record empties
 * them again, so that the previous hero's text does not stay.
 */
#include "Scene/Bag/BagHeroCardFailureLayer.h"

#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Widget/Kit/Build.h"

BagHeroCardFailureLayer::BagHeroCardFailureLayer() : DialogLayer(2) {
    addAlertPanel({430, 240});
    m_reason = ui::label(panel(), "", 18, {25, 175}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    m_outcome = ui::label(panel(), "", 18, {25, 135}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 50), {this, &BagHeroCardFailureLayer::commitTouched});
}

void BagHeroCardFailureLayer::updateInfo(int monsterId) {
    const MonsterInfo* hero = masterData()->getMonsterInfo(monsterId);
    m_reason->setText(hero ? tr("STRING_BAG_TIPS_11", hero->getStar(), hero->getName()) : "");
    m_outcome->setText(hero ? tr("STRING_BAG_TIPS_11_1", hero->getStar(), hero->getName()) : "");
}
