#pragma once

/// The line above the recruited list: recruit level and experience, the best star within reach, and the summon
/// points. Its origin is its middle.
class RecruitStatusLine : public Node {
public:
    RecruitStatusLine();

    void showLevel(int level);
    /// `need` is absent at the top level.
    void showExperience(int experience, std::optional<int> need);
    void showBestStar(int star);
    void showSummon(int points);

    // Each of these pops a note up for a moment.

    void announceLevelUp();
    void announceExperience(int gained);
    void announceSummon(int gained);
    /// Makes the counter jump.
    void bumpSummon();

    Vec2 getSummonWorldPosition() const;

private:
    Label* m_level = nullptr;
    Label* m_levelUp = nullptr;
    ProgressTimer* m_bar = nullptr;
    Label* m_experience = nullptr;
    Label* m_experienceGain = nullptr;
    std::vector<Node*> m_starLine;
    Label* m_bestStar = nullptr;
    Label* m_summon = nullptr;
    Label* m_summonGain = nullptr;
};
