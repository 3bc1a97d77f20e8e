#pragma once

class HeroLayer;

enum class HeroPanel { none = 0, attributes = 1, equipment = 2, skills = 3, destiny = 4 };

/// The hero screen, and what the tutorial does on it in the player's stead.
class HeroScene : public Scene {
public:
    /// `panel` is a `HeroPanel`; `heroId` 0 selects the first hero; `skillOffset` counts rows of the skill list.
    static Scene* scene(int panel, int heroId, bool openFormation, int skillOffset);

    virtual HeroLayer* getHeroLayer() const { return m_heroLayer; }
    virtual void setHeroLayer(HeroLayer* layer) { m_heroLayer = layer; }

    /// Puts the shown hero into the formation, and closes the editor.
    void guide4_3Touched();
    void guide4_7Touched();
    /// Enhances the shown hero.
    void guide7_5Touched();
    /// Opens the skills, and levels the first.
    void guide8_9Touched();
    void guide8_10Touched();
    /// Opens the castellan's own skills, and raises the first.
    void guide9_3Touched();
    void guide9_4Touched();
    void returnTouched();

private:
    HeroLayer* m_heroLayer = nullptr;
};
