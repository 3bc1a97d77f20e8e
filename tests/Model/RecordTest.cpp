// The record mechanism, and the records that read or compute more than their plain fields.

#include "Model/Activity/ActivityRecords.h"
#include "Model/Records.h"
#include "Util/DbRow.h"
#include "messages_types.h"

#include <gmock/gmock.h>

/// A record read both from rows and from replies, as many are.
class Drops : public Record<Drops> {
    RECORD(Drops);
    FIELD(int, Id, "id");
    FIELD(Text, Title, "title");
    FIELD(int, OpenLevel, "open_level");
    // Both lists travel as JSON text inside a text column or reply field, so they can fail in two
    // ways: text that doesn't parse, such as "[1,", and text that parses to something other than a
    // list, such as "5". Both give an empty list.
    FIELD(std::vector<int>, DropEquipment, "drop_equipment");
    FIELD(std::vector<int>, DropItem, "drop_item");
};

using namespace testing;

namespace {

// The general template is declared without a body, so using it with anything but a pointer to a
// member fails to compile.
template <class>
struct MemberOf;
// Matches pointers to data members and to member functions alike, since Result may itself be a
// function type, const included. For an inherited getter, Owner is the class that declares it, not
// the one it was named through.
template <class Result, class Owner>
struct MemberOf<Result Owner::*> {
    using Class = Owner;
};

// T has to be named by the caller because nothing in the arguments reveals it. As the parameter is
// a plain DbRow, a test can pass a braced list of column and value pairs, and {} stands for a row
// with no columns.
template <class T>
T* fromRow(const DbRow& row) {
    return T::create(row);
}

// The text may hold any JSON, not just an object. Tests pass "[1]" on purpose to see what a record
// makes of a reply without keys.
template <class T>
T* fromJson(std::string_view text) {
    return T::create(JsonValue::parse(text));
}

// These concepts turn the presence of an overload or setter into a compile-time yes or no. A call
// that doesn't resolve makes the concept false instead of stopping the build, so the absence of a
// factory can be asserted as well as its presence.
template <class T>
concept Copied = requires(const T& original) {
    T::create(original);
};
template <class T>
concept ReadFromRows = requires(const DbRow& row) {
    T::create(row);
};
template <class T>
concept ReadFromReplies = requires(const JsonValue& object) {
    T::create(object);
};
template <class T>
concept MadeEmpty = requires {
    T::create();
};
// Takes a non-const reference because setters change the record; with a const one the answer would
// be false even for records that have the setter.
template <class T>
concept SetsItsLevel = requires(T& record) {
    record.setLevel(0);
};
/// The type that a getter hands out: a value for a copy.
template <auto getter>
using Handed = std::invoke_result_t<decltype(getter), const typename MemberOf<decltype(getter)>::Class&>;
template <class T>
concept SetsItsLoginTime = requires(T& record) {
    record.setLoginTime(0);
};
template <class T>
concept SetsItsServer = requires(T& record) {
    record.setServerId(0);
};
template <class T>
concept SetsItsStatus = requires(T& record) {
    record.setStatus(0);
};
template <class T>
concept NamesItsFirstGoods = requires(const T& shop) {
    shop.getShopItemId1();
};

// Collects what a record logs while it dumps itself. The sink is one shared hook, so whatever else
// is logged during the call lands in the result too.
std::vector<std::string> dumpOf(const BaseModel* record) {
    std::vector<std::string> lines;
    // The line arrives as a view, so it is copied into a string of its own before the logger can
    // reuse the memory behind it.
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    record->dump();
    // The sink holds a reference to the local vector. It must be taken out before the function
    // returns, or the next logged line would be written into a vector that no longer exists.
    setLogSink({});
    return lines;
}

}  // namespace

TEST(Record, WhatIsMissingOrOfTheWrongKindReadsAsNothing) {
    // A row converts nothing between kinds: the text "7" is no number for the id, and the number 7
    // is no text for the title. The open_level column is left out to cover the missing case.
    const auto* row = fromRow<Drops>({{"id", "7"}, {"title", 7}, {"drop_item", "[1,"}, {"drop_equipment", "5"}});
    // Here open_level is a number, but 3000000000 is above the int limit of 2147483647, so a plain
    // int field gives 0 instead of a capped or wrapped value. The title is an object and
    // drop_equipment is absent.
    const auto* object = fromJson<Drops>(R"({"id":"7","title":{},"drop_item":"oops","open_level":3000000000})");
    // An array has no keys to look up, so each field is treated as missing, and a record is still
    // made rather than a null pointer returned.
    const auto* noObject = fromJson<Drops>("[1]");
    for (const Drops* dungeon : {row, object, noObject}) {
        EXPECT_EQ(dungeon->getId(), 0);
        EXPECT_EQ(dungeon->getOpenLevel(), 0);
        EXPECT_EQ(dungeon->getTitle(), "");
        EXPECT_THAT(dungeon->getDropItem(), IsEmpty());
        EXPECT_THAT(dungeon->getDropEquipment(), IsEmpty());
    }
}

