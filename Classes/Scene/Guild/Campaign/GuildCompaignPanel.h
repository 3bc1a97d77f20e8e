#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class CommonBloodBar;

/// The player's grade, score and results in the guild campaign, or its hours while it is closed.
class GuildCompaignPanel : public Sprite {
public:
    GuildCompaignPanel();

    void updateInfo(const PlayerGuildCompaign& standing, bool open);

private:
    Label* addFact(const char* captionPicture, Vec2 position);
    void addResults();
    void addHours();
    void addGradeBar();

    Label* m_grade;
    Label* m_score;
    Node* m_results = nullptr;
    Label* m_wins = nullptr;
    Label* m_losses = nullptr;
    Node* m_hours = nullptr;
    CommonBloodBar* m_bar = nullptr;
    Label* m_barGrade = nullptr;
    Label* m_nextGrade = nullptr;
};
