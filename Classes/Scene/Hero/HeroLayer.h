#pragma once

#include "Model/Fwd.h"
#include "Scene/Hero/HeroScene.h"
#include "Widget/Kit/ScreenLayer.h"

class EquipmentIcon;
class HeroAttributePanel;
class HeroBasePanel;
class HeroDestinyPanel;
class HeroEquipmentDetailPanel;
class HeroEquipmentPanel;
class HeroFormationLayer;
class HeroLackTips;
class HeroSellLayer;
class HeroSkillDetailPanel;
class HeroSkillPanel;
class HeroSoldLayer;
class HeroSummary;
class HeroViewItemCell;
class RadioMenu;
class SkillCell;
class TableView;

/// The frame of the hero screen: the list of heroes, the selected one's summary, four panels behind tabs, and the
/// dialogs. It reads the store whenever it refreshes.
class HeroLayer : public ScreenLayer {
public:
    HeroLayer();

    // ---- The list and the selection

    /// Both take the list from the store again. The first selects its first card, the second the selected hero's.
    void updateHero();
    void refreshHero();
    /// Shows a hero, who then speaks; without an id, silently, the one at the selected index.
    void updateInfo(std::optional<int> heroId = {});
    /// Redraws a hero, or the selected one without it.
    void updateHeroInfo(PlayerHero* hero, bool keepSkillScroll);
    void updateHeroInfo(bool keepSkillScroll = false) { updateHeroInfo(nullptr, keepSkillScroll); }
    /// Selects a hero and scrolls to its card.
    void setOriginaHero(int heroId);

    // ---- Panels

    /// Any other number than a panel's opens nothing.
    void setOriginaPanel(HeroPanel panel, int skillOffset);
    void activeAttributePanel();
    void activeEquipmentPanel();
    void activeSkillPanel(int skillOffset);
    void activeDestinyPanel();
    HeroAttributePanel* getAttributePanel() const { return m_attributePanel; }
    HeroEquipmentPanel* getEquipmentPanel() const { return m_equipmentPanel; }
    HeroSkillPanel* getSkillPanel() const { return m_skillPanel; }

    /// The detail of a listed piece, compared with the worn one.
    void activeEquipmentDetail(EquipmentIcon* icon);
    void activeSkillDetail(const SkillCell* cell);
    /// Hides both details.
    void deactiveTips();
    void activateHeroLackLayer(int itemId, int missing);

    // ---- The formation

    HeroFormationLayer* getHeroFormationLayer();
    /// Opens the editor, and hands it a hero to place unless the id is 0.
    void activateHeroFormationLayer(int heroId);
    /// Stores a changed formation on the device; `saveFormation` then sends it.
    static void storeFormation(std::vector<int> heroIds);
    static void dropFromFormation(int heroId);
    void saveFormation();
    /// Takes the selected hero out of the formation.
    void resetHero();

    // ---- Selling

    void activateHeroSellLayer(int heroId);
    void activateHeroSoldLayer(int heroId, bool senior);
    /// Sells the selected hero, or says why not.
    void disbandHero(bool senior);

    void returnMain();

private:
    void addSummary();
    void addHeroList();
    void addTabs();
    void addPanels();

    PlayerHero* selectedHero() const;
    void takeHeroList();
    Node* makeCard(int index) const;
    HeroViewItemCell* cardAt(int index) const;
    void cardTouched(int index);

    void panelTouched(MenuItem* tab);
    /// Opens the panel and lights its tab, unless it is open already.
    void switchTo(HeroPanel panel, int skillOffset = 0);
    void updatePanel(PlayerHero* hero, bool keepSkillScroll, int skillOffset);
    /// The detail of a worn piece.
    void equipmentIconTouch(EquipmentIcon* icon);

    void saveFormationSuccessed(const char* body);
    void disbandSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();
    void goRecharge();

    std::vector<Ref<PlayerHero>> m_heroes;
    int m_selectedIndex = 0;
    int m_selectedHeroId = 0;
    HeroPanel m_currentPanel = HeroPanel::none;

    HeroSummary* m_summary = nullptr;
    TableView* m_table = nullptr;
    Label* m_heroCount = nullptr;
    RadioMenu* m_tabMenu = nullptr;
    std::map<HeroPanel, MenuItem*> m_tabs;
    Node* m_skillMarker = nullptr;

    HeroAttributePanel* m_attributePanel = nullptr;
    HeroEquipmentPanel* m_equipmentPanel = nullptr;
    HeroSkillPanel* m_skillPanel = nullptr;
    HeroDestinyPanel* m_destinyPanel = nullptr;
    HeroEquipmentDetailPanel* m_equipmentDetail = nullptr;
    HeroSkillDetailPanel* m_skillDetail = nullptr;

    HeroFormationLayer* m_formationLayer = nullptr;
    HeroLackTips* m_lackTips = nullptr;
    HeroSellLayer* m_sellLayer = nullptr;
    HeroSoldLayer* m_soldLayer = nullptr;
};
