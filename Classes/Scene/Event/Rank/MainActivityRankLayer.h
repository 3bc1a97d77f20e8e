#pragma once

#include "Model/Activity/RankingEvents.h"
#include "Model/Fwd.h"
#include "Scene/Event/EventPanel.h"

class FriendInfo;
class MainActivityRankLayer;
class FriendInfoTips;
class RadioMenu;
class TableView;

/// The card of a leading player is the plain one, without buttons.
using MainActivityRankFriendTips = FriendInfoTips;

/// One band of places with its rewards.
class MainActivityRankCell : public Sprite {
public:
    /// The rewards are laid out from that x at that step.
    MainActivityRankCell(float firstRewardX, float rewardStep);
    /// A band of either ranking: its places and its rewards.
    void updateInfo(const ActivityRankCell& band);
    /// Shows who holds the band's first place, and their battle power. Null and 0 are left out.
    void showHolder(const PlayerInfo* player, int battlePower);
    /// The id of the player shown on the band; 0 while none is.
    int getTempPlayerId() const { return m_tempPlayerId; }
    /// Kept, and read by nothing.
    void setMainActivityRankLayer(const MainActivityRankLayer* panel) { m_panel = panel; }

private:
    float m_firstRewardX;
    float m_rewardStep;
    int m_tempPlayerId = 0;
    const MainActivityRankLayer* m_panel = nullptr;
};

/// The two ranking events, by battle power and in the arena. It only shows: nothing is claimed here.
class MainActivityRankLayer : public EventPanel {
public:
    MainActivityRankLayer();
    void activate(Object* sender = nullptr) override;
    void onactivatedEnd() override;

private:
    enum class Tab { battlePower, arena, none };

    void addHeader();
    void initInfo();
    void addTab(Tab tab, const std::string& normal, const std::string& selected, std::function<void()> touched);
    void tabTouched(Tab tab);
    void rankBattlePowerTouched() { tabTouched(Tab::battlePower); }
    void rankCompaignTouched() { tabTouched(Tab::arena); }
    void updateInfo();
    void updateRank();

    static const ActivityRankParams* definitionOf(Tab tab);
    /// Of the tab on show; null past its last.
    const ActivityRankCell* bandAt(int index) const;
    /// Whether the band's row shows who holds it.
    bool isOnPodium(const ActivityRankCell& band) const;
    const PlayerInfo* getTopRankPlayerInfo(int rank) const;
    int getTopRankPlayerBattlePower(int rank) const;
    Node* makeRow(int index) const;
    void rowTouched(int index);
    /// Asks for the card of that player.
    void getFriendInfo(int playerId);

    void getActivityRankInfoSuccessed(const char* body);
    void getFriendInfoSuccessed(const char* body);
    void activatedTips(const FriendInfo* player);

    Tab m_tab = Tab::none;
    /// The player's own places; 0 is unranked.
    std::map<Tab, int> m_ownRanks;
    std::map<int, Ref<PlayerInfo>> m_topPlayers;
    std::map<int, int> m_topBattlePowers;

    RadioMenu* m_tabs = nullptr;
    Label* m_period = nullptr;
    Label* m_ownRank = nullptr;
    Label* m_description = nullptr;
    TableView* m_table = nullptr;
    MainActivityRankFriendTips* m_card = nullptr;
};
