/*
 * Holds the team rules apart from any drawing: it reads the teams from the stored record, finds a
 * hero's team and picks the next button's outcome.
 */
#include "Scene/TeamCampaign/TeamRules.h"

#include "Model/Mode/TeamCompaignRecords.h"

#include <fmt/ranges.h>

namespace teamRules {

Teams teamsOf(const PlayerTeamCompaign& standing) {
    return {standing.getFormation1(), standing.getFormation2(), standing.getFormation3()};
}

std::optional<int> teamOf(const Teams& teams, int heroId) {
    for (int team = 0; team < kTeams; ++team) {
        if (std::ranges::count(teams[team], heroId) > 0) return team;
    }
    return std::nullopt;
}

std::string formationText(const std::vector<int>& team) {
    return fmt::format("[{}]", fmt::join(team, ","));
}

NextStep nextStep(const Teams& teams, int selected) {
    if (teams[selected].empty()) return {NextStep::fillEmpty, selected};
    // Earlier teams are checked only when the last one is selected, because going on then saves.
    // With sizes 5, 0 and 5 and index 2 selected, the result is fillEmpty for index 1.
    const bool saves = selected == kTeams - 1;
    for (int team = 0; saves && team < selected; ++team) {
        if (teams[team].empty()) return {NextStep::fillEmpty, team};
    }
    return {std::ssize(teams[selected]) < kTeamSize ? NextStep::confirmShort : NextStep::goOn, selected};
}

}  // namespace teamRules
