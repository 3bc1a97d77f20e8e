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

Action* shaking() {
    const auto swing = [] { return sequence(rotateBy(0.1f, -10), rotateBy(0.1f, 10)); };
    return forever(sequence(rotateBy(0.05f, 5), swing(), swing(), swing(), swing(), rotateBy(0.05f, -5), delay(1)));
}

}  // namespace

ExpeditionItem::ExpeditionItem(const ExpeditionMap& node, const PlayerExpedition* record, MenuCallback onTouched)
    : MenuItemScaleImage("expedition_item_bg.png", std::move(onTouched), false) {
    node.getType() == ExpeditionMap::chest ? showChest(node, record) : showFight(node, record);
}

void ExpeditionItem::showFight(const ExpeditionMap& node, const PlayerExpedition* record) {
    const bool open = record && (record->isDone() || expeditionRules::isReached(node.getId()));
    ui::graySprite(this, node.getResource(), ui::belowTop(this, 0))->setIsGray(!open);
    setEnabled(open);
}

void ExpeditionItem::showChest(const ExpeditionMap& node, const PlayerExpedition* record) {
    ChestLook look = closed;
    if (record && expeditionRules::isReached(node.getId())) look = ready;
    if (record && record->isDone()) look = opened;

    setScale(kChestScale);
    setEnabled(look != opened);
    const std::string picture = fmt::format("{}{}.png", node.getResource(), static_cast<int>(look));
    Node* chest = ui::sprite(this, picture, ui::midline(this, kChestScale * getHeight())).scale(1 / kChestScale);
    if (look == ready) chest->runAction(shaking());
}
