#pragma once

#include "Widget/Icon/PictureRequest.h"

class PlayerHero;

/// A hero's card on a result screen, whose experience bar can run from before the battle to after it.
class HeroResultItem : public Sprite {
public:
    static HeroResultItem* create();
    HeroResultItem();

    /// How far the hero is through its level, in percent.
    static float expPercent(const PlayerHero& hero, bool castellan);

    /// Shows the state before; `showExpInfo` runs on to the one after.
    void updateInfo(const PlayerHero* before, const PlayerHero* after);
    /// Without the experience bar.
    void updateInfo(const PlayerHero* hero);
    /// Shows the card after that many seconds, and starts its bar.
    void showExpInfo(float seconds);

private:
    void showHero(int modelId, int level);
    void updateExp(float dt);
    void levelUp();

    int m_level = 0;
    int m_newLevel = 0;
    float m_newPercent = 0;
    PictureRequest m_request;
    Sprite* m_portrait;
    Label* m_levelLabel;
    ProgressTimer* m_expBar;
};
