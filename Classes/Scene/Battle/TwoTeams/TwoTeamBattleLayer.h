#pragma once

#include "AI/Controller/TwoTeamBattles.h"
#include "Scene/Battle/Field/BattleBaseLayer.h"
#include "Scene/Battle/Field/HeroIntro.h"
#include "Scene/Battle/TwoTeams/TwoTeamMenuLayer.h"

/// A battle of two teams that the player only watches: the heroes appear, a count-down runs, and they have ninety
/// seconds to win. Each mode says how the outcome is reported and shown.
class TwoTeamBattleLayer : public BattleBaseLayer {
public:
    enum class State { intro = 1, countDown = 2, fight = 3, ended = 5, left = 6 };

    /// The battle's own screen, and the one to which it returns.
    struct Route {
        SceneIdentifier screen;
        SceneIdentifier home;
        SceneParams homeParams = {};
    };

    static constexpr float kFightSeconds = 90;

    /// Puts the layer into the scene under its display, and gives the scene.
    Scene* addTo(Scene* scene);

    TwoTeamBattleEntity* getBattle() const { return m_battle; }
    /// The scene's display; the layer makes its own, which this replaces.
    void setCompaignBattleMenuLayer(TwoTeamMenuLayer* hud) { m_hud = hud; }
    State getCompaignBattleState() const { return m_state; }
    bool isFighting() const override { return m_state > State::countDown; }
    void update(float dt) override;
    void updateBattleManu() override;
    /// Shows the seconds left of the fight on the display.
    void setLeftBattleTime(float seconds) { m_hud->setLeftBattleTime(seconds); }

    // The heroes' reports, each passed on to the display.
    void updateBloodInfo(BattleSide side, int heroId, float health) override;
    void onHeal(BattleSide side, int heroId, float amount) override;
    void showSkill(BattleSide side, int heroId, const std::string& skillName) override;
    void setDeath(BattleSide side, int heroId) override;
    void addBuff(BattleSide side, int heroId, BuffNode* buff) override;
    void removeBuff(BattleSide side, int heroId, BuffNode* buff) override;

    /// The display's quit button, which asks first.
    virtual void backClicked();
    /// Goes back to the mode's screen.
    void compaignRetun();
    /// The player has gone to another screen: the battle stands still, and a late reply opens nothing.
    void markLeft() { enterState(State::left); }

protected:
    using HudMaker = Ref<TwoTeamMenuLayer> (*)(MenuCallback onQuit, MenuCallback onReturn);
    template <class Hud>
    static Ref<TwoTeamMenuLayer> makeHud(MenuCallback onQuit, MenuCallback onReturn) {
        return make<Hud>(std::move(onQuit), std::move(onReturn));
    }

    TwoTeamBattleLayer(TwoTeamBattleEntity* battle, Route route, HudMaker makeDisplay = &makeHud<TwoTeamMenuLayer>);

    /// Called once, in the frame in which the battle ends.
    virtual void reportEnd(bool won) = 0;
    /// Whether the battle has ended by the time its outcome is reported: a victory has, a defeat not yet.
    virtual bool endsBeforeReport(bool won) const { return won; }
    /// The player has confirmed the question of the quit button.
    virtual void compaignReturn() { compaignRetun(); }
    virtual HeroBattleIcon* makeHeroIcon(BattleSide side, const PlayerHero& hero) const;
    /// All heroes have appeared.
    virtual void handleTimeShow() { showTime(0); }
    /// Running out of time is a defeat.
    virtual void onTimeUp() { endWith(false); }
    virtual void onRoundOver() {}
    /// Whether the battle is stepped in the frame in which the time runs out.
    virtual bool stepsIntoTimeUp() const { return true; }

    /// Plays the count-down from that step on; the fight begins after its last.
    void showTime(std::size_t step);
    // Each step of the count-down has ended.
    void timeShowCallback0() { showTime(1); }
    void timeShowCallback1() { showTime(2); }
    void timeShowCallback2() { showTime(3); }
    void timeShowCallback3() { showTime(4); }
    /// Switches to the mode's screen, without leaving the battle's state.
    void switchHome() const;
    void endWith(bool won);
    /// Goes back to the opening, for the teams that come within that many seconds.
    void restartIntro(float wait);
    void skipIntroWait() { m_intro.skipWait(); }

    /// What was reported, which the result screens show: a win in the frame that runs out of time is reported as a
    /// defeat, and stepping the battle again for the screen would show it as a victory.
    bool hasWon() const { return m_won; }
    bool hasLeft() const { return m_state == State::left; }
    TwoTeamMenuLayer* menuLayer() const { return m_hud; }
    /// A failed end report, which the player may send again.
    void apiFailed(HttpResponse* response) const;

private:
    void handleInitShow(float dt);
    void setFightClock(float seconds);
    void enterState(State state);

    TwoTeamBattleEntity* m_battle;  // owned by the base
    Route m_route;
    Ref<TwoTeamMenuLayer> m_hud;
    HeroIntro m_intro{false};
    State m_state = State::intro;
    float m_fightClock = 0;
    bool m_won = false;
};
