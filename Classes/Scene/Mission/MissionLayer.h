#pragma once

#include "Scene/Mission/MissionRules.h"
#include "Widget/Kit/ScreenLayer.h"

class MenuItemScaleImage;
class MissionChestLayer;

/// The map of one chapter and grade, with its missions and its star chest.
class MissionLayer : public ScreenLayer {
public:
    using OpenMission = std::function<void(int missionId)>;

    explicit MissionLayer(OpenMission openMission);

    /// Shows where a mission lies, unless a chapter has just been opened; for 0, the player's current chapter.
    void updateInfo(int missionId);
    void updateInfo(int chapter, int grade);
    void updateInfo() { updateInfo(m_chapter, m_grade); }

    /// Whether to load the hub's pictures ahead, since the way back to it has no loading screen.
    void setLoadHubResources(bool load) { m_loadHubResources = load; }
    /// Shows a text as a passing tip.
    void viewNewGradeTips(const std::string& text);
    /// Does nothing.
    void setEnable(bool) {}

    void onEnter() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void addMap();
    void addTitle();
    void addGradeButtons();
    void addChest();

    void showGrade(int grade);
    void showChapter(int chapter);
    void showStages(const std::vector<missionRules::Stage>& stages);
    void pointAt(const MissionInfo* next);
    void showChest();
    void celebrateNewGrade();

    void missionTouched(int missionId);
    void gradeTouched(int grade);
    void nextTouched();
    void previousTouched();
    void ChestTouched();
    void returnMain();

    OpenMission m_openMission;
    int m_chapter = 0;
    int m_grade = 0;
    missionRules::StarCount m_stars;
    bool m_loadHubResources = false;
    float m_touchStartSecond = 0;

    Sprite* m_mapPicture;
    Menu* m_missions;
    Node* m_nextArrow;
    Node* m_nextFlag;
    Sprite* m_titlePlate;
    Label* m_title;
    Node* m_previousButton;
    Node* m_nextButton;
    std::array<MenuItem*, missionRules::kGrades> m_gradeButtons;
    Armature* m_gradeMarker;
    Label* m_starCounter;
    MenuItemScaleImage* m_chestButton;
    Node* m_chestGlow;
    MissionChestLayer* m_chestDialog = nullptr;
};
