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

protected:
    GuildLeagueRosterLayer(int level, const char* title);

    virtual int countRows() const = 0;
    virtual void fillRow(Node* row, int index) = 0;
    virtual void apiFailed() = 0;

    void showTeam(Node* row, const FriendInfo& player);
    void markAsDefender(Node* row);
    void addRowButton(Node* row, const char* picture, std::function<void()> touched, int tag = Node::kNoTag);
    TableView* table() const { return m_table; }

private:
    Node* makeRow(int index);
    void heroTouched(int heroId);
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

private:
    int countRows() const override { return static_cast<int>(m_members.size()); }
    void fillRow(Node* row, int index) override;
    void apiFailed() override {}

    void changeBattlePlayer(int playerId);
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

private:
    int countRows() const override;
    void fillRow(Node* row, int index) override;
    void apiFailed() override;

    void updateMember();
    void activateMemberLayer(int post);

    GuildLeagueDefenderLayer2* m_chooser = nullptr;
};
