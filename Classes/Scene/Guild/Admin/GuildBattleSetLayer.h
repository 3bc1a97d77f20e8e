#pragma once

#include "Scene/Guild/GuildAction.h"

class GuildBattleSelectLayer;

/// The choice of the two guild dungeon chapters that follow the current ones.
class GuildBattleSetLayer : public GuildDialog {
public:
    GuildBattleSetLayer();

    /// 0 empties a slot; the chapter that the other slot holds is ignored.
    void setBattleId1(int chapterId);
    void setBattleId2(int chapterId);
    void updateInfo();
    GuildBattleSelectLayer* getGuildBattleSelectLayer();

private:
    struct Slot {
        int chapterId = 0;
        Label* title = nullptr;
        Label* guildLevel = nullptr;
        Label* playerLevel = nullptr;

        void choose(int wanted, const Slot& other);
        void show() const;
    };

    Slot addSlot(int number, float y, int chapterId);
    /// The button's tag is the slot, 1 or 2.
    void selectTouched(MenuItem* slotButton);
    void setTouched();
    void setGuildDungeonSuccessed(const char* body);

    Slot m_first;
    Slot m_second;
    GuildBattleSelectLayer* m_list = nullptr;
};

/// The chapters to choose from, for one slot.
class GuildBattleSelectLayer : public DialogLayer {
public:
    GuildBattleSelectLayer();

    void setGuildBattleSetLayer(GuildBattleSetLayer* owner) { m_owner = owner; }
    /// The slot that is being chosen, 1 or 2.
    void setCurrTag(int slotNumber) { m_slotNumber = slotNumber; }
    /// Builds the list of chapters, once.
    void updateInfo();
    /// Closes the list with the close sound.
    void cancelTouched();
    void closeTouched() override { cancelTouched(); }

private:
    /// The button's tag is the chapter, 0 for none.
    void selectTouched(MenuItem* chapterButton);

    GuildBattleSetLayer* m_owner = nullptr;
    int m_slotNumber = 1;
};
