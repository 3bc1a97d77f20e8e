#pragma once

#include "Prelude.h"

/// The end of the scripted dungeon battle: its reward, and a look at the dungeons to come.
class GuideBattleResultLayer : public Layer {
public:
    GuideBattleResultLayer();

    /// Call it once.
    void updateInfo(bool won);

    bool onTouchBegan(Touch&) override { return true; }

private:
    void addDungeonPreview();
    void commitTouched();

    Node* m_panel;
};
