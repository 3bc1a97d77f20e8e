/*
 * Reads the formation under "hero" into records, then hands the JSON to Record.
 */
#include "Scene/Arena/CompaignOpponent.h"

#include "Manager/Reply.h"

bool CompaignOpponent::initWithJson(const JsonValue& json) {
    m_HeroArray = Reply::recordsOf<PlayerHero>(json["hero"]);
    return Record::initWithJson(json);
}
