#pragma once

#include "Manager/Channels/GuildBattleListeners.h"
#include "Prelude.h"
#include "Web/Network/NetworkErrorPrompt.h"
#include "Web/Socket/GameDelegate.h"
#include "Web/Socket/Listener.h"

class Member;

/// Seconds between two reports of the damage dealt to a guild boss.
inline constexpr float SOCKET_CALL_INTERVAL = 0.5f;

/// The guild boss battle on the game connection. The boss's health lives on the server: this reports the player's
/// damage in batches, and passes the server's notices on to the battle, which registers its controller and its boss.
class GuildBattleManager : public Object, public GameUtility<GuildBattleManager, true>, public ConnectionBattle {
public:
    static GuildBattleManager* sharedInstance();

    /// The battle's set-up names these two before the screen shows. Neither is kept alive.
    void registerBattleEntity(Listener<GuildBattleEntityListener> controller);
    void registerBossEntity(Listener<GuildBossListener> boss);

    /// Called as the battle's screen enters and leaves.
    void startBattle(Listener<GuildBattleListener> screen);
    void endBattle();
    bool isBattleOn() const override { return m_battleOn; }

    /// Counts one hit on the boss, while the battle is on.
    void addDamagePoint(int damage);
    /// Gives the battle up, once, because reconnecting keeps failing.
    void handleReconnect() override;
    /// Leaves the battle's screen.
    void exitBattle();

    void sendEnterBattleRequest(bool reconnect);
    void sendExitBattleRequest();
    void sendSendHurtRequest(float hurt);
    /// Restarts the game connection and logs in again.
    void sendLoginGameRequest();

private:
    GuildBattleManager();
    ~GuildBattleManager() override;

    void onEnterBattleResponse(MessagePtr<EnterBattleResponse> answer) override;
    void onExitBattleResponse(MessagePtr<ExitBattleResponse> answer) override;
    void onSendHurtResponse(MessagePtr<SendHurtResponse> answer) override;
    void onBattleNotify(MessagePtr<BattleNotify> notice) override;
    void onLoginGameResponse(MessagePtr<LoginGameResponse> answer) override;

    template <class Request>
    Request makeRequest() const;
    void updateDamageSocket(float dt);
    void showFellowFighters(const std::vector<Member>& members);
    void abortBattle(const char* textKey);

    Listener<GuildBattleEntityListener> m_controller;
    Listener<GuildBossListener> m_boss;
    Listener<GuildBattleListener> m_screen;
    // Copied from the controller, so that the battle can still be left after that is gone.
    int m_guildId = 0;
    int m_topDungeonId = 0;
    int m_bossId = 0;

    bool m_battleOn = false;
    bool m_givenUp = false;
    float m_unsentDamage = 0;
    float m_sinceMemberRefresh = 0;
};
