#pragma once

#include "Widget/Kit/ScreenLayer.h"

class DropMapLayer;
class IconTips;
class ItemIcon;
class MenuItemScaleImage;
class MountsStatisticsLayer;
class TableView;
struct OwnedMount;

/// The player's mounts: a list, and for the selected one its figure, its bonuses and the next level and class.
class MountsLayer : public ScreenLayer {
public:
    MountsLayer();

    void onEnter() override;
    void guideRide() { rideTouched(); }

    // ---- The dialogs, each made on first use and kept at z 200

    MountsStatisticsLayer* getMountsStatisticsLayer();
    DropMapLayer* getDropMapLayer();
    IconTips* getItemTips() const { return m_tips; }
    void hideTips();

private:
    void addTopMenu();
    void addList();
    void addClassPanel();
    void addLevelPanel();
    Node* makeCell(int index) const;
    void cellTouched(int index);

    /// Lists the mounts anew and selects the first.
    void initInfo();
    void updateInfo(bool keepOffset);
    /// Shows the rider on the mount, once that model has been downloaded.
    void updateFigure(const OwnedMount& mount);
    void showFigure();
    void updateBtn();
    static void greyOut(MenuItemScaleImage* button, bool grey);
    void updateClass(const OwnedMount& mount);
    void updateLevel(const OwnedMount& mount);
    void updateBonuses(const OwnedMount& mount);

    void rideTouched();
    void ridingTouched();
    void levelUpTouched();
    void classUpTouched();
    void levelMaterialTouched(ItemIcon* icon);
    /// The item tooltip left of the icon, as high as the icon's middle may go for the tooltip to fit the screen.
    void showTip(ItemIcon* icon);
    void statisticsTouched();
    void returnMain();
    void rideSuccess(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();
    void enhanceUpSuccess(const char* body);

    std::vector<int> m_mountsIds;
    /// 0 while the player has no mount.
    int m_selectedId = 0;
    int m_wantedModel = 0;
    int m_loadedModel = 0;

    TableView* m_table = nullptr;
    Node* m_figure = nullptr;
    MenuItem* m_rideButton = nullptr;
    MenuItem* m_ridingButton = nullptr;
    Node* m_classNode = nullptr;
    MenuItemScaleImage* m_classUpButton = nullptr;
    Label* m_occupation = nullptr;
    Node* m_attributeNode = nullptr;
    Label* m_level = nullptr;
    Node* m_levelNode = nullptr;
    MenuItemScaleImage* m_levelUpButton = nullptr;

    IconTips* m_tips = nullptr;
    MountsStatisticsLayer* m_statistics = nullptr;
    DropMapLayer* m_dropMap = nullptr;
};