// Everything here is settled while compiling. Adding or removing a factory, a copy or a setter on
// one of these records breaks the build of this file, and the assertion has to be changed along
// with the record.
TEST(Record, OnlyTheRecordsThatAskForThemHaveACopyAndEachFactory) {
    static_assert(Copied<MonsterInfo> && Copied<BuildingInfo> && Copied<BuildingModelInfo> && Copied<SkillInfo>);
    static_assert(!Copied<PlayerHero> && !Copied<DungeonInfo> && !Copied<ModelInfo> && !Copied<PlayerInfo>);
    static_assert(!ReadFromRows<PlayerGuildLeagueInfo> && !ReadFromRows<GuildInfo> && !ReadFromRows<RewardModel> &&
                  ReadFromRows<PlayerGuildCompaign>);
    static_assert(!SetsItsStatus<GuildAuction> && SetsItsStatus<GuildRequire>);
    static_assert(!NamesItsFirstGoods<PlayerExpeditionShop> && NamesItsFirstGoods<PlayerCompaignShop> &&
                  NamesItsFirstGoods<PlayerMarket> && NamesItsFirstGoods<PlayerGuildCompaignShop>);
    // PlayerInfo does have a login time, which other tests read through its getter. What is ruled
    // out is changing it from outside after the reply has been read.
    static_assert(!SetsItsLoginTime<PlayerInfo> && !SetsItsServer<UserServer> && SetsItsServer<PlayerInfo>);

    // This model can't be created by itself in any of the ways checked. It appears as the base
    // part of units such as MonsterInfo, whose dump starts with its block.
    static_assert(!MadeEmpty<BattleNumericalModel> && !ReadFromRows<BattleNumericalModel> &&
                  !ReadFromReplies<BattleNumericalModel> && !std::is_default_constructible_v<BattleNumericalModel>);
    static_assert(!MadeEmpty<DropMapInfo> && !ReadFromReplies<DropMapInfo> && ReadFromRows<DropMapInfo>);
    static_assert(!MadeEmpty<PlayerMounts> && !ReadFromRows<PlayerMounts> && ReadFromReplies<PlayerMounts>);
    static_assert(!SetsItsLevel<PlayerMounts> && SetsItsLevel<MountsLevelInfo>);
    // Arrangements, defenders, logs and status have no row factory, while fortresses and rewards
    // have no reply factory. The shop list is the one checked here that must keep both.
    static_assert(!ReadFromRows<GuildLeagueArrange> && !ReadFromRows<GuildLeagueDefender> &&
                  !ReadFromRows<GuildLeagueLog> && !ReadFromRows<GuildLeagueStatus> &&
                  !ReadFromReplies<GuildLeagueFortress> && !ReadFromReplies<GuildLeagueReward> &&
                  ReadFromRows<GuildLeagueShopList> && ReadFromReplies<GuildLeagueShopList>);
    static_assert(!ReadFromRows<PlayerInfo> && !ReadFromRows<PlayerRecord> && !ReadFromRows<PlayerGuide> &&
                  !ReadFromRows<PlayerMission> && !ReadFromReplies<TopMissionInfo> && !ReadFromReplies<SignUpInfo> &&
                  !ReadFromRows<SevenDayRecord> && !ReadFromReplies<VipInfo> && !ReadFromRows<ServerInfo> &&
                  !ReadFromReplies<TipsInfo> && !ReadFromRows<PlayerMessage>);
    static_assert(!MadeEmpty<SkillEffectInfo> && !MadeEmpty<SubEffect> && ReadFromRows<SkillEffectInfo>);
    // The reward lines and plan levels of the events are only made empty, the ranking bands only from replies.
    static_assert(MadeEmpty<ActivityBaseReward> && !ReadFromRows<ActivityBaseReward> &&
                  !ReadFromReplies<ActivityBaseReward> && MadeEmpty<ActivityBasePlan> &&
                  !ReadFromRows<ActivityBasePlan> && !ReadFromReplies<ActivityBasePlan> && MadeEmpty<ActivityPlan> &&
                  !ReadFromRows<ActivityPlan> && !ReadFromReplies<ActivityPlan> && !MadeEmpty<ActivityRankCell> &&
                  !ReadFromRows<ActivityRankCell> && ReadFromReplies<ActivityRankCell>);
    // The mission, dungeon and expedition tables come from master rows only, their player records from replies only.
    static_assert(
        !ReadFromReplies<MissionInfo> && !ReadFromReplies<MissionMonsterInfo> && !ReadFromReplies<MissionChestInfo> &&
        !ReadFromReplies<DungeonInfo> && !ReadFromReplies<DungeonMonsterInfo> && !ReadFromReplies<ExpeditionMap> &&
        !ReadFromReplies<ExpenditionShopList> && ReadFromRows<DungeonMonsterInfo> && ReadFromRows<ExpenditionShopList>);
    static_assert(!ReadFromRows<PlayerDungeon> && !ReadFromRows<PlayerDungeonChest> &&
                  !ReadFromRows<PlayerExpedition> && !ReadFromRows<PlayerExpeditionHero> &&
                  !ReadFromRows<PlayerExpeditionInfo> && !ReadFromRows<PlayerExpeditionShop> &&
                  ReadFromReplies<PlayerDungeonChest> && ReadFromReplies<PlayerExpeditionShop>);

    // The getters are checked for the exact return type, so changing one to return a const
    // reference fails here. A copy lets a caller keep or alter the result without touching the
    // record, and it stays valid when the record changes.
    static_assert(std::is_same_v<Handed<&DropMapInfo::getMissionMap>, std::vector<int>> &&
                  std::is_same_v<Handed<&PlayerExploration::getFormation>, std::vector<int>> &&
                  std::is_same_v<Handed<&PlayerTeamCompaign::getFormation2>, std::vector<int>> &&
                  std::is_same_v<Handed<&RecruitInfo::getStarInfo>, std::vector<int>> &&
                  std::is_same_v<Handed<&PlayerHero::getDestinyIds>, std::vector<int>> &&
                  std::is_same_v<Handed<&PlayerManorBuild::getGoldMiner>, std::vector<int>> &&
                  std::is_same_v<Handed<&EquipmentInfo::getOccupationContent>, std::set<int>> &&
                  std::is_same_v<Handed<&MountsInfo::getEnhanceInfoMap>, MountBonuses>);
}

