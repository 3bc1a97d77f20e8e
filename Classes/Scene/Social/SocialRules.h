#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

// The rules of chat, friends and mail. A refusal is the text that tells the player why.
namespace social {

// ---- Chat

struct ChatAttempt {
    int secondsSinceLastLine = 0;
    int vipLevel = 0;
    int playerLevel = 0;
    /// The lowest player level that may chat.
    int chatLevel = 0;
    bool empty = false;
};

std::optional<std::string> chatRefusal(const ChatAttempt& attempt);

// ---- Friends

/// One side of a friendship.
struct Acquaintance {
    int id = 0;
    int level = 0;
    std::string name;
    int gender = 1;
};

Acquaintance requesterOf(const PlayerFriend& friendship);
/// The side that is not that player; nobody when neither is.
Acquaintance otherSideOf(const PlayerFriend& friendship, int playerId);
bool isFriend(int playerId);
/// Whoever was seen last comes first.
bool friendSort(const PlayerFriend* a, const PlayerFriend* b);

/// The id of the player whose shown number was typed, or the refusal.
std::variant<int, std::string> searchedId(std::string_view typed);

/// How many more gifts of energy the player may take today.
int giftsLeftToday();
std::optional<std::string> giftRefusal();

// ---- Mail

/// Unclaimed attachments first, then the unread, then the newest.
bool messageSort(const PlayerMessage* a, const PlayerMessage* b);
std::optional<std::string> bugReportRefusal(const std::string& text, int lastReportTime, int now);

}  // namespace social
