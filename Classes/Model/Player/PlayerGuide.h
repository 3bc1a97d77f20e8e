#pragma once

#include "Model/Record.h"

/// The sub-step that the player has reached in each tutorial; 0 while it has not begun.
class PlayerGuide : public Record<PlayerGuide> {
    RECORD(PlayerGuide);
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Guide1Id, "guide_1_id");
    FIELD(int, Guide2Id, "guide_2_id");
    FIELD(int, Guide3Id, "guide_3_id");
    FIELD(int, Guide4Id, "guide_4_id");
    FIELD(int, Guide5Id, "guide_5_id");
    FIELD(int, Guide6Id, "guide_6_id");
    FIELD(int, Guide7Id, "guide_7_id");
    FIELD(int, Guide8Id, "guide_8_id");
    FIELD(int, Guide9Id, "guide_9_id");
    FIELD(int, Guide10Id, "guide_10_id");
    FIELD(int, Guide11Id, "guide_11_id");
    FIELD(int, Guide12Id, "guide_12_id");
    FIELD(int, Guide13Id, "guide_13_id");

    /// By the number of the guide, 1 to 13; any other number reads 0 and sets nothing.
    int getGuideId(int guide) const;
    void setGuideId(int guide, int subStep);

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerGuide);

private:
    static int PlayerGuide::*memberOf(int guide);
};