namespace {

// Each compiles only where the operation is virtual.
struct RankedStatus : GuildLeagueStatus {
    // The override keyword demands a virtual function with the same signature in the base, const
    // included. These types need no object or call: compiling them is the check.
    int getLocalRank() const override { return 1; }
};
struct ScoredPiece : EquipmentInfo {
    int getAttributePoint(int) const override { return 1; }
};
struct FixedDropMap : DropMapInfo {
    std::vector<int> getMissionMap() const override { return {}; }
};

}  // namespace

TEST(Record, ATextIsNoneOnlyUntilSomethingFillsItOrWhereARowLacksItsColumn) {
    // A null text and an empty text both compare equal to "", so isNull is the way to tell them
    // apart. A row without the column leaves the field untouched and therefore null.
    EXPECT_TRUE(fromRow<BuildingInfo>({{"id", 3}})->getName().isNull());
    EXPECT_TRUE(BuildingInfo::create()->getName().isNull());
    EXPECT_FALSE(fromRow<BuildingInfo>({{"name", ""}})->getName().isNull());
    // A column of the wrong kind still counts as present: the number 7 is read as an empty text,
    // but the field has been filled and is no longer null.
    EXPECT_FALSE(fromRow<BuildingInfo>({{"name", 7}})->getName().isNull());
    // Replies differ from rows here. An absent key, an explicit null and a reply that isn't an
    // object all fill the name with an empty text, so it isn't null.
    for (const char* object : {"{}", R"({"name":null})", "[1]"}) {
        const Text& name = fromJson<BuildingInfo>(object)->getName();
        EXPECT_FALSE(name.isNull()) << object;
        EXPECT_EQ(name, "") << object;
    }

    BuildingInfo* keep = fromRow<BuildingInfo>({{"name", "Keep"}});
    const MonsterInfo* copy = MonsterInfo::create(*fromRow<MonsterInfo>({}));
    EXPECT_TRUE(copy->getName().isNull());
    // Null survives both steps: the copy factory carries it over from the source record, and the
    // setter accepts it, replacing "Keep" with null. The dump then prints nothing after the colon.
    keep->setName(copy->getName());
    EXPECT_TRUE(keep->getName().isNull());
    EXPECT_THAT(dumpOf(keep), Contains("m_pName : "));
    keep->setName("Tower");
    EXPECT_FALSE(keep->getName().isNull());
}

TEST(Record, MoneyIsCappedAndTimesKeepTheirLowBits) {
    // Each value exercises another conversion. Diamonds above the int limit are held at
    // 2147483647, while the login time, 2^32 + 100, keeps its low 32 bits and becomes 100. The
    // fraction of 12.9 is cut off, and true counts as 1.
    const auto* player = fromJson<PlayerInfo>(R"({"diamond":3000000000,"coin":2147483646,"login_time":4294967396,
                                                  "energy":12.9,"gender":true})");
    EXPECT_EQ(player->getDiamond(), 2147483647);
    EXPECT_EQ(player->getCoin(), 2147483646);
    EXPECT_EQ(player->getLoginTime(), 100);
    EXPECT_EQ(player->getEnergy(), 12);
    EXPECT_EQ(player->getGender(), 1);
    // Reading a reply overwrites the starting value even when the reply doesn't mention the field:
    // an empty record starts with 1, but one read from this reply has 0. Code that relies on the
    // default must not assume it outlives a reply.
    EXPECT_EQ(player->getPushShop(), 0);
    EXPECT_EQ(PlayerInfo::create()->getPushShop(), 1);
}

TEST(Record, ServerTimesKeepTheLowBitsOfWhatIsSent) {
    struct Case {
        std::int64_t sent;
        int kept;
    };
    const Case cases[] = {
        {2130000000, 2130000000},   // July 2037
        {2147483647, 2147483647},   // the last second an int holds
        {2147483648, -2147483648},  // the low bits of the next one
        {4294967396, 100},          // 2^32 + 100
        {-40000000, -40000000},     // before 1970
        {-2147483648, -2147483648},
    };
    for (const auto& [sent, kept] : cases) {
        const auto json = [sent](const char* key) {
            // Doubled braces are how the format string writes literal ones. With the key
            // login_time and the value 100 the result is {"login_time":100}, an object with that
            // one field.
            return JsonValue::parse(fmt::format(R"({{"{}":{}}})", key, sent));
        };
        EXPECT_EQ(PlayerInfo::create(json("login_time"))->getLoginTime(), kept) << sent;
        EXPECT_EQ(GuildRequire::create(json("create_time"))->getCreateTime(), kept) << sent;
        EXPECT_EQ(PlayerMounts::create(json("update_time"))->getUpdateTime(), kept) << sent;
        // The key and the accessor differ for this record: the reply names it update_date, while
        // the getter is getUpdateTime.
        EXPECT_EQ(PlayerMission::create(json("update_date"))->getUpdateTime(), kept) << sent;
        EXPECT_EQ(PlayerDungeon::create(json("start_time"))->getStartTime(), kept) << sent;
        EXPECT_EQ(GuildLeagueStatus::create(json("update_time"))->getUpdateTime(), kept) << sent;
        EXPECT_EQ(PlayerRecord::create(json("sweep_cd_time"))->getSweepCdTime(), kept) << sent;
        EXPECT_EQ(PlayerGuildCompaign::create(json("compaign_time"))->getCompaignTime(), kept) << sent;
        EXPECT_EQ(PlayerTeamCompaignLog::create(json("create_time"))->getCreateTime(), kept) << sent;
        // The team campaign's own record and the dungeon chests read their times as plain numbers.
        const int plain = sent == static_cast<int>(sent) ? kept : 0;
        // A plain number that doesn't fit an int reads as 0 instead of wrapping. So 2147483648
        // gives 0 here and -2147483648 in the records above, while -40000000 fits and is kept by
        // both.
        EXPECT_EQ(PlayerDungeonChest::create(json("update_time"))->getUpdateTime(), plain) << sent;
        EXPECT_EQ(PlayerTeamCompaign::create(json("compaign_time"))->getCompaignTime(), plain) << sent;
        EXPECT_EQ(PlayerTeamCompaign::create(json("update_time"))->getUpdateTime(), plain) << sent;
    }
}

