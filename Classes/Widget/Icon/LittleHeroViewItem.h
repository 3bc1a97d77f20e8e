#pragma once

#include "Widget/Icon/HeroMarks.h"
#include "Widget/Icon/PictureRequest.h"

/// The small hero card, with the portrait. It handles no touches.
class LittleHeroViewItem : public Sprite {
public:
    static LittleHeroViewItem* create();
    LittleHeroViewItem();

    /// No record clears the card.
    void updateInfo(const PlayerHero* hero, int opacity = 255);
    /// A hero's template, without a level. An unknown id changes nothing.
    void updateInfo(int monsterId, bool gray);
    void clear();

    /// Fades the card under a selection frame.
    void select(bool selected);
    bool isSelect() const { return m_selection->isVisible(); }
    void setSelectImage(const std::string& picture) { m_selection->setPicture(picture); }
    /// Fades the portrait and its marks, but not the border.
    void setOpacity(int opacity) override;
    /// Puts the level and the occupation flag in the very middles of their badges, for a card that has them there.
    void centreBadgeMarks();

    virtual int getPlayerHeroId() const { return m_heroId; }
    virtual int getMonsterId() const { return m_monsterId; }
    int getPlayerHeroId() { return m_heroId; }

private:
    void showPortrait(int modelId, bool gray, int opacity);

    GraySprite* m_portrait;
    Sprite* m_levelPlate;
    Label* m_level;
    HeroMarks m_marks;
    Sprite* m_selection;
    PictureRequest m_request;
    int m_heroId = 0;
    int m_monsterId = 0;
};
