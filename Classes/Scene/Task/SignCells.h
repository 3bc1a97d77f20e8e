#pragma once

#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"

class MainSignLayer;

/// A row of the sign-in panel: a title, up to five items and a claim button.
class RewardClaimRow : public Sprite {
protected:
    explicit RewardClaimRow(MainSignLayer* panel);

    /// Once, on a new row. `signedState` is that of the player's record, and absent while the reward is not yet
    /// earned.
    void showReward(const std::string& title, const FiveItemReward& reward, std::optional<int> signedState);

    int rewardId() const { return m_rewardId; }
    virtual void claim() = 0;

private:
    void addItem(const Goods& item, Vec2 position);
    static void onClickTip(MainSignLayer* panel, Node* picture);

    MainSignLayer* m_panel;
    int m_rewardId = 0;
};

class SignCell : public RewardClaimRow {
public:
    explicit SignCell(MainSignLayer* panel) : RewardClaimRow(panel) {}

    /// The title counts the days from the row's index.
    void updateInfo(int index, const SignUpInfo& day);

    /// Days are claimed in order.
    void onClickSign();

private:
    void claim() override { onClickSign(); }
    void signUpSuccessed(const char* body);
};

class LevelCell : public RewardClaimRow {
public:
    explicit LevelCell(MainSignLayer* panel) : RewardClaimRow(panel) {}

    /// The title names the row's level, not its place in the list.
    void updateInfo(int index, const LevelRewardInfo& level);

    void onClickLevelReward();
    /// Takes the hint states of a reply; no request of the row asks for them.
    void updateTipsSuccess(const char* body);

private:
    void claim() override { onClickLevelReward(); }
    void levelRewardSuccessed(const char* body);
};
