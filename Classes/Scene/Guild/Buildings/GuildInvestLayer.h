#pragma once

#include "Scene/Guild/Buildings/GuildBuilding.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildBuildLayer;
class Reply;

/// The ways to invest in a building, each with its price.
class GuildInvestLayer : public DialogLayer {
public:
    explicit GuildInvestLayer(GuildBuildLayer* screen);
    /// The buildings screen, which shows the confirmation.
    void setGuildBuildLayer(GuildBuildLayer* screen) { m_screen = screen; }

    /// Marks the prices that the player cannot pay.
    void activate(Object* sender = nullptr) override;
    void setGuildType(GUILD_BUILD_TYPE type) { m_type = type; }
    void closeTouched() override { cancelTouched(); }

private:
    /// Makes the option buttons, once.
    void updateInfo();
    /// Closes with the close sound.
    void cancelTouched();
    void addOption(const GuildInvestInfo& option, float y);
    void investTouched(MenuItem* optionButton);

    GuildBuildLayer* m_screen;
    GUILD_BUILD_TYPE m_type = GUILD_BUILD_TYPE::hall;
    /// By option id.
    std::map<int, Label*> m_prices;
};

/// What one investment costs and gives, to be confirmed.
class GuildInvestCommitLayer : public DialogLayer {
public:
    explicit GuildInvestCommitLayer(GuildBuildLayer* screen);
    /// The buildings screen, which an investment refreshes.
    void setGuildBuildLayer(GuildBuildLayer* screen);

    void updateInfo(GUILD_BUILD_TYPE type, int investId);

private:
    struct Row {
        Node* line;
        Sprite* icon;
        Label* amount;
    };

    Row addRow(const char* captionKey, const std::string& icon, float y);
    void commitTouched();
    /// Closes with the close sound.
    void cancelTouched();
    void investSuccessed(const Reply& reply);
    /// The network alert, without a re-send.
    static void apiFailed();
    void guildLost(const Reply& reply);

    Weak<GuildBuildLayer> m_screen;
    GUILD_BUILD_TYPE m_type = GUILD_BUILD_TYPE::hall;
    int m_investId = 0;
    Row m_cost;
    Row m_money;
    Row m_coins;
    Label* m_experience;
};
