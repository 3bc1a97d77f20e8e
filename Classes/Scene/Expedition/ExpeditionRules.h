#pragma once

#include "Prelude.h"

namespace expeditionRules {

inline constexpr int kTeamSize = 6;

/// Negative when more resets were used than the VIP level allows.
int resetsLeft(int vipLevel, int used);
/// Whether the node before this one is done. The first is always reached.
bool isReached(int nodeId);
/// Where the map scrolls to when this node is the next; nothing for one that is in view from the start.
std::optional<float> scrollOffset(int nodeId, float x);
Vec2 coinTipPosition(int nodeId, Vec2 node);
/// "(3/10)". A fight and the chest after it make one stage.
std::string stageText(int nodeId, int nodeCount);
/// The place of a chest's item on the reward dialog, after the coins and any medals.
Vec2 rewardPosition(int index, bool withMedals);

/// The health that one of the player's heroes has left, in ten-thousandths.
int bloodOf(int heroId);
/// The hero id at each place of the stored team, 0 where nobody stands; a place keeps a hero that has died, not one
/// that was sold.
std::vector<int> storedTeam();
/// The team without the hero at that place: the heroes behind it move up by one, up to the first empty place.
std::vector<int> withoutPlace(std::vector<int> team, int place);

}  // namespace expeditionRules
