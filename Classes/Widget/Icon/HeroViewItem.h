#pragma once

#include "Widget/Icon/HeroMarks.h"
#include "Widget/Icon/PictureRequest.h"

/// The large hero card, with the whole body. It handles no touches.
class HeroViewItem : public Sprite {
public:
    static HeroViewItem* create();
    HeroViewItem();

    /// No record empties the card. `markInBattle` flags a hero of the fight formation.
    void updateInfo(const PlayerHero* hero, bool markInBattle);
    void updateInfo(const MonsterInfo* monster);
    void updateInfo(int monsterId);
    /// Hides the whole card.
    void updateInfo();
    /// Shows the empty slot of a line-up.
    void setEmpty();

    /// Locking shows a locked slot; unlocking empties the card.
    void setLock(bool locked);
    bool getLock() const { return m_locked; }
    /// Hides the card while a copy of it is dragged.
    void setSelect(bool selected) { setVisible(!selected); }
    int getHeroId() const { return m_heroId; }

private:
    void showFigure(int modelId, int level);
    void showBlank(const std::string& border);

    HeroMarks m_marks;
    Node* m_levelCaption;
    Label* m_level;
    Node* m_battleFlag;
    PictureRequest m_request;
    int m_heroId = 0;
    bool m_locked = false;
};
