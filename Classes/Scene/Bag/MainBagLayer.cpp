/*
 * Runs the bag window: a tabbed grid of cells, one side panel for the chosen entry, and the
 * dialogs that grow out of them. activate fetches the data if it is out of date and ends in
 * showFirstTab; from there updateInfo builds the cells of the current tab and finds the selection
 * again. A touch on a cell goes through clickBagItem, which opens either the expansion dialog or
 * the side panel for that kind of item. Panels and dialogs are made on first use and kept, and
 * they call back with BAG_TYPE::refresh after a change.
 */
#include "Scene/Bag/MainBagLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagExpPotionLayer.h"
#include "Scene/Bag/BagExpandLayer.h"
#include "Scene/Bag/BagHeroCardFailureLayer.h"
#include "Scene/Bag/BagSoldCommitLayer.h"
#include "Scene/Bag/BagWidgets.h"
#include "Scene/Bag/HeroCheckLayer.h"
#include "Scene/Bag/Panels/BagEquipmentLayer.h"
#include "Scene/Bag/Panels/BagRecipeLayer.h"
#include "Scene/Bag/Panels/ChestPanels.h"
#include "Scene/Bag/Panels/ConversionPanels.h"
#include "Scene/Bag/Panels/HeroPanels.h"
#include "Scene/Bag/Panels/UsePanels.h"
#include "Scene/Hero/Panels/HeroDestinyPanel.h"
#include "Scene/Shared/HeroShowcase.h"
#include "Util/Codes.h"
#include "Web/WebApi.h"
#include "Widget/Dialog/DropMapLayer.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/CardGrid.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr const char* kEffects = "effect/ui_effect/beibaovfx.ExportJson";
constexpr int kCardScrapItem = 20;
constexpr int kTipsZ = 10;
constexpr int kDropMapZ = 200;
constexpr int kResultZ = 999;
// Four columns of 96 fill the width of 384 exactly.
constexpr Size kGridSize{384, 510};
constexpr Size kCellSize{96, 96};

// Set by guide8_2Adjust and used up by the next updateInfo that gets as far as building the grid.
// It belongs to the file and not to a bag, so it can be set before the bag that obeys it exists.
bool scrollsToScraps = false;

std::vector<PlayerBagItem*> entriesOf(BAG_TYPE tab) {
    switch (tab) {
    case BAG_TYPE::all: return playerData()->getPlayerBagItemSortArray();
    case BAG_TYPE::items: return playerData()->getPlayerBagItemSortItemArray();
    case BAG_TYPE::equipment: return playerData()->getPlayerBagItemSortEquipmentArray();
    case BAG_TYPE::fateStones: return playerData()->getPlayerItemFateArray();
    // A refresh is a request and not a tab, so it has no entries of its own. updateInfo asks with
    // m_tab, which holds the tab to redraw.
    case BAG_TYPE::refresh: break;
    }
    return {};
}

}  // namespace

MainBagLayer* MainBagLayer::create() {
    return make<MainBagLayer>();
}

MainBagLayer::MainBagLayer() {
    assets::loadSheet("image/ui/bag-0");
    assets::loadAplSheet("image/ui/bag_apl-0");
    assets::loadSheet("image/ui/fate_stone-0");
    assets::loadArmature(kEffects);

    addPanel("bag_bg_1.png")->setPosition(ui::visibleCenter() + Vec2(201, -18) * ui::scaleFactor());
    // Shifted left by half its width, so that the grid is centred on the panel.
    m_grid = ui::place(panel(), CardGrid::create(kGridSize, bag::kColumns, kCellSize, controlPriority()),
                       ui::midline(panel(), 15, -kGridSize.width / 2));
    m_grid->setExtraHeight(1);
    m_selection = ui::sprite(m_grid, "icon_border_select.png", {}).z(100).hidden();
    addTabs();
    addCloseButton({28, 34});
    m_tips = IconTips::addTo(this, this, kTipsZ, TipSide::right, TipSide::rightCentered);
    m_tips->setHold(TipHold::free);
}

MainBagLayer::~MainBagLayer() {
    // Balances the load in the constructor.
    assets::removeArmature(kEffects);
}