TEST(Record, DumpLogsOneBlockForEachClass) {
    // Fields that the row didn't set are logged with their zero values, so a block has the same
    // lines whatever was read.
    EXPECT_THAT(dumpOf(fromRow<BuildingInfo>({{"id", 3}, {"name", "Keep"}, {"health_point", 900}})),
                ElementsAre("===========BuildingInfo dump begin===========", "m_iId : 3", "m_pName : Keep",
                            "m_iModelId : 0", "m_iHealthPoint : 900", "m_iDefencePoint : 0",
                            "===========BuildingInfo dump end==========="));

    const auto monster =
        dumpOf(fromRow<MonsterInfo>({{"level", 4}, {"attack_point_min", 2}, {"attack_distance_type", 1}}));
    // A derived record logs its base's block first and its own last, each with its own begin and
    // end line.
    EXPECT_EQ(monster.front(), "===========BattleNumericalModel dump begin===========");
    EXPECT_EQ(monster.back(), "===========MonsterInfo dump end===========");
    // The labels are compared letter by letter, uneven spacing included: the real minimum has no
    // space before its colon, and an empty list ends right after it. The 2.000000 also shows that
    // the real layer was filled from attack_point_min.
    EXPECT_THAT(monster, IsSupersetOf({"m_ilevel : 4", "m_fRealAttackPointMin: 2.000000",
                                       "m_pSkillContent :", "m_eAttackDistanceType : 1"}));
    // Warning distances and the boss flag are left out of the monster's dump, so the log can't be
    // used to check either of them.
    EXPECT_THAT(monster, Each(Not(AnyOf(HasSubstr("Warning"), HasSubstr("IsBoss")))));

    const auto* placement = fromRow<DungeonMonsterInfo>({{"is_boss", 2}});
    // The stored number and the answer differ: 2 is kept as it came and logged as 2, yet the
    // getter doesn't take it for a boss.
    EXPECT_FALSE(placement->getIsBoss());
    EXPECT_THAT(dumpOf(placement), Contains("m_iIsBoss : 2"));
}

TEST(Record, DumpFollowsTheOrderOfTheFieldsEvenWhereTheyShareABase) {
    // Keeps the field lines, dropping the begin and end lines, and cuts each at its first space.
    // That leaves the bare name for labels written as "m_iId : 0"; a label with its colon attached
    // would keep the colon.
    const auto namesIn = [](const BaseModel* record) {
        std::vector<std::string> names;
        for (const std::string& line : dumpOf(record))
            if (line.starts_with("m_")) names.push_back(line.substr(0, line.find(' ')));
        return names;
    };
    // An empty row is enough, since fields are logged whether or not anything filled them.
    const DbRow none;
    EXPECT_THAT(namesIn(MstGuildDkp::create(none)),
                ElementsAre("m_iId", "m_iItemType", "m_iItemId", "m_pDkpName", "m_pDkpPosition", "m_iDkpType",
                            "m_iBaseDkp", "m_iAddDkp"));
    EXPECT_THAT(namesIn(PlayerCompaign::create(none)),
                ElementsAre("m_iId", "m_iPlayerId", "m_iMedal", "m_iWinTimes", "m_iBattleTimes", "m_iCompaignTimes",
                            "m_iCompaignTime", "m_iResetTimes", "m_iUpdateTime"));
    // The three campaign records share most names but not all: the score stands between medal and
    // win times here and in the team record, is absent from the player record, and the team record
    // has no reset times.
    EXPECT_THAT(namesIn(PlayerGuildCompaign::create(none)),
                ElementsAre("m_iId", "m_iPlayerId", "m_iMedal", "m_iScore", "m_iWinTimes", "m_iBattleTimes",
                            "m_iCompaignTimes", "m_iCompaignTime", "m_iResetTimes", "m_iUpdateTime"));
    EXPECT_THAT(namesIn(PlayerTeamCompaign::create(none)),
                ElementsAre("m_iId", "m_iPlayerId", "m_iMedal", "m_iScore", "m_iWinTimes", "m_iBattleTimes",
                            "m_iCompaignTimes", "m_iCompaignTime", "m_iUpdateTime"));
    EXPECT_THAT(namesIn(TeamCompaignJudge::create(none)),
                ElementsAre("m_iId", "m_pJudge", "m_pScore", "m_iItemType1", "m_iItemId1", "m_iItemCount1",
                            "m_iItemType2", "m_iItemId2", "m_iItemCount2"));
    // The item fields stand between the record's own fields, with the description after them.
    // Logging a shared part as one piece before or after the rest would break this order.
    EXPECT_THAT(namesIn(ExplorationInfo::create(none)),
                ElementsAre("m_iId", "m_pName", "m_iDegree", "m_iTaskTime", "m_iRate", "m_iRequirePower",
                            "m_iItemType1", "m_iItemId1", "m_iItemCount1", "m_iItemType2", "m_iItemId2",
                            "m_iItemCount2", "m_pDescription"));
    const std::vector<std::string> task = namesIn(MainTaskInfo::create(none));
    EXPECT_THAT(std::vector(task.begin(), task.begin() + 5),
                ElementsAre("m_iId", "m_iTaskType", "m_iStep", "m_iLevel", "m_iItemId1"));
    EXPECT_EQ(task.back(), "m_iExp");
    const std::vector<std::string> hero = namesIn(PlayerHero::create(none));
    const auto star = std::ranges::find(hero, "m_iStar");
    // Stops the test if the name isn't found, because the next line steps forward from this
    // position and must not start at the end.
    ASSERT_NE(star, hero.end());
    EXPECT_THAT(std::vector(star, star + 3), ElementsAre("m_iStar", "m_iLevel", "m_iLevelExp"));
}

