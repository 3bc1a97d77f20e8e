/*
 * Reads another player's summary from JSON and stamps it with the time of reading, from which its
 * age is judged later.
 */
#include "Model/Social/FriendInfo.h"

#include "Util/Util.h"

namespace {

constexpr int kFreshSeconds = 300;

std::optional<std::string> textOrNothing(const JsonValue& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

}  // namespace

bool FriendInfo::initWithJson(const JsonValue& object) {
    PlayerInfo::initWithJson(object);
    m_guildName = textOrNothing(object["guildName"]);
    m_guildPost = textOrNothing(object["guildPost"]);
    // Emptied first, so that reading into the same object again replaces the heroes instead of
    // adding to them.
    m_heroes.clear();
    for (const JsonValue& hero : object["hero"]) m_heroes.emplace_back(PlayerHero::create(hero));
    m_RefreshTime = Util::getCurrentTime();
    return true;
}

bool FriendInfo::needRefresh() const {
    // A summary read at 1000 still counts as fresh at 1300 and is due from 1301 on.
    return m_RefreshTime + kFreshSeconds < Util::getCurrentTime();
}

bool SimpleHeroInfo::initWithJson(const JsonValue& object) {
    PlayerHero::initWithJson(object["hero"]);
    m_reportedPower = object["battle_power"].asInt();
    m_equipmentPower = object["equipement_power"].asInt();
    return true;
}