void MainBagLayer::addTabs() {
    m_tabs = ui::radioMenu(panel(), controlPriority());
    const auto addTab = [this](BAG_TYPE tab, const char* normal, const char* selected, float y) -> MenuItem* {
        // The tag holds the BAG_TYPE, which selectType casts back, so the two must agree.
        return ui::tab(m_tabs, normal, selected, {470, y}, {this, &MainBagLayer::selectType})
            .tag(static_cast<int>(tab));
    };
    m_allTab = addTab(BAG_TYPE::all, "bag_type_all_1.png", "bag_type_all_2.png", 447);
    addTab(BAG_TYPE::items, "bag_type_item_1.png", "bag_type_item_2.png", 367);
    addTab(BAG_TYPE::equipment, "bag_type_equipment_1.png", "bag_type_equipment_2.png", 287);
    m_tabs->setSelectedItem_(m_allTab);
}

void MainBagLayer::activate(Object*) {
    DialogLayer::activate();
    // Out-of-date data is fetched first, and the grid is then filled by the reply's handler.
    // Otherwise the stored data is shown at once.
    if (playerData()->isNeedBagUpdate()) {
        WebApi::getBagInfo({this, &MainBagLayer::getBagInfoSuccessed, &MainBagLayer::apiFailed});
    } else {
        showFirstTab();
    }
}

void MainBagLayer::getBagInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The three lists are replaced and not merged, so that entries which no longer exist on the
    // server disappear here as well.
    reply->store(keys::playerInfo, keys::playerBagItemArray.replacing(&DataManager::clearPlayerBagItem),
                 keys::itemStock.replacing(&DataManager::clearPlayerItem),
                 keys::playerEquipmentArray.replacing(&DataManager::clearPlayerEquipment));
    showFirstTab();
}

void MainBagLayer::apiFailed() {
    Reply::failed();
    // Without data there is nothing to show, so the bag closes.
    deactivate();
}

void MainBagLayer::showFirstTab() {
    // Makes the next call differ from the current tab. If the bag was last left on "all",
    // updateInfo(all) would otherwise return at once and keep the old cells.
    m_tab = BAG_TYPE::refresh;
    // The tabs are hidden when a destiny panel has opened the bag, which then lists nothing but
    // fate stones.
    updateInfo(m_tabs->isVisible() ? BAG_TYPE::all : BAG_TYPE::fateStones);
    m_tabs->setSelectedItem_(m_allTab);
}

void MainBagLayer::selectType(MenuItem* tab) {
    AudioManager::playUIOpenEffect();
    updateInfo(static_cast<BAG_TYPE>(tab->getTag()));
}

void MainBagLayer::closeTouched() {
    DialogLayer::closeTouched();
    // The pointer is cleared along with the closing. If it stayed, openSidePanel would take the
    // same panel for open next time and only refill it instead of activating it.
    if (m_openPanel) std::exchange(m_openPanel, nullptr)->setDeactivate();
    select(nullptr);
}

void MainBagLayer::setHeroDestinyPanel(HeroDestinyPanel* panel) {
    m_destinyPanel = panel;
    // A bag opened for a hero's destiny stays on the fate stones: showFirstTab and updateInfo both
    // read the visibility of the tabs as the sign of this mode.
    if (panel) m_tabs->setVisible(false);
}

bool MainBagLayer::updateDestinyPenel() {
    // The result tells the caller whether a destiny panel was there to take the update.
    if (!m_destinyPanel) return false;
    static_cast<HeroDestinyPanel*>(m_destinyPanel.get())->updateDestiny();
    return true;
}

// ---- The grid

void MainBagLayer::updateInfo(BAG_TYPE tab) {
    // Touching the current tab again changes nothing. A refresh gets past this line because m_tab
    // holds a real tab once the bag has been filled.
    if (tab == m_tab) return;
    if (tab != BAG_TYPE::refresh) m_tab = tab;
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const VipInfo* vip = player ? masterData()->getVipInfo(player->getVipLevel()) : nullptr;
    // The grid needs both capacities, so without a player or a VIP record the old cells stay.
    if (!vip) return;

    const std::vector<PlayerBagItem*> entries = entriesOf(m_tab);
    const bag::Grid grid{.entries = static_cast<int>(entries.size()),
                         .allEntries = playerData()->getPlayerBagItemCount(),
                         .capacity = player->getMaxBagCapacity(),
                         .vipCapacity = vip->getBagCapacityMax()};
    const bool keepsOffset = tab == BAG_TYPE::refresh;
    std::optional<int> scraps;
    // Read and cleared in one step, so the tutorial's scrolling happens once and later refreshes
    // leave the offset alone.
    if (std::exchange(scrollsToScraps, false)) {
        scraps = scrapsIndex();
        // The lesson's bag shows nothing until the scraps are there.
        if (!scraps) return m_grid->clearForRows(grid.cellCount() / bag::kColumns, keepsOffset);
    }

    const std::vector<Node*> cells = makeCells(entries, grid);
    if (keepsOffset) {
        m_grid->setCardsKeepingOffset(cells);
    } else {
        m_grid->setCards(cells);
    }
    // The index comes from the "all" tab, so the row fits the grid when that tab is on view.
    // Scraps within the first five rows need no scrolling.
    if (scraps && bag::rowsToReveal(*scraps) > 0) m_grid->scrollToRow(bag::rowsToReveal(*scraps));
    // The cells are new objects, so the frame has to be placed again, by the entry's id.
    restoreSelection();
    // With the tabs hidden, the first cell is treated as if touched, so that a fate stone's panel
    // opens without a further tap.
    if (!m_tabs->isVisible() && !cells.empty()) clickBagItem(static_cast<BagItemIcon*>(cells.front()));
}

