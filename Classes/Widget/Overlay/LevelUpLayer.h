#pragma once

#include "Widget/Overlay/Overlay.h"

/// Tells the player of a new level and claims its reward.
class LevelUpLayer : public Overlay {
public:
    static void LevelUpOn();
    static void LevelUpOff();

    LevelUpLayer();
    void updateInfo();

    void onEnter() override;
    void onExit() override;

private:
    void commitTouched();
    void levelUpRewardSuccessed(const char* body);

    Sprite* m_background;
};
