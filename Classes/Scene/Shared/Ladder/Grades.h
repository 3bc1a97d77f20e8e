#pragma once

#include "Model/Shared/Ladder.h"
#include "Util/RecordLists.h"

/// The first of a ladder's grades whose range holds the score, or null.
template <class Judge>
Judge* gradeOf(const std::vector<Judge*>& grades, int score) {
    return firstOf(grades, [score](const Judge* grade) {
        const auto range = grade->getScoreRange();
        return range && range->contains(score);
    });
}

/// The name of a score's grade; empty for a score outside every range.
std::string getTeamCompaignJudgeName(int score);
std::string getGuildCompaignJudgeName(int score);
/// The top of the campaign grade that holds the score; 9999 for a score outside every range.
int getGuildCompaignJudgeMaxScore(int score);