std::vector<Node*> MainBagLayer::makeCells(const std::vector<PlayerBagItem*>& entries, const bag::Grid& grid) {
    std::vector<Node*> cells;
    for (int index = 0; index < grid.cellCount(); ++index) {
        BagItemIcon* cell = BagItemIcon::create();
        cell->setScale(1.1f);
        // A cell builds its icon on its first setVisible(true). Hiding it here puts that work off
        // until it comes into view, after setInfo has given it its entry.
        cell->setVisible(false);
        cell->setStatus(grid.statusOf(index));
        if (cell->getStatus() == BAG_ITEM_STATUS::buyable) cell->setIdx(grid.capacityAt(index));
        // Entries take the first open cells. With 30 in the bag, 10 on the tab and a capacity of
        // 40, cells 0 to 9 get entries, 10 to 19 stay empty and those from 20 on are for sale or
        // locked.
        if (cell->getStatus() == BAG_ITEM_STATUS::open && index < grid.entries) cell->setInfo(entries[index]);
        onTap(cell, [this, cell] { clickBagItem(cell); });
        cells.push_back(cell);
    }
    return cells;
}

void MainBagLayer::select(const BagItemIcon* cell) {
    m_selectedEntryId = cell ? cell->getPlayerBagItemId() : 0;
    m_selection->setVisible(cell != nullptr);
    // The frame is a child of the grid, so a cell's position can be used as it is.
    if (cell) m_selection->setPosition(cell->getPosition());
}

void MainBagLayer::restoreSelection() {
    for (Node* card : m_grid->getCards()) {
        const auto* cell = static_cast<BagItemIcon*>(card);
        // Cells without an entry also have the id 0, so without the first test the frame would
        // land on an empty cell when nothing is selected.
        if (m_selectedEntryId != 0 && cell->getPlayerBagItemId() == m_selectedEntryId) return select(cell);
    }
    select(nullptr);
}

std::optional<int> MainBagLayer::scrapsIndex() {
    // Searches all entries whatever tab is open, and gives the place of the scraps in that sorted
    // list, counted from 0.
    const std::vector<PlayerBagItem*> entries = entriesOf(BAG_TYPE::all);
    const auto scraps = std::ranges::find_if(entries, [](const PlayerBagItem* entry) {
        return entry->getType() == GoodsKind::item && entry->getRealId() == kCardScrapItem;
    });
    if (scraps == entries.end()) return std::nullopt;
    return static_cast<int>(scraps - entries.begin());
}

void MainBagLayer::clickBagItem(BagItemIcon* cell) {
    AudioManager::playUIOpenEffect();
    if (cell->getStatus() == BAG_ITEM_STATUS::buyable) {
        // The getter comes first because it makes the dialog on first use; m_expandDialog is set
        // from then on.
        getBagExpandLayer()->activate();
        m_expandDialog->updateInfo(cell->getIdx());
    } else if (cell->getStatus() == BAG_ITEM_STATUS::filled) {
        const PlayerBagItem* entry = playerData()->getPlayerBagItemById(cell->getPlayerBagItemId());
        // A cell can outlive its entry until the next refresh, and a touch on it then does
        // nothing. Empty and locked cells match neither branch and ignore touches too.
        if (!entry) return;
        select(cell);
        if (BagBaseActivateLayer* panel = sidePanelFor(*entry)) openSidePanel(panel, entry->getRealId());
    }
}

// ---- The side panels

