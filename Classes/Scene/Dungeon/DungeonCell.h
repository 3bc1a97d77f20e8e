#pragma once

#include "Prelude.h"

class DungeonInfo;

/// A dungeon's card: its picture and boss, grey until the player's level opens it, and stamped once it is cleared.
class DungeonCell : public Sprite {
public:
    explicit DungeonCell(const DungeonInfo& dungeon);

    int getDungeonId() const { return m_dungeonId; }

private:
    void addPictures(bool locked);
    void addLock(int openLevel);
    void addClearFlag();

    int m_dungeonId;
};
