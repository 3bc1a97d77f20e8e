/*
 * Answers the questions of the expedition screens about progress, positions and the team. Nothing
 * is kept here: progress, health and team are read from playerData() at each call, so an answer
 * can change once a reply is stored.
 */
#include "Scene/Expedition/ExpeditionRules.h"

#include "Manager/Stores.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Widget/Kit/Layout.h"

namespace expeditionRules {

namespace {
constexpr int kVipWithSecondReset = 8;
constexpr int kFirstScrolledNode = 7;
constexpr int kFirstNodeOfLastView = 19;
/// From here on a tip to the right would leave the map.
constexpr int kFirstNodeWithTipAtLeft = 22;
}  // namespace

int resetsLeft(int vipLevel, int used) {
    return (vipLevel >= kVipWithSecondReset ? 2 : 1) - used;
}

bool isReached(int nodeId) {
    const PlayerExpedition* before = playerData()->getPlayerExpeditionById(nodeId - 1);
    return nodeId == 1 || (before && before->isDone());
}

std::optional<float> scrollOffset(int nodeId, float x) {
    if (nodeId < kFirstScrolledNode) return std::nullopt;
    // Node 10 at x = 1000 gives 420 - 1000 = -580, which brings it to 420 from the left edge of
    // the view.
    return (nodeId < kFirstNodeOfLastView ? 420 : 800) - x;
}

Vec2 coinTipPosition(int nodeId, Vec2 node) {
    const Vec2 below = node + Vec2(30, -100);
    return nodeId < kFirstNodeWithTipAtLeft ? below : below + Vec2(-275, 70);
}

std::string stageText(int nodeId, int nodeCount) {
    // Whole division pairs the ids: of 20 nodes, fight 5 gives 6 / 2 = 3 and chest 6 gives 7 / 2 =
    // 3.
    return fmt::format("({}/{})", (nodeId + 1) / 2, nodeCount / 2);
}

Vec2 rewardPosition(int index, bool withMedals) {
    return ui::gridPosition(index + (withMedals ? 2 : 1), 3, {70, 200}, {150, 70});
}

int bloodOf(int heroId) {
    const PlayerExpeditionHero* record = playerData()->getPlayerExpeditionHeroById(heroId);
    // A hero without an expedition record counts as unhurt.
    return record ? record->getBlood() : kFullExpeditionBlood;
}

std::vector<int> storedTeam() {
    std::vector<int> team(kTeamSize, 0);
    for (const auto& [position, heroId] : playerData()->getCurrentHeroArray()) {
        // Stored positions count from 1, so position 1 goes to team[0].
        if (position <= kTeamSize && playerData()->getPlayerHeroById(heroId)) team[position - 1] = heroId;
    }
    return team;
}

// Taking place 0 from 4, 5, 6, 0, 8, 0 gives 5, 6, 0, 0, 8, 0: the 8 behind the gap stays put.
std::vector<int> withoutPlace(std::vector<int> team, int place) {
    int freed = place;
    // A gap that the stored team brought ends the moving up: going on past it would lose one hero and copy another.
    for (int next = place + 1; next < std::ssize(team) && team[next] != 0; ++next) {
        team[next - 1] = team[next];
        freed = next;
    }
    team[freed] = 0;
    return team;
}

}  // namespace expeditionRules
