/*
 * Sends the calls of the web interface one by one and compares what arrives with a table of
 * expectations. Each row of kCatalogue pairs a function that makes one call with the path,
 * parameters and manner expected of it. The first test walks the table: it sends, looks at the
 * spinner and the waiting requests, delivers, and checks what was received. The rows share one
 * fixture, so each pass must leave no request or response behind for the next. A second test
 * covers a call whose parameter is known only at run time.
 */
#include "Manager/Stores.h"
#include "Model/Hero/RecruitRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Network/KrHttpClient.h"
#include "Web/WebApi.h"
#include "support/HttpFixture.h"

namespace {

using Api = WebApi;
using To = const WebCallbacks&;

/// What differs from an encrypted GET to the game host, on the engine's client and under the spinner.
struct Manner {
    // The name appears as the first part of the received path, which is how a test tells the hosts
    // apart. "other" stands in the rows that address a particular server: getHeroSimpleInfo and
    // getFriendInfo with a server id, and getGuildLeagueOpponent.
    const char* host = "game";
    // A POST carries its parameters in the body and must leave the query empty. The host does not
    // decide this: bindUser goes to the account host as a GET, while the logins there are POSTs.
    bool post = false;
    // True when the request waits in KrHttpClient instead of the engine's client. The rows that
    // set it also turn the spinner off, since these calls run behind the player's back; a new row
    // of this kind needs both.
    bool own = false;
    // One number stands for both the connect and the transfer timeout, and 0 is what a request has
    // when the call sets none. The four logins expect 15, and two calls to other servers,
    // getGuildLeagueInfo1 and getFriendInfo with a server id, expect 10.
    int timeout = 0;
    // Whether the call shows the spinner while it is under way. This is separate from the choice
    // of client: addShopOrder and the statistics calls use the engine's client and still show
    // none.
    bool spinner = true;
};

// An aggregate with defaults, so a row can stop after the path when the call has no parameters and
// follows the usual manner.
struct Call {
    // A plain function pointer is enough because the lambdas capture nothing; their arguments are
    // written out in the row. Calls that take no callbacks, such as iapPay, leave the parameter
    // unnamed and the listener unused.
    void (*send)(To);
    // The path without the host and without a leading slash; the test puts both in front. It may
    // differ from the method's name: dungeonKillMonster and dungeonKillBoss both go to
    // skillMonster.
    const char* path;
    // The exact text, in the order in which it is sent. It leaves out what queryOf adds, the
    // version and the debug flag, so the same field can serve as the body of a POST.
    const char* parameters = "";
    // Rows name only the members that differ, as in {.host = "cross", .timeout = 10}. Designated
    // initialisers must follow the order in which Manner declares them.
    Manner manner = {};
};

// Arguments are mostly 1, 2, 3 or a, b, c in the order of the method's parameters, so two that
// change places show up in the text. The names need not follow that order: editGuildPostName sends
// its first argument as postName3 and its fourth as postName0. Values not given in a row come from
// the stores, as in recruit(1), which also sends summonCount=2 and recruitCount=3. Where a method
// has an overload or an optional flag, both forms have a row, such as recruitMiner with and
// without guide=1.
const Call kCatalogue[] = {
    {[](To to) {
         // The extra pairs are given as z, m and expected as m, z: they are sorted by name and
         // follow the fixed parameters. Parameters without a value are still sent, as in
         // "channelName=". In the rows below, login and registerAccount send the MD5 of "secret",
         // whereas quickLogin sends its second argument unchanged.
         Api::thirdPartyLogin("a", 4, {{"z", "1"}, {"m", "2"}}, to);
     },
     "user/member/thirdPartyLogin",
     "accessToken=a&channelName=&channelId=0&type=4&deviceId=&idfa=&m=2&z=1",
     {.host = "account", .post = true, .timeout = 15}},
    {[](To to) { Api::login("a", "secret", to); },
     "user/member/login",
     "loginName=a&password=5eb65d433a752f20d1da4eb86c784c8a",
     {.host = "account", .post = true, .timeout = 15}},
    {[](To to) { Api::quickLogin("a", "b", 3, 4, to); },
     "user/member/quickLogin",
     "loginName=a&password=b&channelId=3&type=4&deviceId=&idfa=",
     {.host = "account", .post = true, .timeout = 15}},
    {[](To to) { Api::registerAccount("a", "secret", 3, 4, to); },
     "user/member/register",
     "loginName=a&password=5eb65d433a752f20d1da4eb86c784c8a&channelId=3&type=4&deviceId=&idfa=",
     {.host = "account", .post = true, .timeout = 15}},
    {[](To to) { Api::start(1, 2, 3, "d", to); }, "user/member/start",
     "userId=1&serverId=2&channelId=3&deviceToken=d&deviceId=&idfa="},
    {[](To to) { Api::levelUpReward(to); }, "user/member/record"},
    {[](To to) { Api::bindUser(1, to); },
     "interface/bind/bind",
     "id=1&userId=123456789&notEncrypted=1",
     {.host = "account"}},
    {[](To to) { Api::getServerList(to); }, "common/common/initInfo",
     "channel_id=11&notEncrypted=1&platformid=12&gameid=13&usertype=guest&pt=14"},
    {[](To to) { Api::levelStatistic("a", "b", "c", "d", "e", 6, 7, to); },
     "data/level",
     "user_id=a&app_id=b&imei=c&channel=d&gateway=e&level=6&timestamp=7",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::logoutStatistic("a", "b", "c", "d", "e", 6, 7, to); },
     "data/logout",
     "user_id=a&app_id=b&imei=c&channel=d&gateway=e&elapse=6&timestamp=7",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::loginStatistic("a", "b", "c", "d", "e", 6, to); },
     "data/login",
     "user_id=a&app_id=b&imei=c&channel=d&gateway=e&timestamp=6",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::createRoleStatistic("a", "b", "c", "d", "e", 6, to); },
     "data/create_role",
     "user_id=a&app_id=b&imei=c&channel=d&gateway=e&timestamp=6",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::activeStatistic("a", "b", "c", "d", "e", 6, to); },
     "data/active",
     "user_id=a&app_id=b&imei=c&channel=d&gateway=e&timestamp=6",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::loadingStatistic("a", "b", "c", to); },
     "data/loading",
     "app_id=a&imei=b&channel=c",
     {.host = "statistics", .post = true, .spinner = false}},
    {[](To to) { Api::verifyOrder(1, to); }, "pay/pay/verifyOrder", "shopOrderId=1", {.post = true, .spinner = false}},
    {[](To) { Api::iapPay(1); }, "game/iap/iapPay", "productId=1", {.own = true, .spinner = false}},
    {[](To to) { Api::verifyReceipt(1, "b", to); },
     "game/iap/verifyReceipt",
     "shopOrderId=1&receipt=b",
     {.post = true, .spinner = false}},
    {[](To to) { Api::addShopOrder(2, to); }, "game/shop/addOrder", "shopId=1&productId=2", {.spinner = false}},
    {[](To to) { Api::shopBuy(1, 2, to); }, "game/shop/buy", "shopItemId=1&count=2"},
    {[](To to) { Api::getDiamond(1, to); }, "game/shop/getDiamond", "playerId=1"},
    {[](To to) { Api::getOpenCharge(to); }, "game/shop/getOpenCharge"},
    {[](To to) { Api::sendDiamond(1, to); },
     "game/shop/sendDiamond",
     "shopOrderId=1",
     {.post = true, .spinner = false}},
    {[](To to) { Api::randName(1, to); }, "game/game/randName", "gender=1"},
    {[](To to) { Api::setCastellanInfo(1, 2, "c", to); }, "game/game/setCastellanInfo",
     "gender=1&modelId=2&playerName=c"},
    {[](To to) { Api::changeName("a", to); }, "game/game/changeName", "playerName=a"},
    {[](To to) { Api::changeFigure(1, to); }, "game/game/changeFigure", "playerFigure=1"},
    {[](To to) { Api::updateGuide(1, 2, to); },
     "game/game/setPlayerGuideInfo",
     "guideId=1&guideValue=2",
     {.own = true, .spinner = false}},
    {[](To to) { Api::getBagInfo(to); }, "game/game/getBagInfo"},
    {[](To to) { Api::buyBagCapacity(1, to); }, "game/game/buyBagCapacity", "bagCapacityId=1"},
    {[](To to) { Api::saveFormation("a", to); }, "game/game/saveFormation", "formation=a"},
    {[](To to) { Api::getHeroSimpleInfo(1, to); }, "game/game/getHeroSimpleInfo", "heroId=1"},
    {[](To to) { Api::getHeroSimpleInfo(1, 2, to); },
     "game/game/getHeroSimpleInfo",
     "heroId=1&serverId=2",
     {.host = "other"}},
    {[](To to) { Api::getPlayerSimpleInfo(1, to); }, "game/game/getPlayerSimpleInfo", "playerId=1"},
    {[](To to) { Api::mainSceneInfo2(to); }, "game/game/mainSceneInfo2", "", {.own = true, .spinner = false}},
    {[](To to) { Api::mainSceneInfo(1, 2, 3, 4, to); },
     "game/game/mainSceneInfo",
     "cityId=1&x=2&y=3&num=4",
     {.own = true, .spinner = false}},
    {[](To to) { Api::addEnergy(to); }, "game/game/addEnergy"},
    {[](To to) { Api::mount(to); }, "game/game/mount"},
    {[](To to) { Api::checkVersion(to); }, "game/game/checkVersion", "gameVersion=1.0.0&channel_id=11&notEncrypted=1"},
    {[](To to) { Api::updateTips(1, to); }, "game/game/updateTips", "id=1"},
    {[](To to) { Api::updateTipsByExtra(1, 2, to); }, "game/game/updateTipsByExtra", "type=1&extra=2"},
    {[](To to) { Api::getTips(to); }, "game/game/getTips", "type=0"},
    {[](To to) { Api::turnShopPush(to); }, "game/game/turnShopPush", "test=0"},
    {[](To to) { Api::turnEnergyPushTwelve(to); }, "game/game/turnEnergyPushTwelve", "test=0"},
    {[](To to) { Api::turnEnergyPushSixteen(to); }, "game/game/turnEnergyPushSixteen", "test=0"},
    {[](To to) { Api::signUp(1, to); }, "game/sign/sign", "signUpId=1"},
    {[](To to) { Api::levelUp(to); }, "game/sign/levelUp"},
    {[](To to) { Api::levelSign(1, to); }, "game/sign/levelSign", "levelId=1"},
    {[](To to) { Api::activeCode("a", to); }, "game/sign/active", "activeCode=a"},
    {[](To to) { Api::judge(to); }, "game/sign/judge"},
    {[](To to) { Api::playerMainTask(to); }, "game/task/playerMainTask"},
    {[](To to) { Api::playerDailyList(to); }, "game/task/playerDailyList"},
    {[](To to) { Api::completeMainTask(1, to); }, "game/task/completeMainTask", "mainTaskId=1"},
    {[](To to) { Api::completeDaily(1, to); }, "game/task/completeDaily", "dailyTaskId=1"},
    {[](To to) { Api::completeTask(1, to); }, "game/task/complete", "taskId=1"},
    {[](To to) { Api::getCompaignInfo(to); }, "game/compaign/getCompaignInfo"},
    {[](To to) { Api::refreshOpponent(to); }, "game/compaign/refreshOpponent"},
    {[](To to) { Api::startBattle(1, to); }, "game/compaign/startBattle", "opponentId=1"},
    {[](To to) { Api::endBattle(true, to); }, "game/compaign/endBattle", "opponentId=21&logId=22&result=1"},
    {[](To to) { Api::resetTimes(to); }, "game/compaign/resetTimes"},
    {[](To to) { Api::resetCd(to); }, "game/compaign/resetCd"},
    {[](To to) { Api::getLog(to); }, "game/compaign/getLog"},
    {[](To to) { Api::getTop10(to); }, "game/compaign/getTop10"},
    {[](To to) { Api::getOpponentInfo(1, to); }, "game/compaign/getOpponentInfo", "opponentId=1"},
    {[](To to) { Api::compaignBuyItem(1, 2, to); }, "game/compaign/buyItem", "idx=1&itemId=2"},
    {[](To to) { Api::compaignReset(to); }, "game/compaign/resetItem"},
    {[](To to) { Api::getTeamCompaignInfo(to); }, "game/teamcompaign/getCompaignInfo"},
    {[](To to) { Api::saveTeamFormation("a", "b", "c", to); }, "game/teamcompaign/saveFormation",
     "formation1=a&formation2=b&formation3=c"},
    {[](To to) { Api::searchTeamOpponent(to); },
     "game/teamcompaign/searchOpponent",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::startTeamCompaignBattle(1, 2, "c", 4, 5, to); }, "game/teamcompaign/startBattle",
     "oppServerId=1&opponentId=2&oppName=c&oppLevel=4&oppGender=5"},
    {[](To to) { Api::endTeamCompaignBattle(false, to); }, "game/teamcompaign/endBattle", "logId=22&result=0"},
    {[](To to) { Api::resetTeamCompaignCd(to); }, "game/teamcompaign/resetCd"},
    {[](To to) { Api::getTeamCompaignLog(to); },
     "game/teamcompaign/getLog",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::getTeamCompaignTop100(to); },
     "game/teamcompaign/getTop100",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::getTeamCompaignOpponentInfo(1, to); }, "game/teamcompaign/getOpponentInfo", "opponentId=1"},
    {[](To to) { Api::exchangeItem(1, 2, to); }, "game/teamcompaign/exchangeItem", "storeId=1&count=2"},
    {[](To to) { Api::getRefreshPlayerDungeon(1, to); }, "game/dungeon/getPlayerDungeonById", "dungeonId=1"},
    {[](To to) { Api::startDungeon(1, to); }, "game/dungeon/startDungeon", "dungeonId=1"},
    {[](To to) { Api::resetDungeon(1, 2, to); }, "game/dungeon/resetDungeon", "dungeonId=1&status=2"},
    {[](To to) { Api::dungeonKillMonster(1, 2, to); },
     "game/dungeon/skillMonster",
     "dungeonId=1&monsterId=2",
     {.spinner = false}},
    {[](To to) { Api::dungeonKillBoss(1, 2, to); }, "game/dungeon/skillMonster",
     "dungeonId=1&monsterId=2&energyRecord=300"},
    {[](To to) { Api::dungeonKillBoss(16, 2, to); }, "game/dungeon/skillMonster",
     "dungeonId=16&monsterId=2&energyRecord=300"},
    {[](To to) { Api::missionComplete(1, 2, to); }, "game/mission/complete", "missionId=1&star=2"},
    {[](To to) { Api::sweepMission(1, to); }, "game/mission/sweep", "missionId=1"},
    {[](To to) { Api::getChest(1, 2, to); }, "game/mission/getChest", "topMissionId=1&grade=2"},
    {[](To to) { Api::recruit(1, to); }, "game/recruit/recruit", "recruitType=1&summonCount=2&recruitCount=3"},
    {[](To to) { Api::recruit(1, to, true); }, "game/recruit/recruit",
     "recruitType=1&summonCount=2&recruitCount=3&guide=1"},
    {[](To to) { Api::createContract(1, to); }, "game/recruit/createContract", "recruitId=1"},
    {[](To to) { Api::employ(1, to); }, "game/recruit/employ", "recruitId=1"},
    {[](To to) { Api::disbandRecruit(1, to); }, "game/recruit/disband", "recruitId=1"},
    {[](To to) { Api::disbandRecruits("a", to); }, "game/recruit/disbandAll", "recruitIds=a"},
    {[](To to) { Api::getGuildInfo(to); }, "game/guild/guildInfo"},
    {[](To to) { Api::getDetailGuildInfo(to); }, "game/guild/detailGuildInfo"},
    {[](To to) { Api::getGuildList(to); }, "game/guild/guildList"},
    {[](To to) { Api::searchGuild(1, to); }, "game/guild/searchGuild", "guildId=1"},
    {[](To to) { Api::applyGuild(1, to); }, "game/guild/applyGuild", "guildId=1"},
    {[](To to) { Api::createGuild("a", 2, to); }, "game/guild/createGuild", "guildName=a&flagId=2"},
    {[](To to) { Api::getRequireList(to); }, "game/guild/getRequireList"},
    {[](To to) { Api::agreeGuildRequire(1, to); }, "game/guild/agreeGuildRequire", "playerId=1"},
    {[](To to) { Api::ignoreGuildRequire(1, to); }, "game/guild/ignoreGuildRequire", "playerId=1"},
    {[](To to) { Api::setApplyType(1, to); }, "game/guild/setApplyType", "applyType=1"},
    {[](To to) { Api::setPost(1, 2, to); }, "game/guild/setPost", "memberId=1&post=2"},
    {[](To to) { Api::fireMember(1, to); }, "game/guild/fireMember", "memberId=1"},
    {[](To to) { Api::editGuildPostName("a", "b", "c", "d", to); }, "game/guild/editGuildPostName",
     "postName3=a&postName2=b&postName1=c&postName0=d"},
    {[](To to) { Api::changeGuildFlagId(1, to); }, "game/guild/changeFlag", "flagId=1"},
    {[](To to) { Api::editGuildAnnouncement("a", to); }, "game/guild/editAnnouncement", "announcement=a"},
    {[](To to) { Api::invest(1, 2, to); }, "game/guild/invest", "buildId=1&investId=2"},
    {[](To to) { Api::quitGuild(to); }, "game/guild/quitGuild"},
    {[](To to) { Api::disbandGuild(to); }, "game/guild/disbandGuild"},
    {[](To to) { Api::getGuildBossInfo(1, 2, to); }, "game/guild/getBossInfo", "guildId=1&topDungeonId=2"},
    {[](To to) { Api::setGuildDungeonSetting(1, 2, 3, to); }, "game/guild/setGuildDungeon",
     "guildId=1&nextId1=2&nextId2=3"},
    {[](To to) { Api::checkCDTime(to); }, "game/guild/checkCDTime"},
    {[](To to) { Api::getGuildAuctionList(1, 2, to); }, "game/guild/getGuildDpk", "guildId=1&bossId=2"},
    {[](To to) { Api::guildAuction(1, 2, to); }, "game/guild/auction", "id=1&dkpCount=2"},
    {[](To to) { Api::getGuildShop(1, to); }, "game/guild/getGuildShop", "guildId=1"},
    {[](To to) { Api::guildShopBuyItem(1, to); }, "game/guild/buyItem", "shopItemId=1"},
    {[](To to) { Api::getGuildLeagueInfo2(false, to); }, "game/guild/getSelfGuildLeagueInfo", "getAll=0"},
    {[](To to) { Api::guildLeagueBuyItem(1, 2, to); }, "game/guild/buyLeagueItem", "idx=1&itemId=2"},
    {[](To to) { Api::getGuildLeagueInfo1(1, 2, 3, 4, "e", 6, 7, 8, to); },
     "game/guild/getGuildLeagueInfo",
     "serverId=1&guildId=2&fortressLevel=3&playerId=4&playerName=e&playerModel=6&playerFigure=7&playerLevel=8",
     {.host = "cross", .timeout = 10}},
    {[](To to) { Api::getGuildLeagueRank(1, 2, to); },
     "game/guild/guildLeagueBattleRank",
     "serverId=1&guildId=2",
     {.host = "cross"}},
    {[](To to) { Api::setGuildLeagueArrange(1, 2, 3, 4, 5, to); },
     "game/guild/setGuildLeagueArrange",
     "serverId=1&guildId=2&flag1=3&flag2=4&flag3=5",
     {.host = "cross"}},
    {[](To to) { Api::setGuildLeagueDefender(1, 2, 3, 4, to); },
     "game/guild/setGuildLeagueDefender",
     "serverId=1&guildId=2&post=3&defenderId=4",
     {.host = "cross"}},
    {[](To) { Api::setGuildLeagueDefenderBackground(1, 2, 3, 4); },
     "game/guild/setGuildLeagueDefender",
     "serverId=1&guildId=2&post=3&defenderId=4",
     {.host = "cross", .own = true, .spinner = false}},
    {[](To to) { Api::getGuildLeagueOpponent(2, 7, to); },
     "game/guild/getGuildLeagueOpponent",
     "playerId=7",
     {.host = "other"}},
    {[](To to) { Api::getGuildCompaignInfo(to); }, "game/guildcompaign/getCompaignInfo"},
    {[](To to) { Api::searchOpponent(to); },
     "game/guildcompaign/searchOpponent",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::startGuildCompaignBattle(1, 2, "c", 4, 5, to); }, "game/guildcompaign/startBattle",
     "oppServerId=1&opponentId=2&oppName=c&oppLevel=4&oppGender=5"},
    {[](To to) { Api::endGuildCompaignBattle(true, to); }, "game/guildcompaign/endBattle", "logId=22&result=1"},
    {[](To to) { Api::getGuildCompaignOpponentInfo(1, to); }, "game/guildcompaign/getOpponentInfo", "opponentId=1"},
    {[](To to) { Api::getGuildCompaignLog(to); },
     "game/guildcompaign/getLog",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::getGuildCompaignTop100(to); },
     "game/guildcompaign/getTop100",
     "serverId=1&playerId=7",
     {.host = "cross"}},
    {[](To to) { Api::resetGuildCompaignTimes(to); }, "game/guildcompaign/resetTimes"},
    {[](To to) { Api::resetGuildCompaignCd(to); }, "game/guildcompaign/resetCd"},
    {[](To to) { Api::guildCompaignBuyItem(1, 2, to); }, "game/guildcompaign/buyItem", "idx=1&itemId=2"},
    {[](To to) { Api::guildCompaignReset(to); }, "game/guildcompaign/resetItem"},
    {[](To to) { Api::getExpeditionInfo(to); }, "game/expedition/getExpeditionInfo"},
    {[](To to) { Api::getExpeditionMap(to); }, "game/expedition/getExpeditionMap"},
    {[](To to) { Api::resetExpeditionMap(to); }, "game/expedition/resetExpeditionMap"},
    {[](To to) { Api::getExpeditionOpponent(1, to); }, "game/expedition/getOpponent", "expeditionId=1"},
    {[](To to) { Api::startExpeditionBattle(1, 2, 3, 4, 5, 6, to); }, "game/expedition/startBattle",
     "heroId1=1&heroId2=2&heroId3=3&heroId4=4&heroId5=5&heroId6=6"},
    {[](To to) {
         // Heroes are given as 9, 7 and expected as 7, 9, so they are sorted by id before being
         // numbered from 1. Each keeps its own blood: hero 7 has 0 and hero 9 has 50. The
         // opponents are numbered from 1 again, and the outcome 0 is sent as win=0.
         Api::endExpeditionBattle(1, 0, {{9, 50}, {7, 0}}, {{8, 30}}, to);
     },
     "game/expedition/endBattle",
     "expeditionId=1&win=0&heroId1=7&heroBlood1=0&heroId2=9&heroBlood2=50&opponentId1=8&opponentBlood1=30"},
    {[](To to) { Api::getExpeditionReward(1, to); }, "game/expedition/getExpeditionReward", "expeditionId=1"},
    {[](To to) { Api::expeditionBuyItem(1, 2, to); }, "game/expedition/buyItem", "idx=1&itemId=2"},
    {[](To to) { Api::expeditionReset(to); }, "game/expedition/resetItem"},
    {[](To to) { Api::checkExploration(to); }, "game/exploration/checkExploration"},
    {[](To to) { Api::sendHero(1, "b", 3, to); }, "game/exploration/sendHero",
     "explorationId=1&formation=b&battlePower=3"},
    {[](To to) { Api::callback(1, to); }, "game/exploration/callback", "explorationId=1"},
    {[](To to) { Api::getReward(1, to); }, "game/exploration/getReward", "explorationId=1"},
    {[](To to) { Api::mountsRide(1, to); }, "game/mounts/mountsRide", "mountsId=1"},
    {[](To to) { Api::mountsUnload(to); }, "game/mounts/mountsUnload"},
    {[](To to) { Api::mountsLevelUp(1, 2, to); }, "game/mounts/mountsLevelUp", "mountsId=1&level=2"},
    {[](To to) { Api::mountsClassUp(1, 2, to); }, "game/mounts/mountsClassUp", "mountsId=1&class=2"},
    {[](To to) { Api::getActivityCumulateInfo(to); }, "game/activity/getActivityCumulateInfo"},
    {[](To to) { Api::getActivityCumulateReward(1, to); }, "game/activity/getActivityCumulateReward", "cumulateId=1"},
    {[](To to) { Api::getActivityChargeReward(to); }, "game/activity/getActivityChargeReward"},
    {[](To to) { Api::getActivityRebateReward(to); }, "game/activity/getActivityRebateReward"},
    {[](To to) { Api::getActivityRebateCount(to); }, "game/activity/getActivityRebateCount"},
    {[](To to) { Api::getActivityLuckyReward(to); }, "game/activity/getLuckyTableReward"},
    {[](To to) { Api::exchange(1, to); }, "game/activity/exchange", "exchangeType=1"},
    {[](To to) { Api::refreshExchangeTimes(1, to); }, "game/activity/refreshExchangeTimes", "exchangeType=1"},
    {[](To to) { Api::getSaleReward(1, to); }, "game/activity/getSaleReward", "times=1"},
    {[](To to) { Api::getInitialHero(to); }, "game/activity/getInitialHero"},
    {[](To to) { Api::getInitialMounts(to); }, "game/activity/getInitialMounts"},
    {[](To to) { Api::getActivityRankInfo(to); }, "game/activity/getRankInfo"},
    {[](To to) { Api::sevenDaySign(1, 2, to); }, "game/activity/signRecord", "signDay=1&type=2"},
    {[](To to) { Api::receiveActivityYueka(to); }, "game/activity/receiveActivityYueka"},
    {[](To to) { Api::getActivityDungeonDetailInfo(to); }, "game/activity/getActivityDungeonDetailInfo"},
    {[](To to) { Api::getActivityDungeonReward(1, 2, to); }, "game/activity/getActivityDungeonReward",
     "dungeonId=1&type=2"},
    {[](To to) { Api::getActivityPlanInfo(to); }, "game/activity/getActivityPlanInfo"},
    {[](To to) { Api::startActivityPlanInfo(to); }, "game/activity/startActivityPlan"},
    {[](To to) { Api::receiveActivityPlanInfo(1, to); }, "game/activity/receiveActivityPlan", "level=1"},
    {[](To to) { Api::getActivityRewardInfo(to); }, "game/activity/getActivityRechargeInfo"},
    {[](To to) { Api::getActivityRechargeReward(to); }, "game/activity/getActivityRechargeReward"},
    {[](To to) { Api::sendBugInfo("a", "b", "c", "d", "e", to); }, "game/activity/sendBugInfo",
     "content=a&tel=b&qq=c&phone=d&sys=e"},
    {[](To to) { Api::getFriendList(to); }, "game/friend/getFriendList"},
    {[](To to) { Api::getFriendRequire(to); }, "game/friend/getFriendRequire"},
    {[](To to) { Api::commitRequire(1, to); }, "game/friend/commitRequire", "friendId=1"},
    {[](To to) { Api::commitRequireAll(to); }, "game/friend/commitRequireAll"},
    {[](To to) { Api::ignoreRequire(1, to); }, "game/friend/ignoreRequire", "friendId=1"},
    {[](To to) { Api::addFriend(1, to); }, "game/friend/addFriend", "friendId=1"},
    {[](To to) { Api::deleteFriend(1, to); }, "game/friend/deleteFriend", "friendId=1"},
    {[](To to) { Api::searchFriend(1, to); }, "game/friend/searchFriend", "friendId=1"},
    {[](To to) { Api::randPlayer(to); }, "game/friend/randPlayer"},
    {[](To to) { Api::getFriendInfo(1, to); }, "game/friend/getFriendInfo", "friendId=1"},
    {[](To to) { Api::getFriendInfo(1, 2, to); },
     "game/friend/getFriendInfo",
     "friendId=1&serverId=2",
     {.host = "other", .timeout = 10}},
    {[](To to) { Api::getSendEnergy(to); }, "game/friend/getSendEnergy"},
    {[](To to) { Api::sendEnergy(1, to); }, "game/friend/sendEnergy", "friendId=1"},
    {[](To to) { Api::sendEnergyAll(to); }, "game/friend/sendEnergyAll"},
    {[](To to) { Api::receiveEnergy(1, to); }, "game/friend/receiveEnergy", "id=1"},
    {[](To to) { Api::receiveEnergyAll(to); }, "game/friend/receiveEnergyAll"},
    {[](To to) { Api::getAllMessage(to); }, "game/message/getAllMessage"},
    {[](To to) { Api::getAllSendMessage(to); }, "game/message/getAllSendMessage"},
    {[](To to) { Api::readMessage(1, to); }, "game/message/readMessage", "messageId=1"},
    {[](To to) { Api::getAnnex(1, to); }, "game/message/getAnnex", "messageId=1"},
    {[](To to) { Api::deleteMessage(1, to); }, "game/message/deleteMessage", "messageId=1"},
    {[](To to) { Api::clearReadedMessage(to); }, "game/message/clearReadedMessage"},
    {[](To to) { Api::sendMessage(1, "b", to); }, "game/message/sendMessage", "addresseeId=1&content=b"},
    {[](To to) { Api::heroAdvance(1, to); }, "game/hero/heroAdvance", "heroId=1"},
    {[](To to) { Api::upStar(to); }, "game/hero/upStar"},
    {[](To to) { Api::enhanceOccupation(1, 2, to); }, "game/hero/strengthen", "heroId=1&level=2"},
    {[](To to) { Api::skillLevelUp(1, 2, to); }, "game/hero/skillLevelUp", "heroId=1&skillId=2"},
    {[](To to) { Api::learnCastellanSkill(1, to); }, "game/hero/learnCastellanSkill", "skillId=1"},
    {[](To to) { Api::disband(1, to); }, "game/hero/disbandHero", "heroId=1"},
    {[](To to) { Api::seniorDisband(1, to); }, "game/hero/seniorDisbandHero", "heroId=1"},
    {[](To to) { Api::inheritHero(1, 2, to); }, "game/hero/inheritHero", "inheritHeroId=1&playerHeroId=2"},
    {[](To to) { Api::useDestiny(1, to); }, "game/hero/useDestiny", "itemId=1"},
    {[](To to) { Api::unUseDestiny(to); }, "game/hero/unUseDestiny"},
    {[](To to) { Api::disassembleDestinyItem(1, to); }, "game/hero/disassembleDestiny", "itemId=1"},
    {[](To to) { Api::useItem(1, to); }, "game/item/useItem", "itemId=1"},
    {[](To to) { Api::openItem(1, 2, to); }, "game/item/openItem", "fromId=1&addId=2"},
    {[](To to) { Api::composeRecipe(1, to); }, "game/item/compose", "recipeId=1"},
    {[](To to) { Api::assembleItem(1, to); }, "game/item/assemble", "itemId=1"},
    {[](To to) { Api::disassembleItem(1, to); }, "game/item/disassemble", "itemId=1"},
    {[](To to) { Api::soldItem(1, 2, to); }, "game/item/sold", "itemId=1&count=2"},
    {[](To to) { Api::useExpPotion(1, 2, to); }, "game/item/useExpPotion", "heroId=1&itemId=2"},
    {[](To to) { Api::useExpPotionByCount(1, 2, 3, to); }, "game/item/useExpPotionByCount",
     "heroId=1&itemId=2&count=3"},
    {[](To to) { Api::equip(1, 2, to); }, "game/equipment/equip", "equipmentId=1&heroId=2"},
    {[](To to) { Api::unload(1, to); }, "game/equipment/unload", "equipmentId=1"},
    {[](To to) { Api::soldEquipment(1, to); }, "game/equipment/sold", "playerEquipmentId=1"},
    {[](To to) { Api::buildCastle(to); }, "game/manor/buildCastle"},
    {[](To to) { Api::getTax(to); }, "game/manor/getTax"},
    {[](To to) { Api::activateManorHero(1, to); }, "game/manor/activate", "manorHeroId=1"},
    {[](To to) { Api::getMarketInfo(to); }, "game/manor/getMarketInfo"},
    {[](To to) { Api::marketBuyItem(1, 2, to); }, "game/manor/buyItem", "idx=1&itemId=2"},
    {[](To to) { Api::marketReset(to); }, "game/manor/resetItem"},
    {[](To to) { Api::enchantEquipment(1, 2, to); }, "game/manor/enchantEquipment", "playerEquipmentId=1&type=2"},
    {[](To to) { Api::decomposeEquipment("a", to); }, "game/manor/decomposeEquipment", "equipmentIdArray=a"},
    {[](To to) { Api::recruitMiner(to); }, "game/manor/recruitMiner"},
    {[](To to) { Api::recruitMiner(to, true); }, "game/manor/recruitMiner", "guide=1"},
    {[](To to) { Api::refreshMiner(to); }, "game/manor/refreshMiner"},
    {[](To to) { Api::refreshMiner(to, true); }, "game/manor/refreshMiner", "guide=1"},
    {[](To to) { Api::employMiner(to); }, "game/manor/employMiner"},
    {[](To to) { Api::gain(to); }, "game/manor/gain"},
    {[](To to) { Api::immediateGain(to); }, "game/manor/immediateGain"},
    {[](To to) { Api::immediateGain(to, true); }, "game/manor/immediateGain", "guide=1"},
};

