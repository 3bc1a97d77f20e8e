#pragma once

#include "Scene/Battle/Mission/DefenceBattleLayer.h"

class BattleEntity;

/// The screen of a mission's battle.
class BattleScene : public Scene {
public:
    static Scene* scene(BattleEntity* battle);
};

/// Steps a mission's battle from the heroes' appearance to its end.
class BattleLayer : public DefenceBattleLayer {
public:
    enum class State { intro = 1, fighting = 2, lost = 4, won = 5, left = 6 };

    static BattleLayer* createWithData(BattleEntity* battle);
    explicit BattleLayer(BattleEntity* battle);
    void setBattleMenuLayer(OneTeamMenuLayer* hud) { setMenuLayer(hud); }

    State getBattleState() const { return hasLeft() ? State::left : m_state; }
    bool isFighting() const override { return getBattleState() == State::fighting; }

    void update(float dt) override;
    /// A movement listener that takes an armature away once its movement has ended or looped; no effect of this
    /// battle installs it.
    void callba(Armature* armature, MovementEvent event, const std::string& movement);

private:
    bool acceptsTouches() const override { return isFighting(); }
    void fight(float dt);

    State m_state = State::intro;
};
