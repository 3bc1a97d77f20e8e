#pragma once

#include "Scene/Battle/Result/BattleResultLayer.h"

class DefenceBattleLayer;
class HeroResultItem;
class IconTips;
class Reply;

/// The result of a mission, whose buttons call the battle layer's ways back.
class MissionResultLayer : public BattleResultLayer {
public:
    /// Takes the reply into the store at once, so that leaving early loses nothing, and then plays out the rewards.
    static void MissionResultOnWin(DefenceBattleLayer* battle, const Reply& reply);
    static void MissionResultOnLose(DefenceBattleLayer* battle);
    static void MissionResultOff();

    explicit MissionResultLayer(DefenceBattleLayer* battle);

    void onTouchEnded(Touch& touch) override;

    // Two steps that the screen does not use.
    static void showAction(Node* node);
    /// To its own size in 0.15 s.
    static void scaleAction(Node* node);

private:
    /// The battle whose mission, ways back and, after a win, building's health the screen shows.
    void updateInfoWin(DefenceBattleLayer* battle);
    void updateInfoLose(DefenceBattleLayer* battle);

    void missionSucceed(const Reply& reply);
    void addBanner();
    void addPanel();
    void addRows(const Reply& reply);
    void updateBuildingBar(float dt);
    void reveal();
    void lightStars();

    void missionFailed();

    void returnTouched();
    void againTouched();

    Weak<DefenceBattleLayer> m_battle;
    float m_healthPercent = 0;
    float m_drainSeconds = 0;
    bool m_rated = true;
    int m_exp = 0;
    int m_coin = 0;

    Node* m_banner = nullptr;
    IconTips* m_tips = nullptr;
    ProgressTimer* m_buildingBar = nullptr;
    Label* m_buildingLabel = nullptr;
    Label* m_expLabel = nullptr;
    Label* m_coinLabel = nullptr;
    Node* m_heroRow = nullptr;
    Node* m_lootRow = nullptr;
    std::vector<HeroResultItem*> m_heroCards;
    std::vector<Node*> m_loot;
};
