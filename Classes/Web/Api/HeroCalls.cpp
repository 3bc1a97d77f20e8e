/*
 * Sends the requests for heroes, recruiting, items, equipment and mounts, all to the default host
 * with the default transport and spinner. The methods put their arguments under the server's
 * parameter names and leave the reply to the caller's callbacks; no ids, levels or counts are
 * checked here. Recruiting is the exception in how it gathers data, since it adds two counts from
 * DataManager and, for the tutorial, an extra parameter. As most ids are plain ints, the order of
 * arguments matters and the compiler will not catch a swap.
 */
#include "Manager/DataManager.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

// ---- Heroes ----

void WebApi::heroAdvance(int heroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/heroAdvance"}, {{"heroId", heroId}}, callbacks);
}

// Unlike heroAdvance this names no hero, so nothing in the parameters tells the server which one
// is meant.
void WebApi::upStar(const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/upStar"}, {}, callbacks);
}

// The path calls this strengthen. The level comes from the caller and is passed on as it is.
void WebApi::enhanceOccupation(int heroId, int level, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/strengthen"}, {{"heroId", heroId}, {"level", level}}, callbacks);
}

void WebApi::skillLevelUp(int heroId, int skillId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/skillLevelUp"}, {{"heroId", heroId}, {"skillId", skillId}}, callbacks);
}

void WebApi::learnCastellanSkill(int skillId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/learnCastellanSkill"}, {{"skillId", skillId}}, callbacks);
}

void WebApi::disband(int heroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/disbandHero"}, {{"heroId", heroId}}, callbacks);
}

void WebApi::seniorDisband(int heroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/seniorDisbandHero"}, {{"heroId", heroId}}, callbacks);
}

// Both arguments are hero ids of the same type, so a swap compiles and reverses their roles in the
// request.
void WebApi::inheritHero(int inheritHeroId, int playerHeroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/inheritHero"}, {{"inheritHeroId", inheritHeroId}, {"playerHeroId", playerHeroId}},
                callbacks);
}

void WebApi::useDestiny(int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/useDestiny"}, {{"itemId", itemId}}, callbacks);
}

// Takes no item id, in contrast to useDestiny and disassembleDestinyItem.
void WebApi::unUseDestiny(const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/unUseDestiny"}, {}, callbacks);
}

void WebApi::disassembleDestinyItem(int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/hero/disassembleDestiny"}, {{"itemId", itemId}}, callbacks);
}

// ---- Recruiting ----

void WebApi::recruit(int recruitType, const WebCallbacks& callbacks, bool guide) {
    const DataManager* store = DataManager::sharedInstance();
    const PlayerInfo* player = store->getPlayerInfo();
    // The player record may be missing, and then summonCount is sent as 0 instead of the call
    // being dropped. For example, type 2 without a player record gives recruitType 2, summonCount
    // 0 and the stored recruitCount.
    ApiParameters parameters = {{"recruitType", recruitType},
                                {"summonCount", player ? player->getSummon() : 0},
                                {"recruitCount", store->getPlayerRecruitCount()}};
    // Outside the tutorial the parameter is left out altogether, not sent as 0. This is why the
    // list is a variable that can still grow.
    if (guide) parameters.emplace_back("guide", 1);
    sendApiCall({"game/recruit/recruit"}, parameters, callbacks);
}

void WebApi::createContract(int recruitId, const WebCallbacks& callbacks) {
    sendApiCall({"game/recruit/createContract"}, {{"recruitId", recruitId}}, callbacks);
}

void WebApi::employ(int recruitId, const WebCallbacks& callbacks) {
    sendApiCall({"game/recruit/employ"}, {{"recruitId", recruitId}}, callbacks);
}

void WebApi::disbandRecruit(int recruitId, const WebCallbacks& callbacks) {
    sendApiCall({"game/recruit/disband"}, {{"recruitId", recruitId}}, callbacks);
}

// All the ids travel in one string. It is passed on unchanged, so the caller must already have
// joined them in the form the server expects.
void WebApi::disbandRecruits(const std::string& recruitIds, const WebCallbacks& callbacks) {
    sendApiCall({"game/recruit/disbandAll"}, {{"recruitIds", recruitIds}}, callbacks);
}

// ---- Items ----

void WebApi::useItem(int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/useItem"}, {{"itemId", itemId}}, callbacks);
}

void WebApi::openItem(int fromId, int addId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/openItem"}, {{"fromId", fromId}, {"addId", addId}}, callbacks);
}

void WebApi::composeRecipe(int recipeId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/compose"}, {{"recipeId", recipeId}}, callbacks);
}

void WebApi::assembleItem(int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/assemble"}, {{"itemId", itemId}}, callbacks);
}

void WebApi::disassembleItem(int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/disassemble"}, {{"itemId", itemId}}, callbacks);
}

// The count is not compared with what the player owns; zero or a negative number would be sent as
// given.
void WebApi::soldItem(int itemId, int count, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/sold"}, {{"itemId", itemId}, {"count", count}}, callbacks);
}

void WebApi::useExpPotion(int heroId, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/useExpPotion"}, {{"heroId", heroId}, {"itemId", itemId}}, callbacks);
}

// Differs from useExpPotion in its path and in the added count; useExpPotion sends no count at
// all.
void WebApi::useExpPotionByCount(int heroId, int itemId, int count, const WebCallbacks& callbacks) {
    sendApiCall({"game/item/useExpPotionByCount"}, {{"heroId", heroId}, {"itemId", itemId}, {"count", count}},
                callbacks);
}

// ---- Equipment ----

void WebApi::equip(int equipmentId, int heroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/equipment/equip"}, {{"equipmentId", equipmentId}, {"heroId", heroId}}, callbacks);
}

// The piece of equipment is enough here; no hero is sent.
void WebApi::unload(int equipmentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/equipment/unload"}, {{"equipmentId", equipmentId}}, callbacks);
}

// The key is playerEquipmentId, whereas equip and unload send equipmentId.
void WebApi::soldEquipment(int playerEquipmentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/equipment/sold"}, {{"playerEquipmentId", playerEquipmentId}}, callbacks);
}

// ---- Mounts ----

void WebApi::mountsRide(int mountsId, const WebCallbacks& callbacks) {
    sendApiCall({"game/mounts/mountsRide"}, {{"mountsId", mountsId}}, callbacks);
}

void WebApi::mountsUnload(const WebCallbacks& callbacks) {
    sendApiCall({"game/mounts/mountsUnload"}, {}, callbacks);
}

void WebApi::mountsLevelUp(int mountsId, int level, const WebCallbacks& callbacks) {
    sendApiCall({"game/mounts/mountsLevelUp"}, {{"mountsId", mountsId}, {"level", level}}, callbacks);
}

// The value is sent as "class", a word that C++ reserves, so the argument needs a different name.
void WebApi::mountsClassUp(int mountsId, int mountsClass, const WebCallbacks& callbacks) {
    sendApiCall({"game/mounts/mountsClassUp"}, {{"mountsId", mountsId}, {"class", mountsClass}}, callbacks);
}