TEST(AttributeModel, ReadingFillsTheLayersAndHealthStaysInBounds) {
    auto* unit = fromRow<MonsterInfo>(
        {{"health_point", 1000}, {"attack_point_max", 40}, {"Warning_distance", 150}, {"attack_distance", 80}});
    // Reading sets the current health and the real attack distance from their plain columns. The
    // warning distance is the exception: its plain value is 150 while the real one stays 0 until
    // something sets it.
    EXPECT_EQ(unit->getCurHealthPoint(), 1000);
    EXPECT_EQ(unit->getRealAttackDistance(), 80);
    EXPECT_EQ(unit->getRealAttackPointMin(), 0);
    EXPECT_EQ(unit->getWarningDistance(), 150);
    EXPECT_EQ(unit->getRealWarningDistance(), 0);

    // A fraction isn't cut off when read back: 0.5 gives 1, whereas truncation would give 0.
    unit->setRealAttackPointMin(0.5f);
    EXPECT_EQ(unit->getRealAttackPointMin(), 1);
    // With minimum and maximum both at 40, the attack point has one possible value, which makes
    // the result predictable.
    unit->setRealAttackPointMin(40);
    EXPECT_EQ(unit->getRealAttackPoint(), 40);

    // A negative reduction adds health and isn't held to the maximum: 1000 becomes 1050. Adding
    // does apply the limit, even when it adds 0, which brings 1050 back to 1000. A reduction stops
    // at 0, so 1001 taken from 1000 doesn't give -1.
    unit->reduceHealthPoint(-50);
    EXPECT_EQ(unit->getCurHealthPoint(), 1050);
    unit->addHealthPoint(0);
    EXPECT_EQ(unit->getCurHealthPoint(), 1000);
    unit->reduceHealthPoint(1001);
    EXPECT_EQ(unit->getCurHealthPoint(), 0);
}

TEST(MonsterInfo, ACopyIsIndependentAndHasNoPlaceInABattle) {
    auto* boss = fromRow<MonsterInfo>({{"name", "Ogre"}, {"health_point", 70}, {"skill_content", "[101,202]"}});
    boss->setIsBoss(true);
    boss->setGroupId(4);
    boss->reduceHealthPoint(20);

    MonsterInfo* copy = MonsterInfo::create(*boss);
    copy->setName("Imp");

    // The copy starts as an ordinary monster outside any group, whatever its source was. Its
    // health isn't restored, though: it keeps the source's current 70 - 20 = 50.
    EXPECT_FALSE(copy->getIsBoss());
    EXPECT_EQ(copy->getGroupId(), 0);
    EXPECT_EQ(copy->getCurHealthPoint(), 50);
    EXPECT_THAT(copy->getSkillContent(), ElementsAre(101, 202));
    EXPECT_EQ(boss->getName(), "Ogre");
}

TEST(ModelInfo, TimingsComeFromTheUnitColumnsAndTheActionPairs) {
    // The attack and skill columns alternate an action id with its milliseconds. Skill 51 ends the
    // list without a time, so it is still listed as an id but has 0 milliseconds.
    const auto* model = fromRow<ModelInfo>({{"stand_action_id", 1},
                                            {"stand_action_unit", 120},
                                            {"idle_action_id", 1},
                                            {"run_action_id", 12},
                                            {"run_action_unit", 50},
                                            {"attack_action_ids", "[101,80,102,60]"},
                                            {"skill_action_ids", "[12,30,51]"},
                                            {"die_sound", R"(["groan"])"}});
    EXPECT_THAT(model->getAttackIdArray(), ElementsAre(101, 102));
    EXPECT_THAT(model->getSkillIdArray(), ElementsAre(12, 51));
    EXPECT_THAT(model->getDieSoundArray(), ElementsAre("groan"));
    // Later sources win: action 12 gets 50 from the run column, then 30 from the skill pair. The
    // idle action shares id 1 but has no unit column, and it doesn't wipe out the 120 of the stand
    // action. An unknown id such as 5 gives 0.
    for (const auto& [action, millis] : {std::pair{1, 120}, {102, 60}, {12, 30}, {51, 0}, {5, 0}})
        EXPECT_EQ(model->getMillisOfAction(action), millis) << action;

    const auto* building = fromRow<BuildingModelInfo>({{"die_action_id", 3}, {"die_action_unit", 90}});
    // A building files its dying time under the fixed action 10, not under the id in its
    // die_action_id column, so asking for 3 finds nothing.
    EXPECT_EQ(building->getMillisOfAction(10), 90);
    EXPECT_EQ(building->getMillisOfAction(3), 0);
}

