/*
 * Answers questions about flags, posts, investments and restocking, and reads the player's own
 * guild standing from the store. The readers give 0, false or an empty text when the record is
 * missing, so screens can call them outside a guild.
 */
#include "Scene/Guild/GuildRules.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Util.h"
#include "Widget/Icon/PictureRequest.h"

namespace guild {
namespace {
constexpr int kFirstEquipmentIcon = 10000;
constexpr int kLastEquipmentIcon = 19999;
}  // namespace

std::optional<std::string> flagPicture(int flagId) {
    if (flagId == 0) return "image/guild/guild_default_flag.png";
    // Ids share one range: 9999 is still an item's icon, 10000 to 19999 are equipment, and 20000
    // has no picture.
    if (flagId < kFirstEquipmentIcon) return pictures::item(flagId);
    if (flagId <= kLastEquipmentIcon) return pictures::equipment(flagId);
    return std::nullopt;
}

bool mayActOn(int post, GUILD_EVENT event, int otherPost) {
    // Having the permission is not enough: post 3 may act on post 2, but not on another 3.
    return GameConstantManager::sharedInstance()->getGuildPermission(post, event) && otherPost < post;
}

bool hasOpenInvestment(const PlayerGuildBuild* investments, int hallLevel) {
    // An amount of 0 means that the investment is still to be made, and no record at all counts
    // the same. The second one also needs the hall level that opens the shop.
    if (!investments || investments->getInvest1() == 0) return true;
    return investments->getInvest2() == 0 && hallLevel >= gameConstant(KEY_GUILD_SHOP_OPEN_LEVEL);
}

int secondsToRestock(int todaysRestock, int now) {
    // At the very second of the restock the next one is a full day off; 600 seconds before it, the
    // answer is 600. The clamp keeps the result between 0 and a day if the time given is not
    // today's.
    const int next = now >= todaysRestock ? todaysRestock + kSecondsPerDay : todaysRestock;
    return std::clamp(next - now, 0, kSecondsPerDay);
}

int ownId() {
    const GuildInfo* guild = playerData()->getGuildInfo();
    return guild ? guild->getId() : 0;
}

int hallLevel() {
    const GuildInfo* guild = playerData()->getGuildInfo();
    return guild ? guild->getGuildBuild1Level() : 0;
}

int ownPost() {
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    return membership ? membership->getPost() : 0;
}

int ownMoney() {
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    return membership ? membership->getGuildMoney() : 0;
}

int ownDkp(int topDungeonId) {
    const GuildPlayerDkp* points = playerData()->getGuildPlayerDkp(topDungeonId);
    // No record and a balance of 0 look alike here; BidTerms reads the record itself to tell them
    // apart.
    return points ? points->getDkpNum() : 0;
}

bool may(GUILD_EVENT event) {
    return GameConstantManager::sharedInstance()->getGuildPermission(ownPost(), event);
}

bool isSelf(int playerId) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return player && player->getId() == playerId;
}

std::string postName(int post) {
    const GuildInfo* guild = playerData()->getGuildInfo();
    return guild ? guild->getPostName(post) : "";
}

std::string levelText(int level) {
    return fmt::format("Lv {}", level);
}

std::string rankText(const GuildInfo& guild) {
    return fmt::format("{}({})", guild.getScoreRank(), guild.getGuildScore());
}

}  // namespace guild