template <class Panel>
Panel* MainBagLayer::sidePanel() {
    // A reference into the table, keyed by the panel's type. Assigning to it below stores the new
    // panel, so each type is made once and found again later.
    BagBaseActivateLayer*& panel = m_sidePanels[typeid(Panel)];
    if (!panel) {
        panel = add(make<Panel>());
        panel->setMainBagLayer(this);
        // The fate panels keep their own priority.
        if constexpr (!std::is_same_v<Panel, BagFateLayer> && !std::is_same_v<Panel, BagFateBoxLayer>)
            panel->setTouchPriority(controlPriority());
    }
    return static_cast<Panel*>(panel);
}

BagBaseActivateLayer* MainBagLayer::sidePanelFor(const PlayerBagItem& entry) {
    if (entry.getType() == GoodsKind::equipment) return getBagEquipmentLayer();
    // Types other than items and equipment, and items without a record, have no panel. The caller
    // then leaves the open one as it is.
    const ItemInfo* item = entry.getType() == GoodsKind::item ? masterData()->getItemInfo(entry.getRealId()) : nullptr;
    if (!item) return nullptr;
    switch (item->getType()) {
    case ItemKind::material: return getBagMaterialLayer();
    case ItemKind::recipe: return getBagRecipeLayer();
    case ItemKind::consumable: return getBagConsumableLayer();
    case ItemKind::chest: return getBagChestLayer();
    case ItemKind::pack: return getBagPackLayer();
    case ItemKind::dungeonChest: return getBagDungeonChestLayer();
    case ItemKind::mountItem: return getBagMountsLayer();
    case ItemKind::heroPack: return getHeroPackLayer();
    case ItemKind::fateStone: return getBagFateLayer();
    case ItemKind::fateBox: return getBagFateBoxLayer();
    case ItemKind::heroCard:
    case ItemKind::advancedHeroCard:
        // Both kinds of hero card share one panel, so the mode is set at every choice. Otherwise a
        // normal card chosen after an advanced one would be shown in the wrong mode.
        getBagHeroCardLayer()->setAnvanced(item->getType() == ItemKind::advancedHeroCard);
        return getBagHeroCardLayer();
    default: return nullptr;
    }
}

void MainBagLayer::openSidePanel(BagBaseActivateLayer* panel, int id) {
    // Two entries of the same kind use the same panel, which is refilled in place without closing
    // and opening again.
    if (panel == m_openPanel) return panel->updateInfo(id);
    // Has to come before the assignment below, because it closes whatever m_openPanel points to
    // and clears it.
    deactivateActivateLayer();
    m_openPanel = panel;
    panel->activate(id);
}

void MainBagLayer::updateActivateLayer() {
    if (m_openPanel) m_openPanel->updateInfo();
}

void MainBagLayer::deactivateActivateLayer() {
    if (m_openPanel) std::exchange(m_openPanel, nullptr)->deactivate();
}

bool MainBagLayer::onTouchBegan(Touch& touch) {
    const bool claimed = DialogLayer::onTouchBegan(touch);
    // An addition to the touch, which does not alter whether the layer claims it. explainsIcons is
    // false when no panel is open, as a dynamic_cast of null gives null, so explainIconAt can rely
    // on m_openPanel.
    if (explainsIcons(m_openPanel)) explainIconAt(touch.getLocation());
    return claimed;
}

/// Only these panels' icons have tooltips; the others' lists are left alone.
bool MainBagLayer::explainsIcons(const BagBaseActivateLayer* panel) {
    return dynamic_cast<const BagMaterialLayer*>(panel) || dynamic_cast<const BagRecipeLayer*>(panel) ||
           dynamic_cast<const BagChestLayer*>(panel) || dynamic_cast<const BagMountsLayer*>(panel);
}

/// A missing material tells where it drops; any other icon shows its tooltip.
void MainBagLayer::explainIconAt(Vec2 point) {
    for (BaseIcon* icon : m_openPanel->getIconVector()) {
        // The first icon under the point wins, and the search ends there.
        if (!isHit(icon, point)) continue;
        if (icon->getTag() != BagRecipeLayer::kLackingTag) {
            m_tips->show(icon);
            return;
        }
        // The cast relies on the lacking tag being put on item icons alone. The getter also makes
        // m_dropMap, which the next line uses.
        getDropMapLayer()->updateInfo(static_cast<ItemIcon*>(icon)->getItemId());
        return m_dropMap->activate();
    }
}

// ---- The dialogs

