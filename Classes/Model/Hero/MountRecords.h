#pragma once

#include "Model/Record.h"

/// One attribute bonus of a mount.
class MountsEnhanceInfo : public Record<MountsEnhanceInfo> {
    RECORD(MountsEnhanceInfo);
    FIELD(int, Type, "type");  // an `AttributeType`
    FIELD(int, Base, "base");
    FIELD(int, Grow, "grow");  // for each effective level
};

using MountBonuses = std::map<int, Ref<MountsEnhanceInfo>>;
/// Of two bonuses of one attribute the later counts.
void readField(const RecordSource& source, const FieldDeclaration& field, MountBonuses& bonuses);

/// A mount of the player's character, whose bonuses go to the heroes of one occupation or to the castellan.
class MountsInfo : public Record<MountsInfo> {
    RECORD(MountsInfo);
    FIELD(int, Id, "id");
    FIELD(std::string, Name, "name");
    FIELD(int, ModelIdM, "model_id_m");
    FIELD(int, ModelIdF, "model_id_f");
    FIELD(int, Icon, "icon");
    FIELD(int, MaterialId, "material_id");  // what a class-up consumes
    FIELD(int, Grade, "grade");             // also the id of its `MountsClassInfo`
    FIELD(int, LevelLimit, "level_limit");  // at class 0
    FIELD(int, ClassLimit, "class_limit");
    FIELD(int, LevelUpType, "level_up_type");             // the type of its `MountsLevelInfo` rows
    FIELD(int, EnhanceType, "enhance_type");              // an `Occupation`
    FIELD(MountBonuses, EnhanceInfoMap, "enhance_info");  // by attribute

    void dump() const override {}
};

/// The class-ups of the mounts whose grade is its id.
class MountsClassInfo : public Record<MountsClassInfo> {
    RECORD(MountsClassInfo);
    FIELD(int, Id, "id");
    FIELD(int, Need1, "need_1");
    FIELD(int, Need2, "need_2");
    FIELD(int, Need3, "need_3");
    FIELD(int, Need4, "need_4");
    FIELD(int, Need5, "need_5");
    FIELD(int, Need6, "need_6");
    FIELD(int, Need7, "need_7");
    FIELD(int, Need8, "need_8");
    FIELD(int, Need9, "need_9");
    FIELD(int, Need10, "need_10");
    FIELD(int, Coin, "coin");
    FIELD(int, LevelLimitAdd, "level_limit_add");  // levels allowed for each class
    FIELD(int, LevelEnhance, "level_enhance");     // effective levels for each class

    /// The material that reaches a class from 1 to 10; any other number gives 0.
    int getNeed(int mountClass) const;

    void dump() const override {}
};

/// The price of reaching a mount level.
class MountsLevelInfo : public Record<MountsLevelInfo> {
    RECORD(MountsLevelInfo);
    FIELD(int, Id, "id");
    FIELD(int, Type, "type");
    FIELD(int, Level, "level");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, Coin, "coin");

    void dump() const override {}
};

/// A mount that the player owns.
class PlayerMounts : public Record<PlayerMounts> {
    RECORD(PlayerMounts);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, MountsId, "mounts_id");
    VIRTUAL_TIME_FIELD(UpdateTime, "update_time");
    VIRTUAL_TIME_FIELD(CreateTime, "create_time");
    FIELD(int, Level, "level");
    FIELD(int, Mclass, "mclass");

    void dump() const override {}
};
