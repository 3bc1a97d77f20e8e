#include "Scene/Guild/Dungeon/GuildDropLayer.h"

#include "Model/Guild/GuildDungeonRecords.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/IconTips.h"

namespace {
constexpr int kLevel = 10;
constexpr int kColumns = 5;
constexpr float kStep = 90;
constexpr Size kGridSize{540, 200};
constexpr Vec2 kMargin{40, 40};
constexpr int kTipsZ = 200;
}  // namespace

GuildDropLayer::GuildDropLayer() : DialogLayer(kLevel) {
    addFrame(frames::kSmall, "guild_lbl_title_drop.png");
    ui::sprite(panel(), "guild_lbl_drop_desc.png", ui::midline(panel(), 248));
    m_grid = ui::scrollView(panel(), {ui::midline(panel(), 26, -kGridSize.width / 2), kGridSize}, controlPriority(2));
    m_tips = ui::place(panel(), make<IconTips>(this, TipSide::inward, TipSide::inward)).z(kTipsZ);
    onAnyTouch(weakCall(m_tips, &IconTips::hide));
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_grid, controlPriority(2));
}

void GuildDropLayer::setGuildDungeon(GuildDungeon* dungeon) {
    m_dungeon = dungeon;
}

void GuildDropLayer::updateInfo() {
    if (m_dungeon) updateInfo(*m_dungeon);
}

void GuildDropLayer::updateInfo(const GuildDungeon& dungeon) {
    m_grid->getContainer()->removeAllChildren();
    const std::vector<BaseIcon*> icons = makeIcons(dungeon);
    const int rows = (static_cast<int>(icons.size()) + kColumns - 1) / kColumns;
    const float height = static_cast<float>(rows) * kStep;
    m_grid->setContainerSize({kGridSize.width, height + 35});
    m_grid->scrollToTop();
    for (int index = 0; BaseIcon * icon : icons) {
        ui::place(m_grid, icon, ui::gridPosition(index++, kColumns, kMargin + Vec2(50, height - 50), {kStep, kStep}));
    }
}

std::vector<BaseIcon*> GuildDropLayer::makeIcons(const GuildDungeon& dungeon) {
    std::vector<BaseIcon*> icons;
    // A tap counts only on the part of an icon that the view shows: a touch beside the view would open the tips of
    // an icon scrolled out of sight.
    for (const int id : dungeon.getDropEquipment()) {
        BaseIcon* icon = icons.emplace_back(EquipmentIcon::create(id));
        onTap(icon, [this, id, icon] { describe(m_tips->showEquipment(id, icon), icon, false); });
    }
    for (const int id : dungeon.getDropItem()) {
        BaseIcon* icon = icons.emplace_back(ItemIcon::create(id));
        onTap(icon, [this, id, icon] { describe(m_tips->showItem(id, icon), icon, true); });
    }
    return icons;
}

/// Beside the icon, on the side that faces the middle of the screen; item tips level with its bottom, the equipment
/// panel at the height of the middle of the background.
void GuildDropLayer::describe(Node* tip, const Node* icon, bool isItem) {
    if (!tip) return;
    const Rect box = icon->getWorldBoundingBox();
    const Size size = tip->getWorldBoundingBox().size;
    const float side = box.center().x < ui::visibleRect().center().x ? 1 : -1;
    const float x = box.center().x + side * (size.width / 2 + box.size.width / 2);
    const float y =
        isItem ? box.center().y + size.height / 2 - box.size.height / 2 : panel()->getWorldBoundingBox().center().y;
    tip->setPosition(m_tips->toNodeSpace({x, y}));
}

void GuildDropLayer::hidePanel() {
    m_tips->hide();
}

void GuildDropLayer::onClickClose() {
    hidePanel();
    DialogLayer::closeTouched();
}
