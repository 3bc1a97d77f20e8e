#pragma once

#include "Model/Record.h"

/// A tip of the loading screen, for a range of player levels that includes both ends.
class TipsInfo : public Record<TipsInfo> {
    RECORD(TipsInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Description, "description");
    FIELD(int, LowLevel, "low_level");
    FIELD(int, MaxLevel, "max_level");

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(TipsInfo);
};

/// A help tip, found by its type, its extra key and the player's gender.
class MstTipsInfo : public Record<MstTipsInfo> {
    RECORD(MstTipsInfo);
    FIELD(int, Id, "id");
    FIELD(int, Type, "type");
    FIELD(Text, Name, "name");
    FIELD(Text, Description, "description");
    FIELD(int, Extra, "extra");
    FIELD(int, Gender, "gender");
    FIELD(Text, Resource, "resource");  // a sprite frame
};

/// The state of one hint, as the server keeps it.
class PlayerTipsInfo : public Record<PlayerTipsInfo> {
    RECORD(PlayerTipsInfo);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, TipId, "tip_id");
    FIELD(int, Status, "status");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerTipsInfo);
};