TEST(SkillEffectInfo, OnlyNamedAndCompleteStepsCount) {
    // Three ways a step can look: the first has all its numbers but an empty name, the second is
    // complete, and the third has a name but just one of its numbers. The second alone becomes a
    // step.
    DbRow row{{"sub_effect_1", ""}, {"sub_effect_2", "spark"}, {"sub_effect_3", "smoke"}, {"sub_layer_3", 1}};
    for (const std::string stem :
         {"sub_layer_", "sub_target_", "sub_type_", "sub_zorder_", "sub_point_", "next_delay_"}) {
        // Each value equals its step's number, so the delay of 2 checked below can't have come
        // from the first step's columns.
        row.set(stem + "1", 1);
        row.set(stem + "2", 2);
    }
    row.set("id", 4);
    const SkillEffectInfo* effect = SkillEffectInfo::create(row);
    const auto& steps = effect->getSubEffect();
    ASSERT_EQ(steps.size(), 1u);
    // A step is either a described effect or a bare number. std::get throws if the other kind is
    // held, so this also checks that rows produce described effects.
    EXPECT_EQ(std::get<engine::Ref<SubEffect>>(steps[0])->getEffect(), "spark");
    EXPECT_EQ(std::get<engine::Ref<SubEffect>>(steps[0])->getDelay(), 2);
    EXPECT_THAT(dumpOf(effect), ElementsAre("===========SkillEffectInfo dump begin===========", "m_iId : 4",
                                            "m_pName : ", "m_iType : 0",
                                            "m_pSubEffect :", "===========SkillEffectInfo dump end==========="));

    // In a reply the steps come as JSON text holding numbers, and they stay numbers instead of
    // becoming described effects.
    EXPECT_THAT(fromJson<SkillEffectInfo>(R"({"sub_effect":"[3,5]"})")->getSubEffect(),
                ElementsAre(SkillEffectInfo::Step(3), SkillEffectInfo::Step(5)));
}

TEST(PlayerEquipment, EnchantingScalesFourAttributesInSinglePrecision) {
    const struct {
        int flag, value, enchanted;
    } cases[] = {{0, 1000, 1000}, {1, 1000, 1100}, {2, 1000, 1300}, {3, 1000, 1000},
                 {2, 90, 116},    {1, 7, 7},       {1, -7, -7}};
    // Flag 1 multiplies by 1.1 and flag 2 by 1.3, with the result cut towards zero; 0 and 3 change
    // nothing. In single precision 90 * 1.3 falls just below 117, hence 116, which double
    // arithmetic rounding would not reliably give. For -7 the product -7.7 becomes -7, not -8.
    for (const auto& [flag, value, enchanted] : cases) {
        // Held through the base pointer on purpose: the enchanted value is found only because
        // getAttributePoint is virtual.
        const EquipmentInfo* piece = fromRow<PlayerEquipment>({{"enchant_flag", flag},
                                                               {"attack_point_min", value},
                                                               {"attack_point_max", value},
                                                               {"defence_point", value},
                                                               {"health_point", value},
                                                               {"hit_rate", value}});
        for (const int type : {1, 2, 3, 4, 10, 11}) EXPECT_EQ(piece->getAttributePoint(type), enchanted) << type;
        // The hit rate, type 5, isn't scaled by enchanting, and a type without an attribute, such
        // as 12, gives 0.
        EXPECT_EQ(piece->getAttributePoint(5), value);
        EXPECT_EQ(piece->getAttributePoint(12), 0);
    }
}

TEST(Record, StructuredColumns) {
    // The result is an ordered set, so the repeated 4 appears once and the order of the column is
    // lost.
    EXPECT_THAT(fromRow<EquipmentInfo>({{"occupation_content", "[4,2,4]"}})->getOccupationContent(), ElementsAre(2, 4));
    EXPECT_THAT(
        fromRow<EquipmentSetInfo>({{"effect", R"({"2":null,"4":{"type":3,"value":9},"7":{"type":1}})"}})->getEffect(),
        ElementsAre(Pair(4, SetBonus{3, 9})));

    // A column that holds no object, here "0", gives an empty optional instead of goods full of
    // zeros.
    const auto* item = fromRow<ItemInfo>({{"assemble_info", "0"}, {"disassemble_info", R"({"id":8,"count":3})"}});
    EXPECT_FALSE(item->getAssembleInfo());
    EXPECT_EQ(item->getDisassembleInfo(), (Goods{.id = 8, .count = 3}));

    // When two entries name the same type the later one replaces the earlier, so type 3 has base
    // 100 and not 1 or 101. The column must hold a list: a lone object, even with a type, gives an
    // empty map.
    const auto* mount =
        fromRow<MountsInfo>({{"enhance_info", R"([{"type":3,"base":1},{"type":3,"base":100,"grow":5}])"}});
    ASSERT_EQ(mount->getEnhanceInfoMap().size(), 1u);
    EXPECT_EQ(mount->getEnhanceInfoMap().at(3)->getBase(), 100);
    EXPECT_THAT(fromRow<MountsInfo>({{"enhance_info", R"({"type":3})"}})->getEnhanceInfoMap(), IsEmpty());

    // Zeros and texts are dropped from the list, so "9" isn't converted to a number. In the patrol
    // points a missing coordinate counts as 0 and the point is kept.
    EXPECT_THAT(fromRow<DropMapInfo>({{"drop_map", R"([3,0,"9",7])"}})->getMissionMap(), ElementsAre(3, 7));
    EXPECT_THAT(fromRow<DungeonMonsterInfo>({{"patrol_info", R"([{"x":1,"y":2},{"x":3}])"}})->getPatrolPointArray(),
                ElementsAre(Vec2(1, 2), Vec2(3, 0)));
    EXPECT_FALSE(fromRow<DungeonMonsterInfo>({{"is_boss", 2}})->getIsBoss());
    EXPECT_EQ(fromRow<MissionMonsterInfo>({{"refresh_step_second", 10}})->getCurrentSecond(), 10);
}

