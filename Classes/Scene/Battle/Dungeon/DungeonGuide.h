#pragma once

class DungeonBattleLayer;

/// The tutorial, as its scripted dungeon battle sees it. An ordinary dungeon battle has none.
class DungeonGuide {
public:
    /// The scripted battle is being prepared (true), or is over (false).
    virtual void setInGuideBattle(bool on) = 0;
    /// The battle has been built; the script starts afresh.
    virtual void registerDungeonBattleLayer(DungeonBattleLayer* layer) = 0;
    /// The last step of the script that was performed; 0 before the first.
    virtual int getGuideFlag() const = 0;
    /// The battle calls for step 1 when its opening is over, and the boss for steps 5, 7 and 9.
    virtual void guideBattleStep(int step) = 0;
    virtual void onGuideCombatFrame(float dt) = 0;
    /// In place of the result screen.
    virtual void guideBattleResult(bool won) = 0;

protected:
    ~DungeonGuide() = default;
};
