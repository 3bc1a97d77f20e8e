#pragma once

#include "Scene/Mission/MissionRules.h"
#include "Widget/Dialog/DialogLayer.h"

class IconTips;

/// The star chest of a chapter and grade, which opens once all their stars are gathered.
class MissionChestLayer : public DialogLayer {
public:
    explicit MissionChestLayer(std::function<void()> onTaken);

    void updateInfo(missionRules::StarCount stars, int chapter, int grade);
    void closeTouched() override;

private:
    void addContents();
    void addButtons();
    void showRewards();
    void getChestTouched();
    void getChestSuccessed(const char* body);

    std::function<void()> m_onTaken;
    int m_chapter = 0;
    int m_grade = 0;
    IconTips* m_tips;
    Node* m_rewards;
    Label* m_stars;
    Node* m_takenNote;
    MenuItem* m_takeButton;
    Node* m_confirmButton;
};
