#include "Scene/TeamCampaign/TeamCompaignOpponent.h"

#include "Manager/Reply.h"

TeamCompaignOpponent TeamCompaignOpponent::fromJson(const JsonValue& object) {
    const auto team = [&object](const char* key) { return Reply::recordsOf<PlayerHero>(object[key]); };
    return {.id = object["id"].asInt(),
            .server = object["server"].asInt(),
            .name = object["name"].asString(),
            .gender = object["gender"].asInt(),
            .figure = object["figure"].asInt(),
            .score = object["score"].asInt(),
            .level = object["level"].asInt(),
            .vipLevel = object["vip_level"].asInt(),
            .offset = object["offset"].asInt(),
            .teams = {team("heroArray1"), team("heroArray2"), team("heroArray3")}};
}
