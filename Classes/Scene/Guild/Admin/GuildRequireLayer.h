#pragma once

#include "Model/Fwd.h"
#include "Scene/Guild/GuildAction.h"

class GuildFriendTips;
class MenuItemScaleImage;
class TableView;

/// The requests to join the guild, and the switch that lets players join without asking.
class GuildRequireLayer : public GuildDialog {
public:
    GuildRequireLayer();

    /// Fetches the requests.
    void onactivatedEnd() override;
    void updateInfo();
    /// Sends the answer to a player's request.
    void requireIsAgree(bool agree, int playerId);
    GuildFriendTips* getGuildFriendTips();

private:
    Node* makeCell(int index);
    void takeRequests(const Reply& reply);
    void takeNewMember(const Reply& reply);
    void removeRequest(int playerId);
    void reportCount();
    void cellTouched(int index);
    void getFriendInfoSuccessed(const char* body);
    void shiftBtnTouched();

    std::vector<Ref<GuildRequire>> m_requests;
    /// By player id.
    std::map<int, Ref<PlayerInfo>> m_applicants;
    TableView* m_table;
    MenuItemScaleImage* m_joinMode;
    GuildFriendTips* m_applicantDialog = nullptr;
};

/// A row of the request list. Until it is filled it only pads the list.
class GuildRequireCell : public Sprite {
public:
    static constexpr Size kSize{690, 100};

    GuildRequireCell();

    /// Its buttons take one below the given priority.
    void setTouchPriority(int priority);
    void setGuildRequireLayer(GuildRequireLayer* list) { m_list = list; }
    /// The applicant's record may be missing.
    void updateInfo(const GuildRequire& request, const PlayerInfo* applicant);
    int getPlayerId() const { return m_playerId; }

private:
    void agreeTouched();
    void ignoreTouched();

    Menu* m_menu;
    GuildRequireLayer* m_list = nullptr;
    int m_playerId = 0;
};
