#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class GraySprite;
class GuildDungeonListLayer;

/// One boss of the dungeon list: grey while out of reach, to be fought, or killed with its drops under auction.
class GuildDungeonCell : public Sprite {
public:
    /// `state` may be missing. `bloodBefore` is the health of the boss in the row above, or `guild::kNoBossBefore`.
    GuildDungeonCell(GuildDungeonListLayer* list, GuildDungeon* dungeon, PlayerGuildDungeonInfo* state,
                     int bloodBefore);

    /// The list, which opens the auction and the drops.
    void setGuildDungeonListLayer(GuildDungeonListLayer* list) { m_list = list; }
    /// Of its buttons.
    void setTouchPriority(int priority) override;
    /// What a battle in that guild dungeon needs loaded beforehand; 0 means this row's.
    std::set<int> getDungeonSkillSet(int dungeonId) const;
    std::set<int> getExtraDungeonModelSet(int dungeonId) const;

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    /// Once, from the constructor.
    void updateInfo(GuildDungeon* dungeon, PlayerGuildDungeonInfo* state, int bloodBefore);
    void addPicture();
    void addHealth(const MonsterInfo* boss);
    void addButton(const char* picture, float y, void (GuildDungeonCell::*touched)());
    void showOpen();
    void showKilled();
    void showBackground(Texture* texture);
    void updateCdLabel();

    void onClickStart();
    void checkCDTimeSuccess(const char* body);
    void checkResource();
    void onBattle();
    void onClickAuction();
    void onClickView();

    GuildDungeonListLayer* m_list;
    Ref<GuildDungeon> m_dungeon;
    Ref<PlayerGuildDungeonInfo> m_state;
    int m_bloodBefore = 0;
    GraySprite* m_background = nullptr;
    GraySprite* m_bossIcon = nullptr;
    Label* m_coolDown = nullptr;
    Menu* m_menu = nullptr;
};