// Works out the query that the server should see for a row. A plain GET with "heroId=1" becomes
// "heroId=1&version=1.0.0". The text is in clear for encrypted calls too, because the comparison
// is made on readable parameters.
std::string queryOf(const Call& call) {
    const std::string parameters = call.parameters;
    // A call without parameters sends no query at all, not even the version, as with
    // levelUpReward. A POST has none either, whatever its parameters, since they travel in the
    // body.
    if (parameters.empty() || call.manner.post) return "";
    // The parameter itself marks the calls sent in clear: bindUser, getServerList and
    // checkVersion. No separate member of Manner has to be kept in step with it.
    const bool clear = parameters.find("notEncrypted") != std::string::npos;
    // The debug flag goes in front and the version at the end, so checkVersion gives
    // "debug=1&gameVersion=1.0.0&channel_id=11&notEncrypted=1&version=1.0.0". The comparison is by
    // exact text, so these places matter.
    return (clear ? "debug=1&" : "") + parameters + "&version=1.0.0";
}

/// The store values that calls send without being given them.
class CatalogueTest : public HttpFixture {
protected:
    // Runs before each test, so both tests start from the same stores. Changing a number here
    // means changing the rows that expect it.
    CatalogueTest() {
        // The id 7 and server 1 reappear as "serverId=1&playerId=7" in calls to the cross host
        // such as searchOpponent. The energy of 300 becomes energyRecord in dungeonKillBoss, and
        // the summon value 2 becomes summonCount in recruit.
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(
                R"({"id": 7, "player_name": "Wren", "vip_level": 9, "energy": 300, "server_id": 1, "summon": 2})"),
            false);
        // Three records make recruit send recruitCount=3. The doubled braces in the format stand
        // for single ones, so the first record is read from {"id": 1}.
        for (const int id : {1, 2, 3})
            playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(fmt::format(R"({{"id": {}}})", id)));
        // bindUser is called with 1 only; this is the userId that it adds.
        playerData()->setThirdPartyId(123456789);
        // addShopOrder(2) is given the product alone and takes shopId=1 from this setting. The
        // setting is a string, as it would be when read from a configuration.
        Settings::setOverride("KEY_SHOP_ID", "1");
    }
};

