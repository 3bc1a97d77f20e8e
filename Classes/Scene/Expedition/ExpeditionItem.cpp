/*
 * Shows one node of the map as a button whose look follows the player's record and the state of
 * the node before it. The constructor sets the starting look, and updateInfo later hands the
 * record to showFight or showChest.
 */
#include "Scene/Expedition/ExpeditionItem.h"

#include "Model/Mode/ExpeditionRecords.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Widget/GraySprite.h"
#include "Widget/Kit/Build.h"

namespace {

/// Of a chest's plinth; the chest itself keeps its size.
constexpr float kChestScale = 0.7f;

/// The number in the name of a chest's picture.
enum ChestLook { closed = 0, opened = 1, ready = 2 };

// The turns are relative and add up to nothing: 5, then four times -10 and 10, then -5. Each round
// thus ends upright, and the chest doesn't lean further with time.
Action* shaking() {
    const auto swing = [] { return sequence(rotateBy(0.1f, -10), rotateBy(0.1f, 10)); };
    return forever(sequence(rotateBy(0.05f, 5), swing(), swing(), swing(), swing(), rotateBy(0.05f, -5), delay(1)));
}

}  // namespace

ExpeditionItem::ExpeditionItem(const ExpeditionMap& node, MenuCallback onTouched)
    : MenuItemScaleImage("expedition_item_bg.png", std::move(onTouched), false), m_nodeId(node.getId()),
      m_chest(node.getType() == ExpeditionMap::chest), m_resource(node.getResource()) {
    if (!m_chest) {
        GraySprite* picture = ui::graySprite(this, m_resource, ui::belowTop(this, 0));
        picture->setIsGray(true);
        m_picture = picture;
        setEnabled(false);
        return;
    }
    setScale(kChestScale);
    // The picture is a child and shrinks with the plinth, so it is enlarged by 1 / 0.7 to cancel
    // that.
    m_picture = ui::sprite(this, fmt::format("{}{}.png", m_resource, static_cast<int>(closed)),
                           ui::midline(this, kChestScale * getHeight()))
                    .scale(1 / kChestScale);
}

void ExpeditionItem::updateInfo(const PlayerExpedition* record) {
    if (!record) return;
    m_chest ? showChest(*record) : showFight(*record);
}

void ExpeditionItem::showFight(const PlayerExpedition& record) {
    const bool open = record.isDone() || expeditionRules::isReached(m_nodeId);
    // The cast holds because only fights get here, and the constructor gives those a GraySprite.
    static_cast<GraySprite*>(m_picture)->setIsGray(!open);
    setEnabled(open);
}

void ExpeditionItem::showChest(const PlayerExpedition& record) {
    if (record.isDone()) {
        setEnabled(false);
        // The shaking runs forever and would go on under the new picture. A chest neither done nor
        // reached passes both branches and stays closed but open to taps.
        m_picture->stopAllActions();
        m_picture->setPicture(fmt::format("{}{}.png", m_resource, static_cast<int>(opened)));
    } else if (expeditionRules::isReached(m_nodeId)) {
        m_picture->setPicture(fmt::format("{}{}.png", m_resource, static_cast<int>(ready)));
        m_picture->runAction(shaking());
    }
}
