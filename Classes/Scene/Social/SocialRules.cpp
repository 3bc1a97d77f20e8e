/*
 * Decides what chat, friends, mail and bug reports allow, and in what order friends and mails are
 * listed. The functions keep no state: they work from their arguments, the game constants and the
 * stored player data. A refusal function tests its conditions in turn and returns the text for the
 * first that fails, or nullopt when the action may go ahead.
 */
#include "Scene/Social/SocialRules.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/SocialRecords.h"
#include "Widget/Tips/FriendInfoTips.h"

#include <charconv>

namespace social {
namespace {
constexpr int kChatVipLevel = 9;
/// No player has this id or a lower one.
constexpr int kLastReservedId = 2000;
constexpr int kSecondsBetweenBugReports = 600;
}  // namespace

std::optional<std::string> chatRefusal(const ChatAttempt& attempt) {
    const int interval = gameConstant(KEY_CHAT_INTERVAL);
    // With an interval of 10 and 4 seconds gone by, the text names the 6 still to wait. This test
    // comes first, so an empty line sent too early is told about the wait.
    if (attempt.secondsSinceLastLine < interval)
        return tr("STRING_CHAT_TIPS_1", interval - attempt.secondsSinceLastLine);
    if (attempt.vipLevel < kChatVipLevel || attempt.playerLevel < attempt.chatLevel) {
        return tr("STRING_CHAT_TIPS_4", attempt.chatLevel, kChatVipLevel);
    }
    if (attempt.empty) return tr("STRING_CHAT_TIPS_2");
    return std::nullopt;
}

Acquaintance requesterOf(const PlayerFriend& friendship) {
    return {friendship.getPlayerId1(), friendship.getPlayerLevel1(), friendship.getPlayerName1(),
            friendship.getPlayerGender1()};
}

Acquaintance otherSideOf(const PlayerFriend& friendship, int playerId) {
    if (friendship.getPlayerId1() == playerId) {
        return {friendship.getPlayerId2(), friendship.getPlayerLevel2(), friendship.getPlayerName2(),
                friendship.getPlayerGender2()};
    }
    return friendship.getPlayerId2() == playerId ? requesterOf(friendship) : Acquaintance();
}

bool isFriend(int playerId) {
    return std::ranges::any_of(playerData()->getPlayerFriendArray(), [playerId](const PlayerFriend* friendship) {
        return friendship->getPlayerId1() == playerId || friendship->getPlayerId2() == playerId;
    });
}

bool friendSort(const PlayerFriend* a, const PlayerFriend* b) {
    return a->getLastLoginTime() > b->getLastLoginTime();
}

std::variant<int, std::string> searchedId(std::string_view typed) {
    // from_chars alone would accept a leading minus and would read 12ab as 12, so anything but
    // digits is refused beforehand.
    if (typed.find_first_not_of("0123456789") != std::string_view::npos) return tr("STRING_FRIEND_TIPS_4");
    int number = 0;  // stays 0 for a text that is empty or too long
    std::from_chars(typed.data(), typed.data() + typed.size(), number);
    // The shown number is the id plus the offset. If the offset were 10000, typing 12001 would
    // give 2001 and pass, while 12000 would give 2000 and be refused.
    const int id = number - FriendInfoTips::kShownIdOffset;
    if (id <= kLastReservedId) return tr("STRING_FRIEND_TIPS_5");
    return id;
}

int giftsLeftToday() {
    // A missing record counts as nothing received. The result drops below zero when the count
    // exceeds the limit, which giftRefusal treats like zero.
    const PlayerFriendEnergy* today = playerData()->getPlayerFriendEnergy();
    return gameConstant(KEY_FRIEND_RECEIVE_TIMES) - (today ? today->getReceiveTimes() : 0);
}

std::optional<std::string> giftRefusal() {
    if (giftsLeftToday() <= 0) return tr("STRING_FRIEND_TIPS_1");
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (player->getEnergy() >= player->getEnergyMax()) return tr("STRING_FRIEND_TIPS_2");
    return std::nullopt;
}

bool messageSort(const PlayerMessage* a, const PlayerMessage* b) {
    const auto urgency = [](const PlayerMessage* mail) {
        // Tuples compare from left to right and the greater comes first: a read mail with an
        // attachment precedes an unread one without, however new. Equal mails give false both
        // ways, as sorting requires.
        return std::tuple(mail->hasAnnex(), mail->getIsRead() == 0, mail->getCreateTime());
    };
    return urgency(a) > urgency(b);
}

std::optional<std::string> bugReportRefusal(const std::string& text, int lastReportTime, int now) {
    if (text.empty()) return tr("STRING_BUG_TIPS_1");
    // A gap of 599 is refused, and 600 passes.
    if (now - lastReportTime < kSecondsBetweenBugReports) return tr("STRING_BUG_TIPS_2");
    return std::nullopt;
}

}  // namespace social
