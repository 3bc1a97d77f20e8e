#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class BaseHeroInfoTips;
class FriendInfo;
class SimpleHeroInfo;
class TableView;

/// A list of guild members, each with their team. A tap on a hero shows its details until the next touch on the
/// dialog; a touch on its buttons leaves them up.
class GuildLeagueRosterLayer : public DialogLayer {
public:
    /// The hero detail popup, made hidden on first use.
    BaseHeroInfoTips* getBaseHeroInfoTips();
    void viewHeroInfoTips(SimpleHeroInfo* hero);
    /// Shows the hero's details; 0 shows nothing.
    void heroTouched(int heroId);

    // ---- What the rows are made of

    void showTeam(Node* row, const FriendInfo& player);
    void markAsDefender(Node* row);
    /// Into the row's own menu.
    void addRowButton(Menu* rowMenu, const char* picture, std::function<void()> touched, int tag = Node::kNoTag);
    /// The priority of the rows' menus, ahead of the table.
    int rowPriority() const { return controlPriority(3); }

protected:
    GuildLeagueRosterLayer(int level, const char* title);

    virtual int countRows() const = 0;
    virtual Node* makeRow(int index) = 0;
    virtual void apiFailed() = 0;

    TableView* table() const { return m_table; }

private:
    void getHeroSimpleInfoSuccessed(const char* body);
    void hideHeroInfoTips();

    TableView* m_table;
    BaseHeroInfoTips* m_heroPanel = nullptr;
};

/// The choice of a member for one post.
class GuildLeagueDefenderLayer2 : public GuildLeagueRosterLayer {
public:
    GuildLeagueDefenderLayer2();
    ~GuildLeagueDefenderLayer2() override;

    void setIdx(int post) { m_post = post; }
    void onactivatedEnd() override;
    /// Lists the guild's members, those already chosen and then the strongest first.
    void initInfo();
    /// Puts the member on the post.
    void changeBattlePlayer(int playerId);

private:
    int countRows() const override { return static_cast<int>(m_members.size()); }
    Node* makeRow(int index) override;
    void apiFailed() override {}

    void changeBattlePlayerSuccessed(const char* body);

    int m_post = 0;
    std::vector<Ref<PlayerGuildInfo>> m_members;
};

/// The five posts of the own castle, and who is chosen for each.
class GuildLeagueDefenderLayer : public GuildLeagueRosterLayer {
public:
    GuildLeagueDefenderLayer();

    void onactivatedEnd() override;
    /// Asks first while a post is empty.
    void closeTouched() override;
    void close() { deactivate(); }
    /// The member chooser, made on first use.
    GuildLeagueDefenderLayer2* getGuildLeagueDefenderLayer2();
    void activateMemberLayer(int post);

private:
    int countRows() const override;
    Node* makeRow(int index) override;
    void apiFailed() override;

    void updateMember();

    GuildLeagueDefenderLayer2* m_chooser = nullptr;
};

/// One post of the formation: its defender and his team, or, while it is empty, the button that chooses one.
class GuildLeagueDefenderCell1 : public Sprite {
public:
    GuildLeagueDefenderCell1();

    /// That of the row's menu.
    void setTouchPriority(int priority) override;
    void setGuildLeagueDefenderLayer(GuildLeagueDefenderLayer* dialog) { m_dialog = dialog; }
    /// Once, on a new row; null for an empty post.
    void updateInfo(const PlayerGuildInfo* member, int post);
    void heroTouched(int heroId);
    void changeTouched(int post);

private:
    Menu* m_menu;
    GuildLeagueDefenderLayer* m_dialog = nullptr;
    int m_playerId = 0;
};

/// One member in the chooser: his team, and the button that puts him on the post unless he holds one already.
class GuildLeagueDefenderCell2 : public Sprite {
public:
    GuildLeagueDefenderCell2();

    /// That of the row's menu.
    void setTouchPriority(int priority) override;
    void setGuildLeagueDefenderLayer2(GuildLeagueDefenderLayer2* dialog) { m_dialog = dialog; }
    /// Once, on a new row; null leaves the row bare.
    void updateInfo(const PlayerGuildInfo* member);
    void heroTouched(int heroId);
    void battleTouched();

private:
    Menu* m_menu;
    GuildLeagueDefenderLayer2* m_dialog = nullptr;
    int m_playerId = 0;
};
