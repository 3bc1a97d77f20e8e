#pragma once

#include "Manager/Reply.h"
#include "Model/Shared/Rewards.h"

class BaseIcon;
class IconTips;

/// How every event shows its rewards, and takes in the reply to a claim.
namespace events {

/// An item's icon with its count (0 too, unless `countOfNone` is false), or equipment's without one; null for any
/// other kind.
BaseIcon* rewardIcon(const Goods& line, bool countOfNone = true);

struct RewardLayout {
    /// The middle of each line's icon, by the line's index.
    std::function<Vec2(int index)> place;
    float iconScale = 1;
    /// When given, a tap on an icon shows its tooltip: at the offset from it (a tap on its `kRewardTouchArea`), or
    /// else on the tooltips' own side.
    IconTips* tips = nullptr;
    std::optional<Vec2> tipOffset = {};
    /// False for a page whose items show a count only when it is not 0.
    bool countOfNone = true;
};

/// Where a tooltip opens at an offset, the tap that shows it may land anywhere on this square round the icon.
inline constexpr Size kRewardTouchArea{100, 100};
/// For icons that stand 80 apart.
inline constexpr float kTightIconScale = 0.88f;
/// Places from left to right.
std::function<Vec2(int)> inRow(Vec2 first, float step);

/// Adds an icon for each line and gives them, with null for a line of a kind that has none. Its place stays empty.
std::vector<BaseIcon*> addRewards(Node* parent, const std::vector<Goods>& lines, const RewardLayout& layout);

/// The keys of a usual claim: the player, the event's own record, and the goods won, with gain notices.
std::vector<ReplyKey> rewardsWith(const ReplyKey& record);
/// Stores those keys of a reply, runs `redraw`, and has the hub look at its event buttons again.
void settleClaim(const Reply& reply, const std::vector<ReplyKey>& keys, const std::function<void()>& redraw);
/// The same from a body, unless that is a refusal.
void settleClaim(const char* body, const std::vector<ReplyKey>& keys, const std::function<void()>& redraw);

}  // namespace events
