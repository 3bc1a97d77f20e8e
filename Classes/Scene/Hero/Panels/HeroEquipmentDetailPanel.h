#pragma once

#include "Model/Fwd.h"

class EquipmentTipsPanel;
class HeroEquipmentPanel;

/// The description of a piece with its equip or unload button, and at its left that of the piece it would replace.
/// Its origin is the middle of the main description.
class HeroEquipmentDetailPanel : public Node {
public:
    /// `equipmentPanel` performs what the buttons ask for.
    explicit HeroEquipmentDetailPanel(HeroEquipmentPanel* equipmentPanel);

    void setHeroEquipmentPanel(HeroEquipmentPanel* equipmentPanel) { m_equipmentPanel = equipmentPanel; }
    /// Either piece may be null, but not both.
    void updateInfo(const PlayerEquipment* listed, const PlayerEquipment* worn, const PlayerHero* hero);
    /// Enables the panel and places it by the icon that was tapped.
    void showBeside(const Node* icon);
    void setEnabled(bool enabled);
    void setTouchPriority(int priority) override;

    /// Puts the comparison against the main description's left edge.
    void setLeft();
    Size getPanelSize() const;
    Size getPanelSize2() const;
    bool isPanel2Visible() const;

private:
    void fitPanels(bool comparing, bool widened);
    void placeButtons();
    void equipTouched();
    void unloadTouched();
    void hideTouched();

    HeroEquipmentPanel* m_equipmentPanel;
    EquipmentTipsPanel* m_main;
    EquipmentTipsPanel* m_comparison;
    Menu* m_menu;
    MenuItem* m_closeButton;
    MenuItem* m_equipButton;
    MenuItem* m_unloadButton;
    /// The listed piece on show; 0 while a worn piece is.
    int m_pieceId = 0;
};