void MainBagLayer::activateSoldCommitLayer(int kind, int id) {
    // Fills the dialog before it appears. The getter has made m_saleDialog by the time the next
    // line uses it.
    getBagSoldCommitLayer()->updateInfo(kind, id);
    m_saleDialog->activate();
}

void MainBagLayer::activateExpPotionLayer(int itemId) {
    getBagExpPotionLayer()->updateInfo(itemId);
    m_potionDialog->activate();
}

void MainBagLayer::showHeroCardResult(const PlayerHero* newHero) {
    getBagHeroCardSuccessLayer()->updateInfo(newHero);
}

void MainBagLayer::showHeroCardResult(int monsterId) {
    getBagHeroCardFailureLayer()->activate();
    m_noHero->updateInfo(monsterId);
}

HeroCheckLayer* MainBagLayer::getHeroCheckLayer(int itemId) {
    ui::lazyChild(this, m_heroChooser, this)->setZOrder(kResultZ);
    // The chooser is returned filled but not activated; opening it is left to the caller.
    m_heroChooser->updateInfo(itemId);
    return m_heroChooser;
}

// Each side panel's getter makes its panel on first use.
#define MAIN_BAG_SIDE_PANEL(Panel)                                                                                     \
    Panel* MainBagLayer::get##Panel() {                                                                                \
        return sidePanel<Panel>();                                                                                     \
    }
MAIN_BAG_SIDE_PANEL(BagEquipmentLayer)
MAIN_BAG_SIDE_PANEL(BagMaterialLayer)
MAIN_BAG_SIDE_PANEL(BagRecipeLayer)
MAIN_BAG_SIDE_PANEL(BagConsumableLayer)
MAIN_BAG_SIDE_PANEL(BagChestLayer)
MAIN_BAG_SIDE_PANEL(BagDungeonChestLayer)
MAIN_BAG_SIDE_PANEL(BagPackLayer)
MAIN_BAG_SIDE_PANEL(HeroPackLayer)
MAIN_BAG_SIDE_PANEL(BagHeroCardLayer)
MAIN_BAG_SIDE_PANEL(BagMountsLayer)
MAIN_BAG_SIDE_PANEL(BagFateLayer)
MAIN_BAG_SIDE_PANEL(BagFateBoxLayer)
#undef MAIN_BAG_SIDE_PANEL

BagSoldCommitLayer* MainBagLayer::getBagSoldCommitLayer() {
    return ui::lazyChild(this, m_saleDialog, this);
}

BagExpandLayer* MainBagLayer::getBagExpandLayer() {
    return ui::lazyChild(this, m_expandDialog, this);
}

BagExpPotionLayer* MainBagLayer::getBagExpPotionLayer() {
    return ui::lazyChild(this, m_potionDialog, this);
}

BagHeroCardSuccessLayer* MainBagLayer::getBagHeroCardSuccessLayer() {
    if (!m_newHero) ui::lazyChild(this, m_newHero)->setMainBagLayer(this);
    return m_newHero;
}

BagHeroCardFailureLayer* MainBagLayer::getBagHeroCardFailureLayer() {
    if (!m_noHero) ui::lazyChild(this, m_noHero)->setMainBagLayer(this);
    // Lifts the alert over the bag's other children, including the drop map at 200.
    m_noHero->setZOrder(kResultZ);
    return m_noHero;
}

DropMapLayer* MainBagLayer::getDropMapLayer() {
    ui::lazyChild(this, m_dropMap)->setZOrder(kDropMapZ);
    return m_dropMap;
}

bag::Price MainBagLayer::getUnlockSumCost(int targetCapacity) const {
    // Counts from the player's present capacity, so slots already bought are not charged again.
    // From 20 to 24, four slots cost 8000 coins.
    return bag::unlockPrice(playerData()->getPlayerInfo()->getMaxBagCapacity(), targetCapacity);
}

// ---- The tutorial

void MainBagLayer::guide8_2Adjust() {
    // Nothing moves yet: the flag works at the next updateInfo, so this has to be called before
    // the bag is filled.
    scrollsToScraps = true;
}

void MainBagLayer::guide8_3Touched() {
    AudioManager::playUIOpenEffect();
    // Opens the panel by the item's id without a touch on a cell, so the selection frame does not
    // move.
    openSidePanel(getBagMaterialLayer(), kCardScrapItem);
}

void MainBagLayer::guide8_5Touched() {
    // The panel acts first, while the bag is still active, and the bag closes after it.
    getBagMaterialLayer()->guide8_5Touched();
    deactivate();
}
