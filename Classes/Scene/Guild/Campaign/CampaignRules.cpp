/*
 * Turns a campaign score into its grade, the next one up and a bar fraction, and labels the rows
 * of the win rewards.
 */
#include "Scene/Guild/Campaign/CampaignRules.h"

#include "Model/Guild/GuildCompaignRecords.h"
#include "Scene/Shared/Ladder/Grades.h"

namespace {
constexpr ScoreRange kRangeWithoutGrade{0, 9999};
}  // namespace

GradeProgress GradeProgress::of(const std::vector<GuildCompaignJudge*>& grades, int score) {
    const GuildCompaignJudge* grade = gradeOf(grades, score);
    // The best grade comes first, so the next one up is the element before, and the first has
    // none.
    const bool hasNext = grade && grade != grades.front();
    // In a grade from 100 to 200, a score of 150 fills half the bar.
    const auto [lowest, highest] = grade ? *grade->getScoreRange() : kRangeWithoutGrade;
    // A grade whose range is a single score would divide by zero; its bar is full.
    const double span = static_cast<double>(highest) - lowest;
    return {.grade = grade ? grade->getJudge() : "",
            .nextGrade = hasNext ? (*std::prev(std::ranges::find(grades, grade)))->getJudge() : "MAX",
            .fraction = span > 0 ? static_cast<float>((static_cast<double>(score) - lowest) / span) : 1};
}

// Of five rows, the first with 1 win reads "<=1", the third with 3 reads "3" and the last with 5
// reads ">=5". A single row counts as the first.
std::string winsText(int wins, int row, int rowCount) {
    const char* bound = row == 0 ? "<=" : row == rowCount - 1 ? ">=" : "";
    return fmt::format("{}{}", bound, wins);
}
