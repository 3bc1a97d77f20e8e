/*
 * Declares the dialog that keeps one text box for each post and sends their contents as the new
 * names.
 */
#pragma once

#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/GuildAction.h"

/// Renames the guild's four posts.
class GuildPostNameLayer : public GuildDialog {
public:
    GuildPostNameLayer();

    void activate(Object* sender = nullptr) override;

private:
    TextField* addBox(int post, float y);
    void editTouched();

    /// By post.
    std::array<TextField*, kGuildLeaderPost + 1> m_boxes{};
};
