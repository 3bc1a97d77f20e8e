#pragma once

#include "Scene/Battle/Field/OneTeamBattleLayer.h"
#include "Scene/Battle/Result/DamageResultLayer.h"

class BossMenuLayer;

/// Steps a battle against a boss, in a dungeon or for the guild, and tallies each hero's damage. Its display is a
/// `BossMenuLayer`.
class BossBattleLayer : public OneTeamBattleLayer {
public:
    enum class State { intro = 1, fighting = 2, paused = 3, over = 4 };

    State getBattleState() const { return m_state; }
    bool isFighting() const override { return m_state == State::fighting; }
    BossMenuLayer* hud() const;

    /// Stop stepping the battle, and go on in the state that it had.
    virtual void pauseGame();
    virtual void resumeGame();

    const DamageTally& getTally() const { return m_tally; }
    /// Puts every hero of the formation into the tally with 0.
    void initBattleCount();
    void addBattleCount(int heroId, int damage) override;
    void clearBattleCount() override;

    void showBossBloodBar(float health, float enrageStart, float enrageDuration) override;
    void hideBossBloodBar() override;
    void updateBossBloodInfo(float health) override;
    void changeBossBloodInfo(float change);
    void showCDDbm(const std::string& skillName, int skillId, float seconds) override;
    void showHPDbm(const std::string& text, int skillId, float upper, float lower) override;

    void update(float dt) override;

protected:
    BossBattleLayer(BaseBattleEntity* battle, SceneIdentifier screen);

    virtual void onIntroEnded() {}
    virtual void onBattleOver(bool won) = 0;
    /// Ends the battle without a result.
    void abandon() { m_state = State::over; }

private:
    bool acceptsTouches() const override { return isFighting(); }

    State m_state = State::intro;
    State m_stateBeforePause = State::intro;
    DamageTally m_tally;
};
