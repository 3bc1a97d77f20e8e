#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// Where a score stands among the campaign's grades.
struct GradeProgress {
    /// Empty for a score outside every grade.
    std::string grade;
    std::string nextGrade;
    /// How much of the grade's range lies below the score.
    float fraction = 0;

    /// `grades` go from the best to the lowest.
    static GradeProgress of(const std::vector<GuildCompaignJudge*>& grades, int score);
};

/// The number of wins in that row of the rewards, of which the first and the last are open-ended.
std::string winsText(int wins, int row, int rowCount);
