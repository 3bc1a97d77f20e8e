/*
 * Lets the player choose one entry of a pack and asks the server to open the pack for it.
 * updateInfo parses the pack, lays out a tagged icon for each known entry and chooses the first
 * through clickBagItem, the same path as a touch. The choice lives in m_chosenItemId and
 * m_chosenCount, which openTouched checks before it sends them on. Either answer ends in finish,
 * which updates the bag's open panel and closes the dialog.
 */
#include "Scene/Bag/HeroCheckLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {
constexpr int kColumns = 4;
constexpr Size kStep{90, 90};
constexpr Size kListSize{390, 350};
/// Where the selection frame waits while nothing is chosen.
constexpr Vec2 kParked{-1000, -1000};
constexpr int kRowsFromFixedTop = 4;
/// The narrow look, with no ornament.
constexpr DialogFrame kFrame{.picture = frames::kNarrow.picture,
                             .rise = frames::kNarrow.rise,
                             .closeInset = frames::kNarrow.closeInset,
                             .titleOffset = frames::kNarrow.titleOffset};
}  // namespace

HeroCheckDetail::HeroCheckDetail() {
    setContentSize({300, 360});
    setAnchorPoint(Anchor::center);
    m_icon = ui::place(this, ItemIcon::create(), {150, 280});
    m_name = ui::label(this, "", 17, {150, 210});
    m_description = ui::paragraph(this, "", 18, 250, {25, 148}, GAME_DEFAULT_CONTENT_COLOR_1);
}

HeroDetailInfo::HeroDetailInfo() : NineSlice("image/ui/guild_shop_cell.png", {20, 20}) {
    setContentSize({300, 360});
    m_detail = ui::place(this, make<HeroCheckDetail>(), getContentCenter());
}

void HeroCheckDetail::updateInfo(int itemId) {
    const ItemInfo* item = masterData()->getItemInfo(itemId);
    // An id without a record leaves the former entry on view.
    if (!item) return;
    m_icon->updateInfo(item);
    m_name->setText(item->getName());
    m_name->setColor(Util::getGradeColor(item->getGrade()));
    m_description->setText(item->getDescription());
}

HeroCheckLayer::HeroCheckLayer(MainBagLayer* bag) : DialogLayer(10), m_bag(bag) {
    addFrame(kFrame, {700, 440}, "image/ui/bag_lbl_choose_hero.png");
    m_list = ui::scrollView(panel(), {{5, 15}, kListSize}, controlPriority());
    // The icons get a node of their own, so that updateInfo can remove them all at once while the
    // selection frame, a direct child of the list, survives.
    m_entries = ui::node(m_list);
    m_selection = ui::sprite(m_list, "icon_border_select.png", kParked).z(100).hidden();
    m_detail = ui::place(panel(), make<HeroCheckDetail>(), {540, 194});
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 50, 200), {this, &HeroCheckLayer::openTouched});
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_list, controlPriority());
}

void HeroCheckLayer::setMainBagLayer(MainBagLayer* bag) {
    m_bag = bag;
}

void HeroCheckLayer::updateInfo(int packItemId) {
    // Done before the early return below, so a pack that cannot be read leaves no choice of an
    // earlier pack to be confirmed.
    clearChoice();
    m_packItemId = packItemId;
    m_entries->removeAllChildren();
    const ItemInfo* pack = masterData()->getItemInfo(packItemId);
    const auto entries = pack ? bag::contentsOf(*pack) : std::nullopt;
    if (!entries) return;

    const int count = static_cast<int>(entries->size());
    // Rounds up, so 9 entries take 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // Never less than the visible list, plus a margin of 15. Five rows give 450 + 15 = 465 and
    // start at 465 - 85 = 380, which puts the fifth row at 380 - 4 * 90 = 20.
    const float height = std::max(rows * kStep.height, kListSize.height) + 15;
    // Four rows start at 280; a longer pack starts higher, so that its last rows stay in the list.
    const float firstRow = rows <= kRowsFromFixedTop ? 280 : height - 85;
    for (int index = 0; index < count; ++index) {
        const Goods& entry = (*entries)[index];
        // A skipped entry still uses up its index, so its place in the grid stays empty and the
        // others keep theirs.
        if (!masterData()->getItemInfo(entry.id)) continue;
        const Vec2 corner = ui::gridPosition(index, kColumns, {20, firstRow}, kStep);
        // The tag carries the entry's count to clickBagItem, which gets nothing but the icon.
        ItemIcon* icon =
            ui::place(m_entries, ItemIcon::create(entry.id), corner).anchor(Anchor::bottomLeft).tag(entry.count);
        icon->setCount(entry.count);
        // The layer counts only the part of an icon left in view: a touch on the frame would otherwise choose an entry
        // scrolled out of sight.
        onTap(icon, [this, icon] { clickBagItem(icon); });
        if (index == 0) clickBagItem(icon);
    }
    m_list->setContainerSize({kListSize.width, height});
    // Comes after the new container size, since where the top lies depends on the height.
    m_list->scrollToTop();
}

void HeroCheckLayer::clickBagItem(ItemIcon* icon) {
    AudioManager::playUIOpenEffect();
    // The icons are anchored at their bottom left corner, so the frame needs the middle of the box
    // and not the icon's position.
    m_selection->setPosition(icon->getBoundingBox().center());
    m_selection->setVisible(true);
    m_chosenItemId = icon->getItemId();
    m_chosenCount = icon->getTag();
    m_detail->updateInfo(m_chosenItemId);
}

void HeroCheckLayer::clearChoice() {
    m_chosenItemId = 0;
    m_chosenCount = 0;
    m_selection->setVisible(false);
    // The frame is moved away as well as hidden, so no old position remains until the next choice.
    m_selection->setPosition(kParked);
}

void HeroCheckLayer::closeTouched() {
    // Forgets the choice before the base class closes the dialog.
    clearChoice();
    DialogLayer::closeTouched();
}

void HeroCheckLayer::openTouched() {
    AudioManager::playUIOpenEffect();
    // Both values are 0 until an entry is chosen. Each check that fails ends the method before a
    // request is sent.
    if (!ui::require(m_chosenItemId != 0 && m_chosenCount != 0, "STRING_BAG_TIPS_14")) return;
    if (!ui::requireBagRoom(m_chosenCount)) return;
    WebApi::openItem(m_packItemId, m_chosenItemId, {this, &HeroCheckLayer::openSuccessed, &HeroCheckLayer::apiFailed});
}

void HeroCheckLayer::openSuccessed(const char* body) {
    if (const auto reply = Reply::accept(body)) {
        // Opening uses up a pack and adds goods, so the bag entries and the item stock are
        // replaced as a whole and nothing used up lingers in the local data.
        reply->store(keys::playerInfo, keys::playerBagItemArray.replacing(&DataManager::clearPlayerBagItem),
                     keys::itemStock.replacing(&DataManager::clearPlayerItem));
        if (m_bag) m_bag->updateInfo(BAG_TYPE::refresh);
    }
    // Also reached when the reply is not accepted: the dialog closes then too, but the data and
    // the grid stay as they were.
    finish();
}

void HeroCheckLayer::apiFailed() {
    Reply::failed();
    finish();
}

void HeroCheckLayer::finish() {
    // The bag is held weakly and may be gone, hence the test. Its panel rereads the pack, whose
    // number may have changed.
    if (m_bag) m_bag->updateActivateLayer();
    deactivate();
}
