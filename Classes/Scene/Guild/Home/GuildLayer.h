#pragma once

#include "Scene/Guild/GuildScreen.h"

class BasePic;
class FriendInfo;
class GuildAnnouncementLayer;
class GuildDungeonLayer;
class GuildFlagLayer;
class GuildFriendTips;
class GuildSetLayer;
class Reply;
class TableView;

/// The home of a guild's member: the guild's facts, its members, and the way to everything else.
class GuildLayer : public GuildScreen {
public:
    GuildLayer();

    /// Whether the next entering fetches the details; every later one does.
    void setNeedRefresh(bool needRefresh) { m_needRefresh = needRefresh; }
    /// Fetches the guild's details.
    void initDate();

    /// These redraw from the store: everything, the counters along the top, the members with their count, the members.
    void updateInfo();
    void updateGuildValue();
    void updateData();
    void updateMember();

    /// Gives a member another post; the list keeps its order.
    void updateMember(int playerId, int post);
    void removeMember(int playerId);

    /// The join requests that wait for an answer.
    int getRequireCount() const { return m_requireCount; }
    void setRequireCount(int count);

    /// Opens the guild dungeon's entry, unless the guild has no dungeon setting.
    void viewGuildDungeonLayer();

    GuildAnnouncementLayer* getGuildAnnouncementLayer();
    GuildFlagLayer* getGuildFlagLayer();
    GuildSetLayer* getGuildSetLayer();
    GuildFriendTips* getGuildFriendTips();

    /// The dialog in `slot`, which is made a child of the home on first use.
    template <class Dialog>
    Dialog* dialog(Dialog*& slot) {
        if (!slot) {
            slot = add(make<Dialog>());
            slot->setGuildLayer(this);
        }
        return slot;
    }

    void setTouchEnabled(bool enabled) override;
    void onEnter() override;
    void onExit() override;

private:
    void addValuesBar();
    void addAnnouncement();
    void addMemberTable();
    void addGuildFacts();
    void addButtonStrip();

    void getDetailGuildInfoSuccessed(const char* body);
    void storeMembers(const Reply& reply);

    void memberTouched(int index);
    void getFriendInfoSuccessed(const char* body);
    void showMember(const FriendInfo* member);

    void editTouched();
    void flagTouched();
    void buildTouched();
    void shopTouched();
    void battleTouched();
    void leagueTouched();
    void setTouched();

    bool m_needRefresh = true;
    bool m_leagueOpen = true;
    int m_requireCount = 0;

    Label* m_guildMoney = nullptr;
    /// By chapter.
    std::map<int, Label*> m_dkp;
    Label* m_announcement = nullptr;
    MenuItem* m_editButton = nullptr;
    TableView* m_members = nullptr;
    Label* m_name = nullptr;
    Label* m_level = nullptr;
    BasePic* m_flag = nullptr;
    Label* m_id = nullptr;
    Label* m_memberCount = nullptr;
    Label* m_rank = nullptr;
    Node* m_buildBadge = nullptr;
    Node* m_settingsBadge = nullptr;

    GuildAnnouncementLayer* m_announcementDialog = nullptr;
    GuildFlagLayer* m_flagDialog = nullptr;
    GuildSetLayer* m_settingsDialog = nullptr;
    GuildFriendTips* m_memberDialog = nullptr;
    /// A child of the scene.
    Weak<GuildDungeonLayer> m_dungeonDialog;
};
