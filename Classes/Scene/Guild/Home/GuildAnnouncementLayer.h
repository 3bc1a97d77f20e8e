#pragma once

#include "Scene/Guild/GuildAction.h"

class KrLabelTTF;

/// Edits the guild's announcement. A wrapping label shows the text, except while the edit box has it.
class GuildAnnouncementLayer : public GuildDialog {
public:
    GuildAnnouncementLayer();

    void activate(Object* sender = nullptr) override;

private:
    void editingBegan();
    void editingEnded();
    void editTouched();

    KrLabelTTF* m_text;
    TextField* m_box;
};
