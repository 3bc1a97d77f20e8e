#pragma once

#include "Manager/Channels/GuildBattleManager.h"
#include "Scene/Battle/Field/BossBattleLayer.h"

class GuildBattleEntity;
class GuildBattleMenuLayer;

/// The screen of the battle against a guild's boss.
class GuildBattleScene : public Scene {
public:
    static Scene* scene(GuildBattleEntity* battle);
};

/// The battle against a guild's boss, which is joined on the server for as long as the layer is on the screen.
class GuildBattleLayer : public BossBattleLayer, public GuildBattleListener {
public:
    static GuildBattleLayer* createWithData(GuildBattleEntity* battle);
    explicit GuildBattleLayer(GuildBattleEntity* battle);
    void setGuildBattleMenuLayer(OneTeamMenuLayer* hud) { setMenuLayer(hud); }

    void onEnter() override;
    void onExit() override;

    /// These hold the whole game.
    void pauseGame() override;
    void resumeGame() override;

    using BossBattleLayer::addBattleCount;
    void addBattleCount(int damage) override;
    void setBattleMember(const std::vector<std::string>& names) override;

    void endBattle() override { unscheduleUpdate(); }
    void exitBattle() override { back(); }
    /// Leaves for the guild.
    void back();
    /// The result screen's way back, which is `back`.
    void backCallback() { back(); }

private:
    GuildBattleMenuLayer* guildHud() const;
    void onBattleOver(bool won) override;

    int m_bossId;
};
