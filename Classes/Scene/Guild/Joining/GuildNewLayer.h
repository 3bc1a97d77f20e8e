#pragma once

#include "Scene/Guild/GuildScreen.h"

class GuildApplyLayer;
class GuildCreateLayer;

/// What a player without a guild sees: found one, or join one.
class GuildNewLayer : public GuildScreen {
public:
    GuildNewLayer();

    /// Asks whether the player has been let into a guild meanwhile.
    void onEnter() override;

    GuildCreateLayer* getGuildCreateLayer();
    GuildApplyLayer* getGuildApplyLayer();
    /// Invitations are not offered: no control calls it, and it only sounds.
    void inviteTouched();

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void getGuildInfoSuccessed(const char* body);
    void createTouched();
    void applyTouched();

    GuildCreateLayer* m_founding = nullptr;
    GuildApplyLayer* m_applying = nullptr;
};
