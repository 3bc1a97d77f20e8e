#pragma once

#include "Widget/Dialog/DialogLayer.h"

class ScrollColumn;

/// The bonuses of all the player's mounts, summed for each occupation.
class MountsStatisticsLayer : public DialogLayer {
public:
    MountsStatisticsLayer();

    void activate(Object* sender = nullptr) override;
    void updateInfo();

private:
    ScrollColumn* m_page = nullptr;
};
