/*
 * Declares the event classes by name only, so that a header can mention them through pointers or
 * references without including their definitions. Code that creates one, calls its methods or
 * derives from it needs the full header, which `ActivityRecords.h` brings in for every event.
 */
#pragma once

// The definitions of the timed events, and the records of the progress in them.

class ActivityAnnouncementParams;
class ActivityCumulateParams;
class ActivityDungeon2Params;
class ActivityDungeonParams;
class ActivityExchangeParams;
class ActivityInitialParams;
class ActivityLuckyTableParams;
class ActivityParams;
class ActivityPlanParams;
class ActivityRankBattlePowerParams;
class ActivityRankCompaignParams;
class ActivityRebateParams;
class ActivityRechargeParams;
class ActivityRechargeRewardParams;
class ActivitySpecialParams;
class ActivityYuekaParams;
class PlayerActivityCumulate;
class PlayerActivityDungeon;
class PlayerActivityExchange;
class PlayerActivityInitial;
class PlayerActivityLuckyTable;
class PlayerActivityPlan;
class PlayerActivityRebate;
class PlayerActivityRecharge;
class PlayerActivityRechargeReward;
class PlayerActivitySale;
class PlayerActivityYueka;
class RewardModel;
class SevenDayParams;
