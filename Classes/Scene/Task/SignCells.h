#pragma once

#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"

class MainSignLayer;

/// A row of the sign-in panel: a title, up to five items and a claim button.
class RewardClaimRow : public Sprite {
protected:
    /// `signedState` is that of the player's record, and absent while the reward is not yet earned.
    RewardClaimRow(MainSignLayer* panel, const std::string& title, const FiveItemReward& reward,
                   std::optional<int> signedState);

    int rewardId() const { return m_rewardId; }
    virtual void claim() = 0;

private:
    void addItem(MainSignLayer* panel, const Goods& item, Vec2 position);
    static void onClickTip(MainSignLayer* panel, Node* picture);

    int m_rewardId;
};

class SignCell : public RewardClaimRow {
public:
    SignCell(MainSignLayer* panel, int index, const SignUpInfo& day);

private:
    /// Days are claimed in order.
    void claim() override;
    void signUpSuccessed(const char* body);
};

class LevelCell : public RewardClaimRow {
public:
    LevelCell(MainSignLayer* panel, const LevelRewardInfo& level);

private:
    void claim() override;
    void levelRewardSuccessed(const char* body);
};
