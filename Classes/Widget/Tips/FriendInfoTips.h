#pragma once

#include "Widget/Dialog/DialogLayer.h"

class BasePic;
class FriendInfo;
class HeroInfoTips;
class SimpleHeroInfo;

/// The popup with another player's summary. A tap on one of their heroes opens that hero's panel beside it. Screens
/// derive from it and put their buttons into `menu()`.
class FriendInfoTips : public DialogLayer {
public:
    /// Players see their ids raised by this.
    static constexpr int kShownIdOffset = 5000;

    /// The content hangs from the top of the panel; more height leaves room for buttons below it.
    explicit FriendInfoTips(Size panelSize = {508, 320});

    /// The server of the player shown, or 0 for this one.
    void setServerId(int serverId) { m_serverId = serverId; }
    void updateInfo(const FriendInfo* player);
    int getPlayerId() const { return m_playerId; }

    HeroInfoTips* getHeroInfoTips();
    void viewHeroInfoTips(const SimpleHeroInfo* hero);
    void hideHeroInfoTips();

    /// Always starts without the hero panel.
    void activate(Object* sender = nullptr) override;
    void onTouchEnded(Touch& touch) override;

protected:
    /// Its origin is the panel's top left corner.
    Node* content() const { return m_content; }
    void showPost(const std::string& name) { m_post->setText(name); }

private:
    void addPortrait();
    void addFacts();
    void showHeroes(const FriendInfo& player);
    void askForHero(int heroId);
    void getHeroSimpleInfoSuccessed(const char* body);

    int m_playerId = 0;
    int m_serverId = 0;
    Node* m_content = nullptr;
    BasePic* m_portrait = nullptr;
    Label* m_level = nullptr;
    Label* m_id = nullptr;
    Label* m_name = nullptr;
    Label* m_vip = nullptr;
    Label* m_guild = nullptr;
    Label* m_post = nullptr;
    Label* m_rank = nullptr;
    Label* m_battlePower = nullptr;
    /// Holds the small cards, each tagged with its hero's id.
    Node* m_heroes = nullptr;
    HeroInfoTips* m_heroPanel = nullptr;
};
