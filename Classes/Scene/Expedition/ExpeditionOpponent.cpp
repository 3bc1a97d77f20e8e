#include "Scene/Expedition/ExpeditionOpponent.h"

#include "Manager/Reply.h"

ExpeditionOpponent ExpeditionOpponent::fromJson(const JsonValue& object) {
    return {.name = object["player_name"].asString(),
            .figure = object["figure"].asInt(),
            .level = object["level"].asInt(),
            .heroes = Reply::recordsOf<PlayerHero>(object["hero_team"])};
}
