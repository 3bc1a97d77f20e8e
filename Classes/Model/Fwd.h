/*
 * Forward-declares the game's record classes, so that a header can name them in pointers,
 * references and function signatures without including their definitions. Until the real header is
 * included a type stays incomplete: code can't create such a record, call its methods or derive
 * from it. The path above each group tells which header to include for that. When a class is moved
 * or renamed, change its entry here too, because a stale declaration still compiles by itself and
 * the error shows up only where the type is used.
 */
#pragma once

// Every record, under the header that defines it.

class BaseModel;

// Model/Battle/BattleNumericalModel.h
class BattleNumericalModel;

// Model/Battle/MonsterInfo.h
class MonsterInfo;

// Model/Battle/BuildingInfo.h
class BuildingInfo;
class BuildingModelInfo;

// Model/Battle/ModelInfo.h
class ModelInfo;
class ModelCastellanInfo;

// Model/Battle/SkillInfo.h
class SkillInfo;
class CastellanSkillInfo;

// Model/Battle/SkillEffectInfo.h
class SkillEffectInfo;
class SubEffect;

// Model/Hero/PlayerHero.h
class PlayerHero;

// Model/Hero/HeroRecords.h
class HeroInfo;
class HeroStarInfo;
class HeroAdvancedInfo;
class HeroSold;
class ExpInfo;
class OccupationCostInfo;
class OccupationGrowInfo;
class DestinyInfo;
class PlayerDestiny;
class PlayerHeroDisband;
class PlayerManorSkill;

// Model/Hero/MountRecords.h
class MountsInfo;
class MountsEnhanceInfo;
class MountsClassInfo;
class MountsLevelInfo;
class PlayerMounts;

// Model/Hero/RecruitRecords.h
class RecruitInfo;
class RecruitCostInfo;
class PlayerRecruit;

// Model/Item/EquipmentRecords.h
class EquipmentInfo;
class EquipmentSetInfo;
class PlayerEquipment;

// Model/Item/ItemRecords.h
class ItemInfo;
class PlayerItem;
class PlayerBagItem;
class RecipeInfo;

// Model/Item/ShopRecords.h
class ShopItemInfo;
class PlayerShopRecord;

// Model/Player/PlayerInfo.h
class PlayerInfo;

// Model/Player/PlayerRecord.h
class PlayerRecord;

// Model/Player/PlayerGuide.h
class PlayerGuide;

// Model/Player/AccountRecords.h
class VipInfo;
class ServerInfo;
class UserInfo;
class UserServer;

// Model/Player/SocialRecords.h
class PlayerMessage;
class PlayerFriend;
class PlayerFriendEnergy;
class PlayerFriendEnergyLog;

// Model/Player/TaskRecords.h
class DailyTaskInfo;
class MainTaskInfo;
class PlayerDailyTask;
class PlayerMainTask;
class PlayerTask;

// Model/Player/RewardRecords.h
class SignUpInfo;
class LevelRewardInfo;
class LevelUpRewardInfo;
class PlayerSignReward;
class PlayerLevelReward;
class SevenDayRecord;
class PlayerJudge;

// Model/Player/TipsRecords.h
class TipsInfo;
class MstTipsInfo;
class PlayerTipsInfo;

// Model/Mode/MissionRecords.h
class MapInfo;
class TopMissionInfo;
class MissionInfo;
class MissionMonsterInfo;
class MissionBuildingInfo;
class MissionChestInfo;
class DropMapInfo;
class PlayerMission;
class PlayerMissionChest;

// Model/Mode/DungeonRecords.h
class DungeonInfo;
class DungeonMonsterInfo;
class PlayerDungeon;
class PlayerDungeonChest;

// Model/Mode/ExpeditionRecords.h
class ExpeditionMap;
class ExpenditionShopList;
class PlayerExpedition;
class PlayerExpeditionHero;
class PlayerExpeditionInfo;
class PlayerExpeditionShop;

// Model/Mode/ArenaRecords.h
class CompaignRankReward;
class CompaignLuckyReward;
class CompaignShopList;
class PlayerCompaign;
class PlayerCompaignLog;
class PlayerCompaignShop;

// Model/Mode/TeamCompaignRecords.h
class TeamCompaignGain;
class TeamCompaignJudge;
class PlayerTeamCompaign;
class PlayerTeamCompaignLog;
class PlayerTeamCompaignRank;

// Model/Guild/GuildRecords.h
class GuildInfo;
class GuildBaseInfo;
class GuildInvestInfo;
class GuildRequire;
class PlayerGuildInfo;
class PlayerGuildBuild;

// Model/Guild/GuildShopRecords.h
class GuildShop;
class GuildShopItem;
class GuildShopInfo;
class GuildShopRecord;
class GuildStock;

// Model/Guild/GuildDungeonRecords.h
class GuildTopDungeon;
class GuildDungeon;
class GuildBossInfo;
class GuildDungeonSetting;
class PlayerGuildDungeonInfo;
class PlayerGuildDungeonRecord;
class GuildDkp;
// Derives from GuildDkp and adds a position to it, so a forward declaration of GuildDkp is not
// enough to define this class.
class MstGuildDkp;
class GuildPlayerDkp;
class GuildAuction;

// Model/Guild/GuildCompaignRecords.h
class GuildCompaignGain;
class GuildCompaignJudge;
class GuildCompaignShopList;
class PlayerGuildCompaign;
class PlayerGuildCompaignLog;
class PlayerGuildCompaignRank;
class PlayerGuildCompaignShop;

// Model/Guild/GuildLeagueRecords.h
class GuildLeagueFortress;
// GuildInfo::getScoreRank() finds the tier by guild score and shows its name as the guild's rank.
class GuildLeagueReward;
class GuildLeagueShopList;
class GuildLeagueArrange;
class GuildLeagueDefender;
class GuildLeagueStatus;
class GuildLeagueLog;
class PlayerGuildLeagueInfo;
class PlayerGuildLeagueShop;

// Model/Manor/ManorRecords.h
class MinerInfo;
class MinerTeamInfo;
class ManorHero;
class MarketList;
class SmithyDecomposeInfo;
class SmithyEnchantInfo;
class PlayerManorBuild;
class PlayerManorHero;
class PlayerMarket;

// Model/Manor/FortRecords.h
class MunitionStoreInfo;
class ExplorationInfo;
class PlayerExploration;

// Model/Shared/: what several records have in common
class FiveItemReward;
class TwoGoodsReward;
// Base of the guild campaign and guild league shop offers. The campaign offer gives it five reset
// prices, from 10 to 50.
class SlotShop;
// Base of the goods in both of those shops; the derived classes add no fields, so a change here
// reaches both.
class MedalGoods;
// The guild campaign log is this record under another name, without fields of its own.
class LadderLog;
class LadderRank;
// PlayerGuildCompaign builds on this and relies on its startNewDay() to tell when daily counters
// expire.
class LadderStanding;
// Declared as a struct, unlike the rest. C++ accepts either keyword, but Microsoft's compiler
// encodes it in linker names, so it should match the definition.
struct Goods;