// The order of the steps matters here. The spinner and the waiting requests can only be seen
// between sending and delivering, and what was received only afterwards. One fixture serves the
// whole table, so the state a call leaves behind is still there for the rows that follow.
TEST_F(CatalogueTest, EveryCallReachesItsHostWithItsParametersInOrder) {
    for (const Call& call : kCatalogue) {
        // Adds the path to the message of a failed check inside the loop, since the line number is
        // the same for each row. Rows that share a path, such as the two for getFriendInfo, have
        // to be told apart by the values in the message.
        SCOPED_TRACE(call.path);
        const Manner& manner = call.manner;
        call.send(listener());
        // The count must be exactly 1 or 0: a call that raised the spinner twice would fail here
        // too. The counterpart after delivery expects 0, so each raise needs a matching release.
        EXPECT_EQ(m_display.spinners, manner.spinner ? 1 : 0);
        // Shows which client took the request. A call on the engine's client leaves this count at
        // 0, so a row with the wrong value of own fails even if the request itself arrives
        // correctly.
        EXPECT_EQ(KrHttpClient::getInstance()->pendingCount(), manner.own ? 1 : 0);
        // Lets the request reach the server and the answer come back. Without it nothing would be
        // received, and the spinner would still be showing at the start of the next row.
        deliverAll();

        // Takes the requests out of the fixture, so the next row finds only its own.
        const std::vector<Received> received = takeReceived();
        // An assertion that stops the test, because the lines below read the first element. A call
        // that sends nothing, or sends two requests, therefore ends the walk, and the rows after
        // it are not tried.
        ASSERT_EQ(received.size(), 1u);
        // The expected path for getGuildLeagueRank is "/cross/game/guild/guildLeagueBattleRank". A
        // call sent to the wrong host fails here even when the rest of its path is right.
        EXPECT_EQ(received[0].path, fmt::format("/{}/{}", manner.host, call.path));
        EXPECT_EQ(received[0].method, manner.post ? "POST" : "GET");
        // The whole text is compared, so a missing, additional or misplaced parameter fails, not
        // only a wrong value.
        EXPECT_EQ(received[0].query, queryOf(call));
        // The body of a POST is the parameters alone, without the version that a GET carries. A
        // GET must have an empty body.
        EXPECT_EQ(received[0].body, manner.post ? call.parameters : "");
        // The answer must have taken the spinner down again; a call that never raised one must not
        // push the count below zero.
        EXPECT_EQ(m_display.spinners, 0);
        // The exchange empties the list for the next row and hands its old contents to the loop,
        // which keeps them alive until it ends. Calls that ignore the listener, such as iapPay and
        // setGuildLeagueDefenderBackground, put nothing in this list, so for them the loop has no
        // timeout to compare.
        for (const Ref<HttpResponse>& response : std::exchange(m_successes, {})) {
            // The response still refers to the request it answers, which is how the timeouts can
            // be read after delivery.
            EXPECT_EQ(response->request->connectTimeout, manner.timeout);
            EXPECT_EQ(response->request->transferTimeout, manner.timeout);
        }
    }
    // Failures gather over all rows and are checked once. The trace with the path has ended by
    // then, so the failed response itself must tell which call it came from.
    EXPECT_THAT(m_failures, testing::IsEmpty());
}

// Kept out of the table because its rows hold fixed text, while the action key is known only once
// the stores exist.
TEST_F(CatalogueTest, ALeaguePermitCarriesTheStoredActionKey) {
    // The key is not an argument; only the action type 1 is given, and the call fetches the key
    // from the player data by itself.
    Api::guildLeagueGetPermit(1, listener());
    deliverAll();
    // The key is read again after the call, so this also relies on sending and answering leaving
    // it unchanged. If nothing arrived, at throws and the test fails instead of reading past the
    // end of an empty list. The version is expected last, as in queryOf.
    EXPECT_EQ(takeReceived().at(0).query,
              "actionType=1&actionKey=" + playerData()->getGuildLeagueActionKey() + "&version=1.0.0");
}

}  // namespace
