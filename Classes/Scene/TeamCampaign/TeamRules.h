#pragma once

#include "Prelude.h"

class PlayerTeamCompaign;

namespace teamRules {

inline constexpr int kTeams = 3;
/// Besides the castellan, who fights in every team.
inline constexpr int kTeamSize = 5;
inline constexpr int kMatchesPerDay = 5;

/// Hero ids, by team.
using Teams = std::array<std::vector<int>, kTeams>;

Teams teamsOf(const PlayerTeamCompaign& standing);
/// The index of the first team that has the hero.
std::optional<int> teamOf(const Teams& teams, int heroId);
/// "[4,9]".
std::string formationText(const std::vector<int>& team);

/// What the editor's next button leads to.
struct NextStep {
    enum Kind {
        goOn,
        /// Asks whether to go on with a team that is not full.
        confirmShort,
        /// Says that a team is empty, and offers to show it.
        fillEmpty,
    };
    Kind kind;
    /// The index of the team in question.
    int team;

    bool operator==(const NextStep&) const = default;
};
NextStep nextStep(const Teams& teams, int selected);

}  // namespace teamRules
