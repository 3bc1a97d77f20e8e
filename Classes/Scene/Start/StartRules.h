#pragma once

#include "Prelude.h"

/// The keys of the advisory's lines.
inline constexpr std::array kHealthAdvice{"HEALTH_TIPS_1", "HEALTH_TIPS_2", "HEALTH_TIPS_3", "HEALTH_TIPS_4"};

/// "S12_Reedholm" taken apart at its first "_". A name without one has no number.
struct ServerName {
    std::string number;
    std::string title;

    static ServerName of(const std::string& name);
};

/// A run of at most ten servers of the list. Blocks are cut from the end, so only the first can be short.
struct ServerBlock {
    int first = 0;
    int count = 0;

    int last() const { return first + count - 1; }
    bool operator==(const ServerBlock&) const = default;
};
std::vector<ServerBlock> serverBlocks(int serverCount);

/// Servers in this state are listed but cannot be picked from their block.
inline constexpr int kServerStateClosed = 4;
/// Nothing for an unknown state.
std::optional<std::string> serverStatusPicture(int state);

/// Whether the chosen server is one of the setting "EXEMPT_SERVER_URLS", which get neither the announcement nor the
/// bind button.
bool isCurrentServerExempt();

/// The key of the tip that refuses the entries, or null when they may be sent.
const char* loginRefusal(const std::string& name, const std::string& password);
const char* registrationRefusal(const std::string& name, const std::string& password);

/// The two figures that a player can be. Their numbers are sent as the gender.
enum class Castellan { none = 0, hunter = 1, mage = 2 };
int castellanModelOf(Castellan gender);
/// The figure on whose side of the slanted line through `center` a point lies; the line itself is the mage's.
Castellan figureAt(Vec2 point, Vec2 center);
