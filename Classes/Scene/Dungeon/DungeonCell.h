#pragma once

#include "Prelude.h"

class DungeonInfo;
class BasePic;
class GraySprite;

/// A dungeon's card: its picture and boss, grey until the player's level opens it, and stamped once it is cleared.
class DungeonCell : public Sprite {
public:
    DungeonCell();
    explicit DungeonCell(const DungeonInfo& dungeon) : DungeonCell() { updateInfo(&dungeon); }

    /// Shows that dungeon as the player stands with it; nothing for none.
    void updateInfo(const DungeonInfo* dungeon);
    void updateInfo(int dungeonId);
    /// Again, for the dungeon that the card has.
    void updateInfo() { updateInfo(m_dungeonId); }

    void setDungeonId(int dungeonId) { m_dungeonId = dungeonId; }
    int getDungeonId() const { return m_dungeonId; }

private:
    void showPictures(bool locked);

    int m_dungeonId = 0;
    Label* m_title;
    BasePic* m_picture = nullptr;
    GraySprite* m_boss;
    Node* m_lock;
    Label* m_openLevel;
    Node* m_clearFlag;
};
