#pragma once

#include "Scene/Battle/Mission/DefenceBattleLayer.h"

class GuideBattleEntity;
class GuideMenuLayer;

/// The screen of the first mission, as a new player fights it.
class GuideScene : public Scene {
public:
    static Scene* scene(GuideBattleEntity* battle);
};

/// Steps the tutorial battle, which waits for the player to begin, to walk to a spot and to pick the first monster.
class GuideLayer : public DefenceBattleLayer {
public:
    enum class State {
        opening = 1,
        intro = 3,
        awaitingMove = 4,
        /// The battle is frozen.
        awaitingTarget = 5,
        fighting = 6,
        lost = 8,
        won = 9,
        left = 10,
    };

    static GuideLayer* create(GuideBattleEntity* battle);
    explicit GuideLayer(GuideBattleEntity* battle);
    void setGuideMenuLayer(OneTeamMenuLayer* hud) { setMenuLayer(hud); }

    State getBattleState() const { return hasLeft() ? State::left : m_state; }
    bool isFighting() const override { return getBattleState() == State::fighting; }

    /// Lets the heroes appear.
    void startInitShow();

    void onEnter() override;
    void update(float dt) override;
    void ancientBloomCallback() override;
    /// Back to the missions, leaving the battle's state as it is.
    void backCallback() override;

private:
    GuideMenuLayer* guideHud() const;
    bool acceptsTouches() const override;
    void onTap(Vec2 point) override;
    Vec2 getCameraFocus() const override;

    void fight(float dt);
    void playOutFall(float dt);

    void askForMove();
    void moveTouched(Vec2 point);
    void askForTarget();
    void keepTargetInView(float dt);
    void targetTouched(Vec2 point);

    void addSpotArrow(Vec2 mapPoint);
    void removeMarks();
    void setHeroesPaused(bool paused);

    State m_state = State::opening;
    bool m_monstersSeen = false;
};
