#pragma once

/// Decides which guide of the tutorial starts or resumes. A step's id is its guide's number x 100 + its sub-step.
/// A check only posts a step; the step shows once its screen is running. Checks that answer tell whether they posted.
class GuideManager {
public:
    static GuideManager* sharedInstance();
    ~GuideManager();

    /// Runs the checks of the early guides, then those of the later ones until one of them posts.
    bool checkGuide();
    /// The same, showing a posted step in this frame if its screen is up.
    void checkGuideImmediate();
    /// Runs the checks once, 0.2 s from now.
    void delayCheckGuide();

    void checkGuide2();  ///< the first mission
    void checkGuide3();  ///< recruiting
    void checkGuide4();  ///< the new hero and the formation
    bool checkGuide5();  ///< the castle's tax
    void checkGuide6();  ///< the castle and the gold mine
    void checkGuide7();  ///< enhancing a hero
    bool checkGuide8();  ///< assembling a card and levelling a skill
    bool checkGuide9();  ///< learning a castellan skill
    /// The milestones' guide has no step of its own: nothing to check.
    void checkGuide10() {}
    bool checkGuide11();  ///< the arena
    void checkGuide12();  ///< the scripted dungeon
    void checkGuide13();  ///< the market
    bool checkGuide15();  ///< the first real dungeon
    void checkGuide16();  ///< mounts

    /// Posts the guide that follows a mission's result, if it has been asked for.
    void checkGuide2_2();
    void setGuide2_2On() { m_guide2_2Wanted = true; }

    /// The first steps of these two guides are posted once for each game start, unless they are reset.
    void resetCheckGuide3() { m_guide3Posted = false; }
    void resetCheckGuide9() { m_guide9Posted = false; }

    void viewGuide(int step);

    /// Whether the first mission is still to be played as the tutorial battle.
    bool guideBattle() const;
    void guideBattleEnd();

    /// Raises the counter of tutorial milestones to `step` and tells the server, unless it is that high already.
    void raiseGuideStep(int step);

    /// After each attempt to enhance the castellan: urges the player on, or ends the guide.
    void guideEnhanceUpdate();
    void resetEnhanceTimes() { m_enhanceTimes = 0; }

private:
    int m_enhanceTimes = 0;
    bool m_guide3Posted = false;
    bool m_guide9Posted = false;
    bool m_guide2_2Wanted = false;
};
