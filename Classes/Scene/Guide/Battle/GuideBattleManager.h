#pragma once

#include "Prelude.h"
#include "Scene/Battle/Dungeon/DungeonGuide.h"

/// The script of the tutorial's dungeon battle. Its odd steps pause the battle and show a lesson, and the player's tap
/// on the mark is the even step that follows.
class GuideBattleManager : public DungeonGuide {
public:
    static GuideBattleManager* sharedInstance();
    virtual ~GuideBattleManager();

    /// True from the battle's preparation to the result's button, and only while the scripted battle is on screen: a
    /// flag that only the result's button cleared would stay set after a battle left another way, and turn later
    /// dungeon battles into the tutorial's.
    virtual bool getInGuideBattle() const;
    void setInGuideBattle(bool on) override { m_inGuideBattle = on; }
    /// The seconds of combat counted after the target is picked.
    virtual float getInBattleTime() const { return m_inBattleTime; }
    virtual void setInBattleTime(float seconds) { m_inBattleTime = seconds; }
    int getGuideFlag() const override { return m_guideFlag; }
    virtual void setGuideFlag(int flag) { m_guideFlag = flag; }
    /// Whether the last scripted battle was won.
    virtual bool getBattleResult() const { return m_won; }
    virtual void setBattleResult(bool won) { m_won = won; }

    /// Does nothing.
    void updateNotice(float) {}

    void registerDungeonBattleLayer(DungeonBattleLayer* layer) override;
    void guideBattleStep(int step) override;
    void onGuideCombatFrame(float dt) override;
    void guideBattleResult(bool won) override;

    // The player's answers to the lessons, each only right after its own lesson
    void pickTarget(Vec2 screenPoint);
    void castSkill(int slot);

    // The script's steps by number: the odd ones pause and teach, the even ones resume and act.
    void guideBattleStep1() { guideBattleStep(1); }
    void guideBattleStep2(Vec2 screenPoint) { pickTarget(screenPoint); }
    void guideBattleStep3() { guideBattleStep(3); }
    void guideBattleStep4() { castSkill(1); }
    void guideBattleStep5() { guideBattleStep(5); }
    void guideBattleStep6() { castSkill(4); }
    void guideBattleStep7() { guideBattleStep(7); }
    void guideBattleStep8() { castSkill(2); }
    void guideBattleStep9() { guideBattleStep(9); }
    void guideBattleStep10() { castSkill(3); }
    /// Leaves the battle for the town.
    void returnTouched();

private:
    /// Resumes the battle for that even step, if the lesson before it is the last one shown.
    bool resumeAt(int step);

    Weak<DungeonBattleLayer> m_layer;
    bool m_inGuideBattle = false;
    int m_guideFlag = 0;
    float m_inBattleTime = 0;
    bool m_won = true;
};
