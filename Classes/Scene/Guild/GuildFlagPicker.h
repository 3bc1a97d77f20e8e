#pragma once

#include "Scene/Guild/GuildAction.h"

class CardGrid;

/// Offers the default flag and the icons of the player's items and loose equipment.
class GuildFlagPicker : public GuildDialog {
public:
    GuildFlagPicker();

    void updateInfo();
    void onactivatedEnd() override;

protected:
    virtual void flagPicked(int flagId) = 0;

private:
    Node* makeFlag(int flagId, const std::string& picture);

    CardGrid* m_grid;
};

/// Changes the flag of the player's guild.
class GuildFlagLayer : public GuildFlagPicker {
protected:
    void flagPicked(int flagId) override;
};
