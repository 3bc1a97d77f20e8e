#pragma once

#include "Scene/Shared/Ladder/LadderLogLayer.h"

/// The arena's battle log, without an ornament, whose close button and table answer only once its pop-in has ended.
class CompaignLogLayer : public LadderLogLayer {
public:
    CompaignLogLayer();
};

using CompaignLogCell = LadderLogCell;