TEST(MissionInfo, MusicIsOneOfItsTunesOrNone) {
    const auto* mission = fromRow<MissionInfo>({{"background_music", R"(["a","b"])"}});
    std::set<std::string> heard;
    // The tune is picked anew on each call. If both are equally likely, missing one of them in 100
    // calls has a chance of 2 in 2^100, so the test doesn't fail by luck.
    for (int i = 0; i < 100; ++i) heard.insert(mission->getBackgroundMusic());
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_EQ(MissionInfo::create()->getBackgroundMusic(), "");
}

TEST(PlayerMessage, AnAnnexWaitsUntilItIsReceived) {
    // The annex is JSON text inside the JSON reply, which is why its quotes are escaped, and it is
    // parsed a second time. A received flag of 2 still counts as waiting; setting it to 1 ends
    // that.
    auto* mail = fromJson<PlayerMessage>(R"({"annex":"[{\"type\":2,\"id\":5,\"count\":1}]","is_received":2})");
    EXPECT_THAT(mail->getAnnex(), ElementsAre(Goods{2, 5, 1}));
    EXPECT_TRUE(mail->hasAnnex());
    mail->setIsReceived(1);
    EXPECT_FALSE(mail->hasAnnex());
    EXPECT_FALSE(fromJson<PlayerMessage>(R"({"annex":"none"})")->hasAnnex());
}

TEST(ServerInfo, AddressesAreBuiltFromNumbersOrTexts) {
    // The index is a text that doesn't consist of digits alone, and its leading number, 7, becomes
    // the id. The port is a text too, and the socket port is derived from it: 8300 + 1000 = 9300.
    const auto* server = fromJson<ServerInfo>(R"({"index":"7a","state":3,"url":"http://h","ip":"s","port":"8300"})");
    EXPECT_EQ(server->getId(), 7);
    EXPECT_EQ(server->getServerState(), 3);
    EXPECT_EQ(server->getUrl(), "http://h:8300/");
    EXPECT_EQ(server->getSocketUrl(), "s");
    EXPECT_EQ(server->getSocketPort(), 9300);
}

TEST(SlotShop, SlotsOutsideTheSixAreSoldAndResetsHaveTheirPrices) {
    const auto* shop =
        fromJson<PlayerGuildLeagueShop>(R"({"shop_item_id_1":11,"shop_item_id_6":16,"shop_item_sold_6":1})");
    // Slots count from 1 to 6. Outside them the id is 0 and the slot counts as sold, so a wrong
    // number never looks like something to buy. Slot 1 has no sold key in the reply and reads as
    // unsold.
    for (const auto& [slot, id, sold] : {std::tuple{0, 0, 1}, {1, 11, 0}, {6, 16, 1}, {7, 0, 1}}) {
        EXPECT_EQ(shop->getShopItemId(slot), id) << slot;
        EXPECT_EQ(shop->getShopItemSold(slot), sold) << slot;
    }

    // The expedition price covers 0 to 2 resets and the ladder price 0 to 4. Beyond those ends,
    // and for a negative count, the price is 0, so a caller can't take 0 as proof that another
    // reset is allowed.
    const struct {
        int resets, expedition, ladder;
    } prices[] = {{-1, 0, 0}, {0, 5, 10}, {2, 15, 30}, {3, 0, 40}, {4, 0, 50}, {5, 0, 0}};
    for (const auto& [resets, expedition, ladder] : prices) {
        const DbRow row{{"reset_times", resets}};
        EXPECT_EQ(PlayerExpeditionShop::create(JsonValue().set("reset_times", resets))->getCostMedal(), expedition)
            << resets;
        EXPECT_EQ(PlayerCompaignShop::create(row)->getCostMedal(), ladder) << resets;
        EXPECT_EQ(PlayerGuildCompaignShop::create(row)->getCostMedal(), ladder) << resets;
    }
}

TEST(Record, PricesStepWithTheirCounters) {
    // The pairs sit on both sides of the steps: 5 collections still cost 1 token and 6 cost 2,
    // then the price rises again after 10 and after 20. From 21 on it stays at 5.
    for (const auto& [collections, tokens] :
         {std::pair{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {20, 4}, {21, 5}, {99, 5}})
        EXPECT_EQ(fromRow<PlayerManorBuild>({{"tax_times", collections}})->getTaxToken(), tokens) << collections;
    // For levels 1 to 11 the card id is the level plus 20, so 11 gives 31. Levels 0 and 12 lie
    // outside and give 0.
    for (const auto& [level, card] : {std::pair{0, 0}, {1, 21}, {11, 31}, {12, 0}})
        EXPECT_EQ(fromRow<SkillInfo>({{"level", level}})->getSkillCardId(), card) << level;
}

TEST(ScoreRange, HoldsBothEndsAndTheTeamCampaignsRefusesAnythingButTwoIntegers) {
    const ScoreRange range = ScoreRange::parse("[-5,99]").value();
    EXPECT_TRUE(range.contains(-5) && range.contains(99));
    EXPECT_FALSE(range.contains(-6) || range.contains(100));
    for (const char* text : {"", "0-99", "[1,", "7", "{}", "null", R"(["a","b"])", "[-5]", "[100,199,5]", "[1.5,9]"})
        EXPECT_FALSE(ScoreRange::parse(text)) << text;
    // A refused text doesn't stop the record from being made. It leaves the range empty, so
    // callers have to check it before use.
    EXPECT_FALSE(fromRow<TeamCompaignJudge>({{"score", "[7]"}})->getScoreRange());

    // The guild campaign's grades read the first two elements of whatever JSON their text holds.
    for (const char* text : {"", "0-99", "[1,"}) EXPECT_FALSE(ScoreRange::parseBounds(text)) << text;
    // A third element is ignored and a missing one counts as 0, so "[7]" gives the bounds 7 and 0,
    // with the lowest above the highest.
    const std::pair<const char*, std::pair<int, int>> read[] = {{"[100,199,5]", {100, 199}}, {"[7]", {7, 0}}};
    for (const auto& [text, bounds] : read) {
        const ScoreRange parsed = fromRow<GuildCompaignJudge>({{"score", text}})->getScoreRange().value();
        EXPECT_EQ(std::pair(parsed.lowest, parsed.highest), bounds) << text;
    }
}

TEST(GuildLeagueDefender, ComesFromTheSocketAndListsItsAssignedMembers) {
    SocketGuildLeagueDefender message;
    message.defender5 = 4;
    message.defender2Time = 77;
    // Posts 1 and 3 share the member 7 to show that the list of assigned members names each once.
    message.defender1Set = message.defender3Set = 7;
    message.defender4Set = 9;
    // The 1 is widened to 64 bits before the shift, since shifting an int by 32 is undefined. The
    // sum is 2^32 + 6, of which the record keeps the low bits, 6.
    message.updateTime = (std::int64_t{1} << 32) + 6;

    GuildLeagueDefender* posts = GuildLeagueDefender::create(message);
    // There is no post 6, so the call changes nothing and the member 1 is missing from the list
    // below.
    posts->setDefenderSet(6, 1);

    EXPECT_EQ(posts->getDefender(5), 4);
    EXPECT_EQ(posts->getDefenderTime(2), 77);
    EXPECT_EQ(posts->getUpdateTime(), 6);
    EXPECT_THAT(posts->getDefenderSetSet(), ElementsAre(7, 9));
    // Assigning 0 empties a post, and 0 isn't listed as a member.
    posts->setDefenderSet(4, 0);
    EXPECT_THAT(posts->getDefenderSetSet(), ElementsAre(7));
}

TEST(Record, NumberedAccessorsAnswerOnlyForTheirOwnNumbers) {
    // A building outside the four counts as invested in, so that no investment goes to it.
    const auto* build = fromJson<PlayerGuildBuild>(R"({"invest_1":5,"invest_4":8})");
    for (const auto& [building, invested] : {std::pair{-1, 1}, {0, 1}, {1, 5}, {2, 0}, {4, 8}, {5, 1}})
        EXPECT_EQ(build->getInvest(building), invested) << building;

    // Each record is given values at or near the ends of its numbering, so an accessor that is off
    // by one would return the wrong field or 0.
    const auto* classUp = fromRow<MountsClassInfo>({{"need_1", 3}, {"need_10", 30}});
    const auto* cost = fromRow<RecruitCostInfo>({{"item_id_1", 7}, {"item_count_3", 9}});
    const auto* levelUp = fromRow<LevelUpRewardInfo>({{"item_id_5", 4}, {"item_count_1", 2}});
    const auto* recipe = fromRow<RecipeInfo>({{"material_id_4", 6}, {"material_count_1", 1}});
    const auto* destiny = fromRow<DestinyInfo>({{"relevant_hero_4", 12}});
    const auto* reward = fromRow<GuildLeagueReward>({{"league_coin_4", 40}, {"league_value_1", 10}});
    const auto* skills = fromJson<PlayerManorSkill>(R"({"skill_id_4":3})");
    const struct {
        int value, expected;
    } answers[] = {
        {classUp->getNeed(0), 0},         {classUp->getNeed(1), 3},          {classUp->getNeed(10), 30},
        {classUp->getNeed(11), 0},        {cost->getItemId(0), 0},           {cost->getItemId(1), 7},
        {cost->getItemId(4), 0},          {cost->getItemCount(-1), 0},       {cost->getItemCount(3), 9},
        {levelUp->getItemId(0), 0},       {levelUp->getItemId(5), 4},        {levelUp->getItemCount(6), 0},
        {levelUp->getItemCount(1), 2},    {recipe->getMaterialId(0), 0},     {recipe->getMaterialId(4), 6},
        {recipe->getMaterialId(5), 0},    {recipe->getMaterialCount(5), 0},  {recipe->getMaterialCount(1), 1},
        {destiny->getRelevantHero(0), 0}, {destiny->getRelevantHero(4), 12}, {destiny->getRelevantHero(5), 0},
        {reward->getLeagueCoin(4), 40},   {reward->getLeagueCoin(5), 0},     {reward->getLeagueValue(0), 0},
        {reward->getLeagueValue(1), 10},  {skills->getSkillId(0), 0},        {skills->getSkillId(4), 3},
        {skills->getSkillId(5), 0},
    };
    for (int i = 0; const auto& [value, expected] : answers) EXPECT_EQ(value, expected) << "answer " << i++;

    const auto* guild = fromJson<GuildInfo>(R"({"post_name_0":"Member","post_name_3":"Leader"})");
    // Post names count from 0 to 3, unlike the numbers above, which start at 1, so 0 is a valid
    // post here. Outside that range the answer is an empty text.
    EXPECT_EQ(guild->getPostName(3), "Leader");
    EXPECT_EQ(guild->getPostName(0), "Member");
    EXPECT_EQ(guild->getPostName(4), "");
    EXPECT_EQ(guild->getPostName(-1), "");
}

TEST(PlayerHero, AFormationOrdersWarriorsHuntersMagesAndPriests) {
    PlayerHero* hero = PlayerHero::create();
    // Occupations 2 and 3 swap places: 3 stands second and 2 third. Every other number tried, 0
    // included, goes behind the four in place 5. One hero is reused, so the order has to follow
    // the occupation set last.
    for (const auto& [occupation, place] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 4}, {0, 5}, {5, 5}, {6, 5}}) {
        hero->setOccupationId(occupation);
        EXPECT_EQ(hero->getBattleOrder(), place) << occupation;
    }
}
