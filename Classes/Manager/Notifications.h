/*
 * Gives the notification names one shared spelling, so that the code that posts a change and the
 * code that listens for it cannot drift apart through a typing error. Each constant is just the
 * text of a name; what a listener receives with it is not stated here. The texts are all
 * different, and a new one must be too, or two unrelated changes would reach each other's
 * listeners.
 */
#pragma once

/// The names under which screens and stores tell each other of a change: `Notifications::post(Topic::kFriendEvent)`.
namespace Topic {

// The player
inline constexpr const char* kUpdatePlayerInfo = "update_player_info";
// Inline constants can sit in a header that many files include without being defined twice.
inline constexpr const char* kUpdatePlayerMedalInfo = "update_player_medal_info";
inline constexpr const char* kUpdatePlayerName = "update_player_name";
inline constexpr const char* kUpdateCastellanInfo = "update_castellan_info";
inline constexpr const char* kPlayerLevelUp = "player_level_up";
// Only the ending sets this apart from kPlayerLevelUp, but it is a topic of its own: posting one
// does not post the other.
inline constexpr const char* kPlayerLevelUpCall = "player_level_up_call";
inline constexpr const char* kUpdateTipsInfo = "update_tips_info";

// Tasks, rewards and events
inline constexpr const char* kUpdateTaskInfo = "update_task_info";
inline constexpr const char* kUpdateDailyTask = "update_daily_task";
inline constexpr const char* kUpdateMainTask = "update_main_task";
// Likewise separate from kUpdateMainTask, in spite of the common beginning.
inline constexpr const char* kUpdateMainTaskInfo = "update_main_task_info";
inline constexpr const char* kUpdateSignUp = "update_sign_up";
inline constexpr const char* kUpdateLevelReward = "update_level_reward";
inline constexpr const char* kUpdateSevenDay = "update_seven_day";
inline constexpr const char* kUpdateActivityInfo = "update_activity_info";

// Timed reminders
inline constexpr const char* kPostNotificationGold = "post_notification_gold";
inline constexpr const char* kPostNotificationRecruit = "post_notification_recruit";
inline constexpr const char* kPostNotificationCompaign = "post_notification_compaign";

// Start screen and hub
inline constexpr const char* kShowBaseStartBtn = "show_base_start_btn";
// Showing and hiding are two topics rather than one with a flag, as with the menu guide below.
inline constexpr const char* kHideBaseStartBtn = "hide_base_start_btn";
inline constexpr const char* kShowMenuGuide = "show_menu_guide";
inline constexpr const char* kHideMenuGuide = "hide_menu_guide";
inline constexpr const char* kMajorUpdateFlag = "major_update_flag";
inline constexpr const char* kMajorOpenCastle = "major_open_castle";
inline constexpr const char* kMajorOpenMine = "major_open_mine";
inline constexpr const char* kMajorCastleLevelUp = "major_castle_level_up";
inline constexpr const char* kFriendEvent = "friend_event";

// Guild
inline constexpr const char* kGuildValueChange = "guild_value_change";
inline constexpr const char* kGuildDefenderChange = "guild_defender_change";
inline constexpr const char* kPlayerGuildLeagueChange = "player_guild_league_change";
inline constexpr const char* kUpdateGuildShopInfo = "update_guild_shop_info";

// Battle and application
inline constexpr const char* kBattlePause = "battle_pause";
// The counterpart of kBattlePause; code that stops on the one needs the other to go on again.
inline constexpr const char* kBattleResume = "battle_resume";
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

}  // namespace Topic
