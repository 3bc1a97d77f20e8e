#pragma once

#include "Scene/Guild/GuildAction.h"

class MenuItemScaleImage;

/// Asks whether to leave the guild, which for its leader means to disband it.
class GuildQuitLayer : public GuildDialog {
public:
    GuildQuitLayer();

    void activate(Object* sender = nullptr) override;
    void updateInfo();

private:
    void commitTouched();
    /// Closes with the close sound.
    void cancelTouched();
    void left(const Reply& reply, bool disbanded);

    Label* m_question;
    MenuItemScaleImage* m_commit;
};
