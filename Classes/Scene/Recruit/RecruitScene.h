#pragma once

class RecruitLayer;

/// The recruit screen, and what the tutorial does on it in the player's stead.
class RecruitScene : public Scene {
public:
    /// Only a screen that was opened `from` the hub has a way back.
    static Scene* scene(bool from);

    RecruitLayer* getRecruitLayer() const { return m_recruitLayer; }
    void setRecruitLayer(RecruitLayer* layer) { m_recruitLayer = layer; }

    /// The guided recruit.
    void guide3_4Touched();
    /// Scrolls to the tutorial's hero, opens its detail, and employs it.
    void guide3_6Adjust();
    void guide3_7Touched();
    void guide3_9Touched();
    /// Goes to the hero screen with the hero just hired.
    void guideHeroTouched();

private:
    RecruitLayer* m_recruitLayer = nullptr;
};
