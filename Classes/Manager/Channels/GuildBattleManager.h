#pragma once

#include "Prelude.h"
#include "Web/Socket/GameDelegate.h"
#include "Web/Socket/Listener.h"

class GuildBattleEntity;
class Member;
class MonsterEntity;

/// Seconds between two reports of the damage dealt to a guild boss.
inline constexpr float SOCKET_CALL_INTERVAL = 0.5f;

/// The screen of a guild boss battle.
class GuildBattleListener {
public:
    /// The player's team has dealt that much more damage.
    virtual void addBattleCount(int damage) = 0;
    /// The other members who are fighting now.
    virtual void setBattleMember(const std::vector<std::string>& names) = 0;

protected:
    ~GuildBattleListener() = default;
};

/// The guild boss battle on the game connection. The boss's health lives on the server: this reports the player's
/// damage in batches, and passes the server's notices on to the battle.
class GuildBattleManager : public Object, public GameUtility {
public:
    static GuildBattleManager* sharedInstance();

    /// The battle's set-up names these two before the screen shows. Neither is kept alive.
    void registerBattleEntity(GuildBattleEntity* controller);
    void registerBossEntity(MonsterEntity* boss);

    /// Called as the battle's screen enters and leaves.
    void startBattle(Listener<GuildBattleListener> screen);
    void endBattle();
    bool isBattleOn() const { return m_battleOn; }

    /// Counts one hit on the boss, while the battle is on.
    void addDamagePoint(int damage);
    /// Gives the battle up, once, because reconnecting keeps failing.
    void handleReconnect();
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

    Weak<GuildBattleEntity> m_controller;
    Weak<MonsterEntity> m_boss;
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
