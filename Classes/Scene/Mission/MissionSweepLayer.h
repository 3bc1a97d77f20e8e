#pragma once

#include "Widget/Dialog/DialogLayer.h"

class HeroResultItem;
class IconTips;
class MissionDetailLayer;
class Reply;

/// What a sweep has paid.
class MissionSweepLayer : public ActivateLayer {
public:
    MissionSweepLayer();

    /// The detail under the dialog.
    void setMissionDetailLayer(MissionDetailLayer* layer) { m_detailLayer = layer; }

    /// Takes the heroes and goods of the reply into the store. They show once the dialog has popped in.
    void updateInfo(int missionId, const Reply& reply);
    void onactivatedEnd() override;
    /// A touch that ends over a reward, wherever it began, shows the reward's tooltip.
    void onTouchEnded(Touch& touch) override;

private:
    void reset();
    void showResult();
    void showOthers();
    void viewBtn();
    void viewHero();
    void viewExpAndCoin();
    void viewReward();
    /// Every frame: the count-up of the experience and the coin, in 1 s.
    void updateNum(float dt);
    void closeTouched();

    MissionDetailLayer* m_detailLayer = nullptr;
    int m_exp = 0;
    int m_coin = 0;
    /// 0 to 100.
    float m_progress = 0;
    Node* m_title;
    Label* m_expLabel;
    Label* m_coinLabel;
    Node* m_closeButton;
    Node* m_spoils;
    IconTips* m_tips;
    std::vector<HeroResultItem*> m_heroCards;
    std::vector<Node*> m_loot;
};

/// Tells that the sweep is cooling down, and offers the shop, whose VIP levels shorten that.
class MissionCdCommitLayer : public DialogLayer {
public:
    MissionCdCommitLayer();

    /// Writes the two lines of the dialog.
    void updateInfo();

private:
    void commitTouched();
    void cancelTouched();

    Label* m_coolingDown = nullptr;
    Label* m_shopHint = nullptr;
};
