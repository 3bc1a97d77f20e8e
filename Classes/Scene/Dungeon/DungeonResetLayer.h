#pragma once

#include "Widget/Dialog/DialogLayer.h"

/// Asks whether to reset a cleared dungeon, and shows the resets that the VIP level has left and their energy cost.
class DungeonResetLayer : public DialogLayer {
public:
    /// Make the callback with `weakCall`.
    explicit DungeonResetLayer(std::function<void()> onCommit = {});

    /// What the commit button calls; make it with `weakCall`.
    void setTarget(std::function<void()> onCommit) { m_onCommit = std::move(onCommit); }
    void updateInfo(int dungeonId);

private:
    void showResetsLeft(int vipLevel, int used, int limit);
    void showNextVip(int limit);
    void commitTouched();

    std::function<void()> m_onCommit;
    /// Holds the lines that `updateInfo` writes.
    Node* m_lines;
};
