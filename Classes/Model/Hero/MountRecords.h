#pragma once

#include "Model/Record.h"

/// One attribute bonus of a mount, read from an element of the mount's list. A plain counted object rather than a
/// record: it is only read, never changed or logged.
class MountsEnhanceInfo : public Object {
public:
    static MountsEnhanceInfo* create(const JsonValue& object);
    /// Reads "type", "base" and "grow"; a missing member reads 0. Never fails.
    bool initWithJson(const JsonValue& object);

    int getType() const { return m_type; }  // an `AttributeType`
    int getBase() const { return m_base; }
    int getGrow() const { return m_grow; }  // for each effective level

private:
    int m_type = 0;
    int m_base = 0;
    int m_grow = 0;
};

using MountBonuses = std::map<int, Ref<MountsEnhanceInfo>>;
/// Of two bonuses of one attribute the later counts.
void readField(const RecordSource& source, const FieldDeclaration& field, MountBonuses& bonuses);

/// A mount of the player's character, whose bonuses go to the heroes of one occupation or to the castellan.
class MountsInfo : public Record<MountsInfo> {
    RECORD(MountsInfo);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(Text, Name, "name");
    VIRTUAL_FIELD(int, ModelIdM, "model_id_m");
    VIRTUAL_FIELD(int, ModelIdF, "model_id_f");
    VIRTUAL_FIELD(int, Icon, "icon");
    VIRTUAL_FIELD(int, MaterialId, "material_id");  // what a class-up consumes
    VIRTUAL_FIELD(int, Grade, "grade");             // also the id of its `MountsClassInfo`
    VIRTUAL_FIELD(int, LevelLimit, "level_limit");  // at class 0
    VIRTUAL_FIELD(int, ClassLimit, "class_limit");
    VIRTUAL_FIELD(int, LevelUpType, "level_up_type");                 // the type of its `MountsLevelInfo` rows
    VIRTUAL_FIELD(int, EnhanceType, "enhance_type");                  // an `Occupation`
    LIST_GETTER_FIELD(MountBonuses, EnhanceInfoMap, "enhance_info");  // by attribute

    // Read from the master database only.
    using Record::create;
    static MountsInfo* create() = delete;
    static MountsInfo* create(const JsonValue&) = delete;
    static MountsInfo* create(const MountsInfo&) = delete;

    void dump() const override {}
};

/// The class-ups of the mounts whose grade is its id.
class MountsClassInfo : public Record<MountsClassInfo> {
    RECORD(MountsClassInfo);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, Need1, "need_1");
    VIRTUAL_FIELD(int, Need2, "need_2");
    VIRTUAL_FIELD(int, Need3, "need_3");
    VIRTUAL_FIELD(int, Need4, "need_4");
    VIRTUAL_FIELD(int, Need5, "need_5");
    VIRTUAL_FIELD(int, Need6, "need_6");
    VIRTUAL_FIELD(int, Need7, "need_7");
    VIRTUAL_FIELD(int, Need8, "need_8");
    VIRTUAL_FIELD(int, Need9, "need_9");
    VIRTUAL_FIELD(int, Need10, "need_10");
    VIRTUAL_FIELD(int, Coin, "coin");
    BARE_FIELD(int, LevelLimitAdd, "level_limit_add");  // levels allowed for each class
    BARE_FIELD(int, LevelEnhance, "level_enhance");     // effective levels for each class

    int getLevelLimitAdd() const { return m_LevelLimitAdd; }
    int getLevelEnhance() const { return m_LevelEnhance; }

    /// The material that reaches a class from 1 to 10; any other number gives 0.
    int getNeed(int mountClass) const;

    // Read from the master database only.
    using Record::create;
    static MountsClassInfo* create() = delete;
    static MountsClassInfo* create(const JsonValue&) = delete;
    static MountsClassInfo* create(const MountsClassInfo&) = delete;

    void dump() const override {}
};

/// The price of reaching a mount level.
class MountsLevelInfo : public Record<MountsLevelInfo> {
    RECORD(MountsLevelInfo);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, Type, "type");
    VIRTUAL_FIELD(int, Level, "level");
    VIRTUAL_FIELD(int, ItemId, "item_id");
    VIRTUAL_FIELD(int, ItemCount, "item_count");
    VIRTUAL_FIELD(int, Coin, "coin");

    // Read from the master database only.
    using Record::create;
    static MountsLevelInfo* create() = delete;
    static MountsLevelInfo* create(const JsonValue&) = delete;
    static MountsLevelInfo* create(const MountsLevelInfo&) = delete;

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
    GETTER_FIELD(int, Level, "level");
    GETTER_FIELD(int, Mclass, "mclass");

    // Read from replies only.
    using Record::create;
    WITHOUT_EMPTY_FACTORY(PlayerMounts);
    WITHOUT_ROW_FACTORY(PlayerMounts);

    void dump() const override {}
};
