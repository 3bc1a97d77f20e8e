/*
 * Lists the player's spare pieces, keeps the ids of the ticked ones in `m_selection`, and trades
 * them for materials. A tap flips a cell's tick together with its id in the set, and the count and
 * preview are then worked out again from the set. The button asks first, and the yes sends the
 * ids. An accepted reply is stored, the pieces sent are removed from the player's data, and the
 * list is rebuilt. Touches and the tooltip go through the owning layer.
 */
#include "Scene/Manor/Smithy/SmithyDecomposePage.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"
#include "Scene/Manor/Smithy/SmithyRules.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/TouchLayer.h"
#include "Widget/List/CardGrid.h"
#include "Widget/Overlay/CommitLayer.h"
#include "Widget/Tips/EquipmentTipsPanel.h"
#include "Widget/Tips/IconTips.h"

// The visibility of `m_tick` is itself the ticked state, with no separate flag to keep in step.
// Its z of 100 keeps the frame and the cross above the icon.
ManorSmithyCell::ManorSmithyCell(const PlayerEquipment* piece) : m_tick(ui::node(this).z(100).hidden()) {
    updateInfo(piece);
    ui::sprite(m_tick, "icon_border_select.png", getContentCenter());
    ui::sprite(m_tick, "icon_delete.png", ui::fromTopRight(this, {6, 6}));
}

bool ManorSmithyCell::touched() {
    setIsTouched(!isTouched());
    return isTouched();
}

void ManorSmithyCell::setIsTouched(bool ticked) {
    m_tick->setVisible(ticked);
}

bool ManorSmithyCell::isTouched() const {
    return m_tick->isVisible();
}

SmithyDecomposePage::SmithyDecomposePage(TouchLayer* owner) : m_owner(owner) {
    m_pieces = ui::place(this, CardGrid::create({440, 395}, 4, {110, 110}, owner->controlPriority()), {18, 15});

    Node* sheet = ui::sprite(this, "smithy_bg_1.png", {637, 212});
    m_count = ui::label(sheet, "", 20, ui::midline(sheet, 335), GAME_DEFAULT_CONTENT_COLOR_2);
    Node* heading = ui::sprite(sheet, "smithy_decompose_preview_bg.png", ui::midline(sheet, 300));
    ui::sprite(heading, "smithy_label_decompose_preview.png");
    m_preview = ui::node(sheet, ui::midline(sheet, 240, 30));

    ui::button(ui::menu(this, owner->controlPriority(2)), "smithy_btn_decompose.png", {650, 70},
               {this, &SmithyDecomposePage::decomposeTouched});
    owner->onAnyTouch(weakCall(this, &SmithyDecomposePage::hideTips));
}

void SmithyDecomposePage::updateEquipment() {
    // New cells start without a tick, so the set must be emptied with the old ones. An id left
    // behind would be counted and sent though no cell shows it.
    m_selection.clear();
    std::vector<Node*> cells;
    for (const PlayerEquipment* piece : playerData()->getPlayerEquipmentSort2Array()) {
        auto* cell = make<ManorSmithyCell>(piece);
        m_owner->watch(cell, {.onTap = [this, cell] { cellTouched(cell); },
                              .onHold = [this, cell] { holdOn(cell); },
                              .onMove = [this] { hideTips(); }});
        cells.push_back(cell);
    }
    m_pieces->setCards(cells);
    updateDecomposeInfo();
}

void SmithyDecomposePage::updateDecomposeInfo() {
    m_count->setText(tr("STRING_MANOR_SMITHY_TIPS_1", m_selection.size()));
    m_preview->removeAllChildren();
    // Rows run downwards 40 apart, at 0, -40, -80 and so on. The text ends at x 0 and the icon
    // starts at 10.
    for (float y = 0; const auto& [itemId, count] : smithy::decomposeYield(m_selection)) {
        // A range of 3 to 3 is shown as a single number, 2 to 5 as both ends.
        const std::string text = count.min == count.max ? tr("STRING_MANOR_SMITHY_TIPS_2_1", count.min)
                                                        : tr("STRING_MANOR_SMITHY_TIPS_2_2", count.min, count.max);
        ui::label(m_preview, text, 20, {0, y}, GAME_DEFAULT_CONTENT_COLOR_2).anchor(Anchor::right);
        ui::place(m_preview, ItemIcon::create(itemId), {10, y}).anchor(Anchor::left).scale(0.5f);
        y -= 40;
    }
}

void SmithyDecomposePage::cellTouched(ManorSmithyCell* cell) {
    // `touched` flips the tick first and answers with the new state, so the set follows what the
    // cell shows.
    if (cell->touched()) {
        m_selection.insert(cell->getPlayerEquipmentId());
    } else {
        m_selection.erase(cell->getPlayerEquipmentId());
    }
    updateDecomposeInfo();
}

void SmithyDecomposePage::holdOn(const ManorSmithyCell* cell) {
    const EquipmentInfo* piece = playerData()->getPlayerEquipmentById(cell->getPlayerEquipmentId());
    if (!piece) return;
    // The content goes in before the size is read below, because the placement depends on it.
    ui::lazyChild(m_owner, m_tips)->updateInfo(piece);
    const Vec2 world = placeTip(cell->getWorldBoundingBox(), m_tips->getContentSize(), TipSide::rightCentered,
                                ui::visibleRect(), TipHold::free);
    // The place is worked out in world coordinates, while the position is set in the owner's.
    m_tips->setPosition(m_owner->toNodeSpace(world));
    m_tips->setTouchPriority(m_owner->controlPriority());
    m_tips->setVisible(true);
}

void SmithyDecomposePage::hideTips() {
    // Null until a cell has been held for the first time.
    if (m_tips) m_tips->setVisible(false);
}

void SmithyDecomposePage::decomposeTouched() {
    AudioManager::playUIOpenEffect();
    hideTips();
    if (!ui::require(!m_selection.empty(), "STRING_MANOR_SMITHY_TIPS_3")) return;
    CommitLayer::CommitOn(tr("STRING_MANOR_SMITHY_TIPS_4", m_selection.size()),
                          weakCall(this, &SmithyDecomposePage::decompose));
}

void SmithyDecomposePage::decompose() {
    // Counts the entries of the yield, one for each row of the preview, and not the ticked pieces:
    // many pieces that yield two entries need room for 2.
    const int materials = static_cast<int>(smithy::decomposeYield(m_selection).size());
    if (!smithy::bagTakes(materials, playerData()->getPlayerBagLeft())) return ui::tip("STRING_ERROR_BAG_NOT_ENOUGH");
    // The ids go out as a JSON array in rising order, since the set keeps them sorted.
    const std::string list = JsonValue(std::vector<int>(m_selection.begin(), m_selection.end())).toString();
    logInfo("Decompose equipment : {}", list);
    // The ids are copied at sending. Ticks can change while the request is under way, and the
    // reply must remove just the pieces that were sent.
    const auto onReply = [this, sent = m_selection](const char* body) { decomposeEquipmentSuccessed(body, sent); };
    WebApi::decomposeEquipment(list, {this, onReply, &ManorSmithyLayer::apiFailed});
}

void SmithyDecomposePage::decomposeEquipmentSuccessed(const char* body, const std::set<int>& pieceIds) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    // Has to come before the rebuild, which reads the player's pieces again and would otherwise
    // list these once more.
    for (const int pieceId : pieceIds) playerData()->removePlayerEquipmentById(pieceId);
    // Off the stage the rebuild is skipped: the data is already up to date, and `showPage`
    // rebuilds the list when the page is next chosen.
    if (isRunning()) updateEquipment();
}
