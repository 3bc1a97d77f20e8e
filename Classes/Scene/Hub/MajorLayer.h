#pragma once

#include "Scene/Hub/HubPanels.h"
#include "Scene/Hub/HubRules.h"

class ChatTicker;
class MainActivityCumulateLayer;
class MainActivityDungeon2Layer;
class MainActivityDungeonLayer;
class MainActivityInitialLayer;
class MainActivityPlanLayer;
class MainActivityRankLayer;
class MainActivityRechargeLayer;
class MainActivitySpecialLayer;
class MainBagLayer;
class MainChatLayer;
class MainDailyTaskLayer;
class MainFriendLayer;
class MainSevenDayLayer;
class MainSignLayer;
class MainTaskLayer;
class MainUserInfoLayer;
class ManorCastleLayer;
class ManorGoldOreLayer;
class ManorMarketLayer;
class ManorSmithyLayer;
class MajorMenu;
class MajorScene;
class MajorTown;

/// The hub: the town with the top bar, the slide-out menu, the event buttons and the chat ticker over it. It knows
/// where each of them leads, and keeps the panels that open over the town.
class MajorLayer : public Layer {
public:
    explicit MajorLayer(MajorScene* scene);
    void setMajorScene(MajorScene* scene) { m_scene = scene; }

    /// Opens the place, or tells the player why not.
    void buildTouched(MAJOR_BUILD place);
    void menuItemTouched(MenuEntry entry);
    void activateMainUserInfoLayer();
    /// Shows the platform's user centre. No button of this edition leads there.
    void onClickUserCenter();

    /// The panel, which is made on first use.
    ActivateLayer* getPanel(HubPanel id);
    ActivateLayer* showPanel(HubPanel id);
    // Each panel by its own type, made on first use like `getPanel` (the getters are in HubPanels.cpp).
    ManorGoldOreLayer* getManorGoldOreLayer();
    ManorCastleLayer* getManorCastleLayer();
    ManorMarketLayer* getManorMarketLayer();
    ManorSmithyLayer* getManorSmithyLayer();
    MainUserInfoLayer* getMainUserInfoLayer();
    MainBagLayer* getMainBagLayer();
    MainChatLayer* getMainChatLayer();
    MainDailyTaskLayer* getMainDailyTaskLayer();
    MainFriendLayer* getMainFriendLayer();
    MainTaskLayer* getMainTaskLayer();
    MainSignLayer* getMainSignLayer();
    MainActivityRechargeLayer* getMainActivityRechargeLayer();
    MainActivityPlanLayer* getMainActivityPlanLayer();
    MainActivityDungeonLayer* getMainActivityDungeonLayer();
    MainActivityDungeon2Layer* getMainActivityDungeon2Layer();
    MainSevenDayLayer* getMainSevenDayLayer();
    MainActivityCumulateLayer* getMainActivityCumulateLayer();
    MainActivityRankLayer* getMainActivityRankLayer();
    MainActivityInitialLayer* getMainActivityInitialLayer();
    MainActivitySpecialLayer* getMainActivitySpecialLayer();
    /// Hides the panel last opened from the chat button, the menu, an event button or the task board.
    void closeActivateLayer();

    void setMenuOn();
    /// Brings `x`, measured from the middle of the town, into the middle of the screen.
    void setOriginalOffset(float x);

    // ---- For the tutorial. Each does what the player's own touch would.

    /// Opens the mission map, at that mission unless it is 0.
    void guideMission(int missionId);
    void guideHero() { menuItemTouched(MenuEntry::heroes); }
    void guideBag() { menuItemTouched(MenuEntry::bag); }
    void guideRecruit() { buildTouched(MAJOR_BUILD::recruit); }
    void guideDungeon() { buildTouched(MAJOR_BUILD::dungeon); }
    void guideCastle() { buildTouched(MAJOR_BUILD::castle); }
    void guideMine() { buildTouched(MAJOR_BUILD::mine); }
    void guideCompaign() { buildTouched(MAJOR_BUILD::compaign); }
    void guideMarket() { buildTouched(MAJOR_BUILD::market); }
    void guideMounts() { buildTouched(MAJOR_BUILD::mounts); }
    void guideBlackSmith() { buildTouched(MAJOR_BUILD::blacksmith); }
    // On the panel that the step before opened
    void guideBagAdjust();
    void guideBagTouchedCard();
    void guideBagTouchedBtn();
    void guideCastleTaxBtn();
    void guideCastleBuildBtn();
    void guideMineBtn1();
    void guideMineBtn2();
    void guideMineBtn3();
    void guideMineBtn4();

    void onEnter() override;
    void onExit() override;

private:
    void addTopBanner();
    void addSlideOutMenu();
    void addChat();

    void updateCastle();
    void updateBuild();
    void updateActivityInfo();

    void enter(MAJOR_BUILD place);
    void activityTouched(HubPanel id);
    void chatTouched();

    void getMajorInfoSuccessed(const char* body);
    /// A failed "mainSceneInfo2" is let go: the counters keep their values until the hub is entered again.
    void apiFailed2() {}
    void levelUpSuccessed(const char* body);
    /// Offers to send the level-reward request again.
    void apiFailed(HttpResponse* response);

    MajorScene* m_scene;
    MajorTown* m_town;
    MajorMenu* m_menu = nullptr;
    ChatTicker* m_ticker = nullptr;
    Menu* m_activityMenu = nullptr;
    std::map<HubPanel, ActivateLayer*> m_panels;
    ActivateLayer* m_currentPanel = nullptr;
};
