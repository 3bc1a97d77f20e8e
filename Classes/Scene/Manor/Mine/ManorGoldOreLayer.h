#pragma once

#include "Scene/Manor/ManorRules.h"
#include "Widget/Dialog/DialogLayer.h"

class MinerItem;
class MinerTeamCell;
class TabView;

/// The gold mine's panel: a crew is recruited, perhaps rolled again, employed for a timed run, and its coins collected.
class ManorGoldOreLayer : public DialogLayer {
public:
    ManorGoldOreLayer();
    ~ManorGoldOreLayer() override;

    void onactivatedEnd() override;
    /// Asks first whether to employ a crew that is waiting.
    void closeTouched() override;

    // For the tutorial: recruit, roll again, employ and finish, without a price.
    void guide6_9Touched();
    void guide6_11Touched();
    void guide6_13Touched() { employTouched(); }
    void guide6_15Touched();

    /// The slots count from 0.
    MinerItem* getMinerItem(int index) const { return m_miners.at(index); }

private:
    void addCrew();
    void addTeamBoard();
    void initMinerTeamInfo();
    void addFacts();
    void addButtons();

    void updateInfo();
    void updateStatus();
    void updateBtn(const PlayerManorBuild& mine);
    /// 0 shows no price.
    void showPrice(int diamonds, Vec2 position);
    void updateCountDown();
    void updateMiner(const PlayerManorBuild& mine);
    /// Finds the team that the crew forms.
    void updateMinerTeamEffect(const PlayerManorBuild& mine);
    void updateMinerTeam();
    void updateMinerTeamInfo(const PlayerManorBuild& mine);
    /// Reveals a new crew; the buttons rest until every slot has called `endEffect`.
    void showEffect();
    void endEffect();

    void recruitTouched();
    void refreshTouched();
    void employTouched();
    void immediateTouched();
    void gainTouched();
    void quickEmploy();
    /// The no of the question: the panel goes without employing the crew.
    void close();

    void recruitSuccessed(const char* body);
    void refreshSuccessed(const char* body);
    /// Starts the run of the employment that the store now holds.
    void startRun();
    void employSuccessed(const char* body);
    void quickEmploySuccessed(const char* body);
    void immediateSuccessed(const char* body);
    void gainSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    manor::MineStatus m_status = manor::MineStatus::noCrew;
    int m_endedEffects = 0;
    /// The index of the team that the crew forms.
    std::optional<int> m_currentTeam;
    std::array<MinerItem*, manor::kCrewSize> m_miners{};
    std::vector<MinerTeamCell*> m_teamCells;
    TabView* m_teamList = nullptr;
    Node* m_runsLine = nullptr;
    Label* m_runsLeft = nullptr;
    Node* m_crewHint = nullptr;
    Node* m_limitHint = nullptr;
    Node* m_pricePlate = nullptr;
    Label* m_price = nullptr;
    Label* m_time = nullptr;
    Label* m_output = nullptr;
    MenuItem* m_recruit = nullptr;
    MenuItem* m_refresh = nullptr;
    MenuItem* m_employ = nullptr;
    MenuItem* m_immediate = nullptr;
    MenuItem* m_gain = nullptr;
};
