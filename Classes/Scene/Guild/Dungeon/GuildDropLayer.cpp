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
}  // namespace

GuildDropLayer::GuildDropLayer() : DialogLayer(kLevel) {
    addFrame(frames::kSmall, "guild_lbl_title_drop.png");
    ui::sprite(panel(), "guild_lbl_drop_desc.png", ui::midline(panel(), 248));
    m_grid = ui::scrollView(panel(), {ui::midline(panel(), 26, -kGridSize.width / 2), kGridSize}, controlPriority(2));
    m_tips = IconTips::addTo(this, TipSide::inward);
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
    for (const int id : dungeon.getDropEquipment()) {
        BaseIcon* icon = icons.emplace_back(EquipmentIcon::create(id));
        onTap(icon, [this, id, icon] { describeEquipment(id, icon); });
    }
    for (const int id : dungeon.getDropItem()) m_tips->attach(icons.emplace_back(ItemIcon::create(id)));
    return icons;
}

void GuildDropLayer::describeEquipment(int equipmentId, const Node* icon) {
    if (Node* tip = m_tips->showEquipment(equipmentId, icon)) tip->setPositionY(panel()->getPositionY());
}

void GuildDropLayer::hidePanel() {
    m_tips->hide();
}

void GuildDropLayer::closeTouched() {
    hidePanel();
    DialogLayer::closeTouched();
}
