/*
 * Looks up the grade that holds a score in the team or guild list of the master data, with a
 * fallback when no range fits.
 */
#include "Scene/Shared/Ladder/Grades.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildCompaignRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"

std::string getTeamCompaignJudgeName(int score) {
    const auto* grade = gradeOf(masterData()->getAllTeamCompaignJudge(), score);
    return grade ? grade->getJudge() : "";
}

std::string getGuildCompaignJudgeName(int score) {
    const auto* grade = gradeOf(masterData()->getAllGuildCompaignJudge(), score);
    return grade ? grade->getJudge() : "";
}

int getGuildCompaignJudgeMaxScore(int score) {
    constexpr int kTopWithoutGrade = 9999;
    const auto* grade = gradeOf(masterData()->getAllGuildCompaignJudge(), score);
    // The range needs no check here, since `gradeOf` returns only a grade that has one. In a range
    // of 100 to 199, a score of 150 gives 199.
    return grade ? grade->getScoreRange()->highest : kTopWithoutGrade;
}
