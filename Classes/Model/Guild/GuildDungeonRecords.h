#pragma once

#include "Model/Record.h"

/// A chapter of the guild dungeon.
class GuildTopDungeon : public Record<GuildTopDungeon> {
    RECORD(GuildTopDungeon);
    FIELD(int, Id, "id");
    FIELD(Text, Title, "title");
    FIELD(int, OpenLevel, "open_level");      // of the guild
    FIELD(int, BattleLevel, "battle_level");  // of the player
    FIELD(int, MapUiId, "map_ui_id");
};

/// The battle against one guild boss.
class GuildDungeon : public Record<GuildDungeon> {
    RECORD(GuildDungeon);
    FIELD(int, Id, "id");
    FIELD(Text, Title, "title");
    FIELD(int, TopDungeonId, "top_dungeon_id");
    FIELD(int, SortOrder, "sort_order");
    FIELD(int, MapUiId, "map_ui_id");
    FIELD(Text, MapThumbnailName, "map_thumbnail_name");
    FIELD(Text, MapName, "map_name");
    // Where the heroes start.
    FIELD(int, InitPositionX, "init_position_x");
    FIELD(int, InitPositionY, "init_position_y");
    FIELD(std::vector<int>, DropEquipment, "drop_equipment");
    FIELD(std::vector<int>, DropItem, "drop_item");
    FIELD(Text, Description, "description");
    FIELD(Text, BackgroundMusic, "background_music");
    // The boss and where it stands.
    FIELD(int, BossId, "boss_id");
    FIELD(int, RefreshPositionX, "refresh_position_x");
    FIELD(int, RefreshPositionY, "refresh_position_y");
};

/// A guild boss.
class GuildBossInfo : public Record<GuildBossInfo> {
    RECORD(GuildBossInfo);
    FIELD(int, Id, "id");
    FIELD(int, MonsterId, "monster_id");
    FIELD(Text, DropPool, "drop_pool");
    FIELD(Text, DropPool1, "drop_pool_1");
    FIELD(Text, DropPool2, "drop_pool_2");
    FIELD(Text, DropPool3, "drop_pool_3");
    FIELD(Text, DropPool4, "drop_pool_4");
    FIELD(Text, DropPool5, "drop_pool_5");
    FIELD(Text, DropPool6, "drop_pool_6");
    FIELD(Text, DropPool7, "drop_pool_7");
    FIELD(Text, DropPool8, "drop_pool_8");
    FIELD(Text, DropPool9, "drop_pool_9");
    FIELD(Text, DropPool10, "drop_pool_10");
};

/// The two chapters that are open now and the two chosen for the next period; 0 for none.
class GuildDungeonSetting : public Record<GuildDungeonSetting> {
    RECORD(GuildDungeonSetting);
    FIELD(int, GuildId, "guild_id");
    FIELD(int, DungeonIdCur1, "dungeon_id_cur_1");
    FIELD(int, DungeonIdCur2, "dungeon_id_cur_2");
    FIELD(int, DungeonIdNext1, "dungeon_id_next_1");
    FIELD(int, DungeonIdNext2, "dungeon_id_next_2");
};

/// The health that the guild has left a boss with.
class PlayerGuildDungeonInfo : public Record<PlayerGuildDungeonInfo> {
    RECORD(PlayerGuildDungeonInfo);
    FIELD(int, Id, "id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, TopDungeonId, "top_dungeon_id");
    FIELD(int, BossId, "boss_id");
    FIELD(int, Blood, "blood");
};

/// The damage that one member has dealt to one boss.
class PlayerGuildDungeonRecord : public Record<PlayerGuildDungeonRecord> {
    RECORD(PlayerGuildDungeonRecord);
    FIELD(int, Id, "id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, BossId, "boss_id");
    FIELD(int, Hurt, "hurt");
};

/// The price in DKP of something that a boss drops.
class GuildDkp : public Record<GuildDkp> {
    RECORD(GuildDkp);
    FIELD(int, Id, "id");
    FIELD(int, ItemType, "item_type");
    FIELD(int, ItemId, "item_id");
    FIELD(Text, DkpName, "dkp_name");
    FIELD(int, DkpType, "dkp_type");
    FIELD(int, BaseDkp, "base_dkp");  // the least first bid
    FIELD(int, AddDkp, "add_dkp");    // the least raise
};

/// The master row of such a price.
class MstGuildDkp : public Record<MstGuildDkp, GuildDkp> {
    RECORD(MstGuildDkp);
    FIELD(Text, DkpPosition, "dkp_position");

    static constexpr std::array kFieldOrder = {"Id",          "ItemType", "ItemId",  "DkpName",
                                               "DkpPosition", "DkpType",  "BaseDkp", "AddDkp"};
};

/// A member's DKP in one chapter.
class GuildPlayerDkp : public Record<GuildPlayerDkp> {
    RECORD(GuildPlayerDkp);
    FIELD(int, Id, "id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, TopDungeonId, "top_dungeon_id");
    FIELD(int, DkpType, "dkp_type");
    FIELD(int, DkpNum, "dkp_num");
};

/// A boss drop under auction. It is on the device's clock as soon as it has been read.
class GuildAuction : public Record<GuildAuction> {
    RECORD(GuildAuction);
    FIELD(int, Id, "id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, BossId, "boss_id");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemType, "item_type");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, PlayerId, "player_id");                     // the highest bidder
    FIELD(int, DkpCount, "dkp_count");                     // the highest bid
    GETTER_FIELD(int, Status, "status", .logged = false);  // 0 while it is open
    TIME_FIELD(CreateTime, "create_time", .shifted = true);

    /// Both readers have called it already.
    void adjustTime() { shiftServerTimes(); }

protected:
    void finishReading(const RecordSource& source);
};
