/*
 * Two dialogs that serve enchanting. The first offers the player's heroes as cards and hands the
 * tapped hero's id to a callback. The second shows a piece under the chosen enchant type and sends
 * the request when it is confirmed. Its `updateInfo` must come before the button is used, because
 * `commitTouched` sends the piece and type remembered there.
 */
#include "Scene/Manor/Smithy/SmithyDialogs.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Scene/Manor/Smithy/SmithyRules.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/CardGrid.h"
#include "Widget/Tips/EquipmentTips.h"

ManorSmithySelectLayer::ManorSmithySelectLayer(std::function<void(int)> onChosen)
    : DialogLayer(4), m_onChosen(std::move(onChosen)) {
    constexpr Size kView{576, 364};
    addFrame(frames::kList);
    ui::sprite(panel(), "image/ui/common_bg_5.png", panel()->getContentCenter());
    // Taking off half the view puts the grid's middle, not its corner, 18 below the panel's
    // centre.
    m_heroes = ui::place(panel(), CardGrid::create(kView, 4, {144, 144}, controlPriority()),
                         panel()->getContentCenter() - Vec2(0, 18) - kView.center());
}

void ManorSmithySelectLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateHeroInfo();
}

void ManorSmithySelectLayer::updateHeroInfo() {
    std::vector<Node*> cards;
    for (const PlayerHero* hero : playerData()->getPlayerHeroSortArray()) {
        // The id is captured instead of the record, so a later tap does not depend on the pointer
        // still being valid.
        onTap(cards.emplace_back(ui::littleHeroCard(hero)), [this, heroId = hero->getId()] {
            m_onChosen(heroId);
            closeTouched();
        });
    }
    m_heroes->setCards(cards);
}

ManorSmithyPreviewLayer::ManorSmithyPreviewLayer(std::function<void()> onEnchanted)
    : DialogLayer(4), m_onEnchanted(std::move(onEnchanted)) {
    addFrame(frames::kNarrow, "smithy_label_smithy.png");
    menu()->setTouchPriority(controlPriority(2));
    m_tips = ui::place(panel(), EquipmentTips::create(), ui::midline(panel(), 140, -100));
    m_tips->setTouchPriority(controlPriority());
    m_warning = ui::label(panel(), tr("STRING_SMITHY_TIPS_1"), 18, ui::midline(panel(), 118), GAME_DEFAULT_TIPS_COLOR_1)
                    .hidden();
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 70), {this, &ManorSmithyPreviewLayer::commitTouched});
}

void ManorSmithyPreviewLayer::updateInfo(int pieceId, int type) {
    m_pieceId = pieceId;
    m_type = type;
    const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(pieceId);
    m_tips->updateInfo(piece, type);
    m_tips->adjustViewSize({400, 300});
    // Shown in one case only: a piece with the normal enchant is about to get the senior one.
    // Without a piece it stays hidden.
    m_warning->setVisible(piece && piece->getEnchantFlag() == smithy::normalEnchant && type == smithy::seniorEnchant);
}

void ManorSmithyPreviewLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::enchantEquipment(
        m_pieceId, m_type,
        {this, &ManorSmithyPreviewLayer::enchantEquipmentSuccessed, &ManorSmithyPreviewLayer::apiFailed});
}

void ManorSmithyPreviewLayer::enchantEquipmentSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // On a reply that is not accepted the dialog stays open with its piece and type, and
    // `m_onEnchanted` is not called.
    if (!reply) return;
    // Stored before `m_onEnchanted` runs, so whatever is redrawn there reads the new data.
    reply->store(keys::playerInfo, keys::playerEquipment, keys::playerItem, keys::playerBagItemArray);
    deactivate();
    m_onEnchanted();
}

void ManorSmithyPreviewLayer::apiFailed() {
    Reply::failed();
}
