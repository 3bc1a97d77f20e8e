/*
 * Reads the three hero teams from the reply, then leaves the rest of the JSON to the record base.
 */
#include "Scene/TeamCampaign/TeamCompaignOpponent.h"

#include "Manager/Reply.h"

bool TeamCompaignOpponent::initWithJson(const JsonValue& json) {
    m_HeroArray1 = Reply::recordsOf<PlayerHero>(json["heroArray1"]);
    m_HeroArray2 = Reply::recordsOf<PlayerHero>(json["heroArray2"]);
    m_HeroArray3 = Reply::recordsOf<PlayerHero>(json["heroArray3"]);
    return Record::initWithJson(json);
}
