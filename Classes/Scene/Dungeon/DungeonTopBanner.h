#pragma once

#include "Prelude.h"

/// The resource bar of the dungeon screen: one for the list and the detail alike, drawn above both and above the
/// detail's dialogs.
class DungeonTopBanner : public Layer {
public:
    static constexpr int kTouchPriority = -140;

    DungeonTopBanner();
};
