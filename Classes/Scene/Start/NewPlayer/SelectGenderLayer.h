#pragma once

#include "Scene/Start/StartRules.h"

class GraySprite;
class SelectScene;

/// The two castellans side by side. A touch on either half of the screen picks that one.
class SelectGenderLayer : public Layer {
public:
    explicit SelectGenderLayer(SelectScene* scene);

    void setEnable(bool enabled);
    Castellan getGender() const { return m_gender; }
    /// 0 until a figure is picked.
    int getModelId() const { return m_modelId; }

    /// Picks a figure at random.
    void onEnter() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    struct Figure {
        GraySprite* picture;
        Node* effect;

        void showPicked(bool picked) const;
    };

    Figure addFigure(const std::string& picture, float dx, Vec2 effectPosition, int effectMovement);
    Castellan sideOf(Vec2 world) const;
    void pick(Castellan gender);
    void nextTouched();

    SelectScene* m_scene;
    Castellan m_gender = Castellan::none;
    int m_modelId = 0;
    /// The half of the screen on which the touch began.
    Castellan m_touchSide = Castellan::none;
    Figure m_hunter{};
    Figure m_mage{};
    Menu* m_menu = nullptr;
    MenuItem* m_next = nullptr;
};
