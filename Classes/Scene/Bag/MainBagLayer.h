#pragma once

#include "Model/Fwd.h"
#include "Scene/Bag/BagRules.h"
#include "Widget/Dialog/DialogLayer.h"

#include <typeindex>

class BagBaseActivateLayer;
class BagChestLayer;
class BagConsumableLayer;
class BagDungeonChestLayer;
class BagEquipmentLayer;
class BagExpandLayer;
class BagExpPotionLayer;
class BagFateBoxLayer;
class BagFateLayer;
class BagHeroCardFailureLayer;
class BagHeroCardLayer;
class BagHeroCardSuccessLayer;
class BagItemIcon;
class BagMaterialLayer;
class BagMountsLayer;
class BagPackLayer;
class BagRecipeLayer;
class BagSoldCommitLayer;
class CardGrid;
class DropMapLayer;
class HeroCheckLayer;
class HeroDestinyPanel;
class HeroPackLayer;
class IconTips;
class RadioMenu;

/// The tabs of the bag.
enum class BAG_TYPE {
    all = 0,
    items = 1,
    equipment = 2,
    fateStones = 3,
    /// Whichever tab is shown, built again where it is scrolled to.
    refresh = 4,
};

/// The inventory: a grid of cells, and beside it the side panel of the chosen entry. It owns those panels and their
/// dialogs, each made on first use.
class MainBagLayer : public DialogLayer {
public:
    static MainBagLayer* create();
    MainBagLayer();
    ~MainBagLayer() override;

    /// Starts on the first tab, after asking the server when the bag is stale.
    void activate(Object* sender = nullptr) override;
    void closeTouched() override;
    bool onTouchBegan(Touch& touch) override;

    /// Builds the grid, unless that tab is shown already.
    void updateInfo(BAG_TYPE tab);
    void clickBagItem(BagItemIcon* cell);

    /// Makes this the bag of the hero screen, which has no tabs and lists only fate stones.
    void setHeroDestinyPanel(HeroDestinyPanel* panel);
    /// Redraws the linked destiny panel; false when there is none.
    bool updateDestinyPenel();

    // ---- For the side panels and dialogs

    /// These refill and close the open side panel, if there is one.
    void updateActivateLayer();
    void deactivateActivateLayer();

    /// `kind` is a `GoodsKind`, and `id` that of an item or of an owned piece.
    void activateSoldCommitLayer(int kind, int id);
    void activateExpPotionLayer(int itemId);
    void showHeroCardResult(const PlayerHero* newHero);
    /// For a card that gave no hero.
    void showHeroCardResult(int monsterId);
    /// The chooser, filled for that hero pack.
    HeroCheckLayer* getHeroCheckLayer(int itemId);

    // ---- The side panels and dialogs, each made on first use and kept

    BagEquipmentLayer* getBagEquipmentLayer();
    BagMaterialLayer* getBagMaterialLayer();
    BagRecipeLayer* getBagRecipeLayer();
    BagConsumableLayer* getBagConsumableLayer();
    BagChestLayer* getBagChestLayer();
    BagDungeonChestLayer* getBagDungeonChestLayer();
    BagPackLayer* getBagPackLayer();
    HeroPackLayer* getHeroPackLayer();
    BagHeroCardLayer* getBagHeroCardLayer();
    BagMountsLayer* getBagMountsLayer();
    BagFateLayer* getBagFateLayer();
    BagFateBoxLayer* getBagFateBoxLayer();
    BagSoldCommitLayer* getBagSoldCommitLayer();
    BagExpandLayer* getBagExpandLayer();
    BagExpPotionLayer* getBagExpPotionLayer();
    BagHeroCardSuccessLayer* getBagHeroCardSuccessLayer();
    BagHeroCardFailureLayer* getBagHeroCardFailureLayer();
    DropMapLayer* getDropMapLayer();
    bag::Price getUnlockSumCost(int targetCapacity) const;

    // ---- The tutorial's lesson on card scraps

    /// The next grid of any bag scrolls to the scraps.
    void guide8_2Adjust();
    void guide8_3Touched();
    void guide8_5Touched();

private:
    void addTabs();
    void selectType(MenuItem* tab);
    void showFirstTab();
    void getBagInfoSuccessed(const char* body);
    void apiFailed();

    std::vector<Node*> makeCells(const std::vector<PlayerBagItem*>& entries, const bag::Grid& grid);
    void select(const BagItemIcon* cell);
    void restoreSelection();
    static std::optional<int> scrapsIndex();

    template <class Panel>
    Panel* sidePanel();
    BagBaseActivateLayer* sidePanelFor(const PlayerBagItem& entry);
    void openSidePanel(BagBaseActivateLayer* panel, int id);
    static bool explainsIcons(const BagBaseActivateLayer* panel);
    void explainIconAt(Vec2 point);

    BAG_TYPE m_tab = BAG_TYPE::refresh;
    CardGrid* m_grid;
    Sprite* m_selection;
    int m_selectedEntryId = 0;
    RadioMenu* m_tabs = nullptr;
    MenuItem* m_allTab = nullptr;
    IconTips* m_tips;
    Weak<Node> m_destinyPanel;

    std::map<std::type_index, BagBaseActivateLayer*> m_sidePanels;
    BagBaseActivateLayer* m_openPanel = nullptr;
    BagSoldCommitLayer* m_saleDialog = nullptr;
    BagExpandLayer* m_expandDialog = nullptr;
    BagExpPotionLayer* m_potionDialog = nullptr;
    BagHeroCardSuccessLayer* m_newHero = nullptr;
    BagHeroCardFailureLayer* m_noHero = nullptr;
    HeroCheckLayer* m_heroChooser = nullptr;
    DropMapLayer* m_dropMap = nullptr;
};
