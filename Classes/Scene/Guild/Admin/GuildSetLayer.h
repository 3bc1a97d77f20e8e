#pragma once

#include "Scene/Guild/GuildAction.h"

class GuildBattleSetLayer;
class GuildPostNameLayer;
class GuildQuitLayer;
class GuildRequireLayer;

/// The guild's settings: four buttons, each of which replaces this dialog with another.
class GuildSetLayer : public GuildDialog {
public:
    GuildSetLayer();

    void activate(Object* sender = nullptr) override;
    /// Enables what the player's post allows.
    void updateInfo();

    // These are children of the home.
    GuildRequireLayer* getGuildRequireLayer();
    GuildPostNameLayer* getGuildPostNameLayer();
    GuildBattleSetLayer* getGuildBattleSetLayer();
    GuildQuitLayer* getGuildQuitLayer();

private:
    void applyListTouched();
    void postSetTouched();
    void battleSetTouched();
    void quitTouched();
    void giveWayTo(ActivateLayer* dialog);

    MenuItem* m_requestsButton;
    Node* m_requestsBadge;
    MenuItem* m_postNamesButton;
    MenuItem* m_dungeonButton;

    GuildRequireLayer* m_requests = nullptr;
    GuildPostNameLayer* m_postNames = nullptr;
    GuildBattleSetLayer* m_dungeonChoice = nullptr;
    GuildQuitLayer* m_quit = nullptr;
};
