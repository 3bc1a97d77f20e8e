#pragma once

#include "Scene/Hub/HubRules.h"

/// One place of the town: its picture, its title plate with the red flag, and its effects.
class MajorBuild : public Sprite {
public:
    /// Null for a number that is no place, or a place whose picture is lacking.
    static MajorBuild* create(MAJOR_BUILD type);

    /// Its picture, title plate, effects and flag; false for a number that is no place or a lacking picture.
    bool initWithType(MAJOR_BUILD type);

    MAJOR_BUILD getType() const { return m_type; }
    /// The part of the picture that takes taps.
    Node* getTouchArea() { return m_touchArea ? m_touchArea : this; }

    /// Refreshes the castle's picture, or the rider at the stable.
    void updateInfo();
    void updateFlag();

    void onEnter() override;
    void onExit() override;

private:
    void addTitlePlate(const std::string& title, Vec2 position);
    void updateEffect();
    void showRider();

    MAJOR_BUILD m_type{};
    Node* m_riderNode = nullptr;
    Node* m_titlePlate = nullptr;
    Node* m_touchArea = nullptr;
};
