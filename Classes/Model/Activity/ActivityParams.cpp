/*
 * Turns JSON into event definitions and reward records. A definition first fills its fields
 * through the base, then shifts its times, and last calls `initParams`, where each kind parses the
 * text that the first step stored.
 */
#include "Model/Activity/ActivityParams.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"

namespace {

constexpr int kCoinItemId = 17;
constexpr int kDiamondItemId = 18;

// 3 and 3.0 pass; 2.5, a string or a boolean does not.
bool isWholeNumber(const JsonValue& value) {
    return value.isNumber() && value.asDouble() == std::trunc(value.asDouble());
}

}  // namespace

bool ActivityParams::initWithJson(const JsonValue& object) {
    BaseModel::initWithJson(object);
    adjustTime();
    initParams();
    return true;
}

bool IntegerRecord::initWithJson(const JsonValue& object) {
    // Copies only the whole numbers, so the base never sees another value and those fields are
    // left unset.
    JsonValue integers = JsonValue::object();
    for (const std::string& key : object.keys()) {
        if (isWholeNumber(object[key])) integers.set(key, object[key]);
    }
    return BaseModel::initWithJson(integers);
}

bool RewardingRecord::initWithJson(const JsonValue& object) {
    m_RewardVector = recordsOf<RewardModel>(object["reward"]);
    return IntegerRecord::initWithJson(object);
}

std::string ActivityCurrency::iconOf(int currency) {
    switch (currency) {
    case diamond: return "icon_diamond.png";
    case coin: return "icon_coin.png";
    case energy: return "icon_energy.png";
    case summon: return "icon_summon.png";
    default: return {};
    }
}

int getRewardOwnedCount(int id) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Diamonds and coins are held in the player's record, not among the items, so their ids are
    // caught before the item lookup.
    if (id == kDiamondItemId) return player ? player->getDiamond() : 0;
    if (id == kCoinItemId) return player ? player->getCoin() : 0;
    return ownedCount(id);
}

void ActivityAnnouncementParams::initParams() {
    const JsonValue params = parsedParams();
    m_Title = params["title"].asString();
    m_Content = params["content"].asString();
}
