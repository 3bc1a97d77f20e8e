/*
 * Shows one owned piece with its details and sale price. Selling opens the bag's sale dialog for
 * that piece, and equipping switches to the hero scene. An id is resolved to a record, and the
 * record form does the filling and remembers the piece for the sale.
 */
#include "Scene/Bag/Panels/BagEquipmentLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Scene/Bag/BagWidgets.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Codes.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/EquipmentTips.h"

namespace {
constexpr int kScrollPriority = -132;
}  // namespace

BagEquipmentLayer::BagEquipmentLayer()
    : BagBaseActivateLayer(Kind::plain), m_details(ui::place(this, EquipmentTips::create(), {90, 212})),
      m_price(addSaleBox()) {
    m_details->setTouchPriority(kScrollPriority);
    ui::sprite(this, "arrow_top.png", {415, 520}).scale(0.7f);
    ui::sprite(this, "arrow_bottom.png", {415, 228}).scale(0.7f);
    addLeftButton("bag_btn_sold.png", {this, &BagEquipmentLayer::soldTouched});
    addRightButton("bag_btn_equ.png", {this, &BagEquipmentLayer::equipTouched});
}

void BagEquipmentLayer::updateInfo(int playerEquipmentId) {
    // Activating the piece already shown just slides the panel in; the record form has no such
    // check and fills again.
    if (playerEquipmentId == m_pieceId) return;
    updateInfo(playerData()->getPlayerEquipmentById(playerEquipmentId));
}

void BagEquipmentLayer::updateInfo(Object* record) {
    // A null record fails the cast too, and the panel then keeps its last piece.
    const auto* piece = dynamic_cast<const PlayerEquipment*>(record);
    if (!piece) return;
    m_icons.clear();
    m_pieceId = piece->getId();
    m_details->updateInfo(piece, piece->getEnchantFlag());
    m_details->adjustViewSize({330, 310});
    if (const EquipmentInfo* equipment = masterData()->getEquipmentInfo(piece->getEquipmentId()))
        m_price->setPrice(equipment->getCost());
}

void BagEquipmentLayer::soldTouched() {
    // Zero until the first fill, when there is nothing to sell.
    if (m_pieceId == 0) return;
    AudioManager::playUIOpenEffect();
    m_bag->activateSoldCommitLayer(GoodsKind::equipment, m_pieceId);
}

void BagEquipmentLayer::equipTouched() {
    AudioManager::playUIOpenEffect();
    // The piece's id is not passed along, just the panel to open.
    TransitionScene::switchDirectlyTo(SceneIdentifier::heroes, SceneIdentifier::hub,
                                      {{"original_panel", static_cast<int>(HeroPanel::equipment)}});
}
