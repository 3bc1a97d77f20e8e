/*
 * Shows a scrolling dialog with one section of mount bonuses per occupation. Each activate opens
 * the dialog and rebuilds the column from the totals in the player data, so upgrades made while it
 * was closed are included.
 */
#include "Scene/Mount/MountsStatisticsLayer.h"

#include "Manager/Stores.h"
#include "Scene/Mount/MountBonusTable.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/ScrollColumn.h"

namespace {

constexpr Size kPageSize{420, 450};
constexpr float kSectionHeight = 174;

void addSeparator(Node* section, float y) {
    ui::sprite(section, "image/ui/common_line_1.png", ui::midline(section, y)).scale(1.4f);
}

Node* makeSection(int occupation, const AttributeBonuses& bonuses) {
    Node* section = Node::create();
    section->setContentSize({kPageSize.width, kSectionHeight});
    ui::sprite(section, fmt::format("mounts_label_enhance_{}.png", occupation), ui::fromTopLeft(section, {24, 30}))
        .anchor(Anchor::left);
    addMountBonuses(section, bonuses, ui::fromTopLeft(section, {110, 64}), 170);
    // Each section draws only its bottom line, which also serves as the top line of the section
    // below.
    addSeparator(section, 0);
    return section;
}

}  // namespace

MountsStatisticsLayer::MountsStatisticsLayer() : DialogLayer(1) {
    setZOrder(200);
    addFrame(frames::kNarrow, "mounts_label_enhance_0.png");
    m_page = ui::place(panel(), ScrollColumn::create(kPageSize, controlPriority()),
                       ui::midline(panel(), 24, -kPageSize.width / 2));
}

void MountsStatisticsLayer::activate(Object*) {
    DialogLayer::activate();
    updateInfo();
}

void MountsStatisticsLayer::updateInfo() {
    const auto totals = playerData()->getMountsEnhance();
    // Copied into a vector because the order shown is that of mountsStatisticsSort, applied to the
    // occupation alone.
    std::vector<std::pair<int, AttributeBonuses>> sections(totals.begin(), totals.end());
    std::ranges::sort(sections, mountsStatisticsSort, [](const auto& section) { return section.first; });

    m_page->clear();
    // The line at the top is there with no section too.
    Node* top = Node::create();
    // Zero height, so the line takes no room and the first section starts right at the top.
    top->setContentSize({kPageSize.width, 0});
    addSeparator(top, 0);
    m_page->append(top);
    for (const auto& [occupation, bonuses] : sections) m_page->append(makeSection(occupation, bonuses));
}
