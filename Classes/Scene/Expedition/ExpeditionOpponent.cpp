/*
 * Fills the list in each record by hand and leaves the plain fields to Record::initWithJson, whose
 * result is passed on.
 */
#include "Scene/Expedition/ExpeditionOpponent.h"

#include "Manager/Reply.h"

bool ExpeditionOpponent::initWithJson(const JsonValue& json) {
    m_HeroArray = Reply::recordsOf<PlayerHero>(json["hero_team"]);
    return Record::initWithJson(json);
}

bool ExpeditionReward::initWithJson(const JsonValue& json) {
    m_Items.clear();
    for (const JsonValue& goods : json["items"]) m_Items.push_back(Goods::fromJson(goods));
    return Record::initWithJson(json);
}
