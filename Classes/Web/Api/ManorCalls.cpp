/*
 * Sends the manor and exploration requests to the default host, passing the arguments on unchecked
 * and the replies to the caller's callbacks. Three of the miner and gain calls can also be made by
 * the tutorial and share one helper for the parameter that marks this.
 */
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

namespace {

/// The tutorial's calls say so; the others have no parameter at all.
ApiParameters guideParameter(bool guide) {
    // True gives a list with guide set to 1, false an empty list, never guide set to 0. The type
    // is written out on both sides because a bare braced list cannot be an operand of the
    // conditional operator.
    return guide ? ApiParameters{{"guide", 1}} : ApiParameters{};
}

}  // namespace

// ---- Manor ----

void WebApi::buildCastle(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/buildCastle"}, {}, callbacks);
}

void WebApi::getTax(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/getTax"}, {}, callbacks);
}

void WebApi::activateManorHero(int manorHeroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/activate"}, {{"manorHeroId", manorHeroId}}, callbacks);
}

void WebApi::getMarketInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/getMarketInfo"}, {}, callbacks);
}

// The slot is sent as "idx" beside the item id, so both must describe the same offer.
void WebApi::marketBuyItem(int slot, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/buyItem"}, {{"idx", slot}, {"itemId", itemId}}, callbacks);
}

void WebApi::marketReset(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/resetItem"}, {}, callbacks);
}

void WebApi::enchantEquipment(int playerEquipmentId, int type, const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/enchantEquipment"}, {{"playerEquipmentId", playerEquipmentId}, {"type", type}}, callbacks);
}

// The ids arrive as one ready-made string and are not parsed or checked here.
void WebApi::decomposeEquipment(const std::string& equipmentIdArray, const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/decomposeEquipment"}, {{"equipmentIdArray", equipmentIdArray}}, callbacks);
}

void WebApi::recruitMiner(const WebCallbacks& callbacks, bool guide) {
    sendApiCall({"game/manor/recruitMiner"}, guideParameter(guide), callbacks);
}

void WebApi::refreshMiner(const WebCallbacks& callbacks, bool guide) {
    sendApiCall({"game/manor/refreshMiner"}, guideParameter(guide), callbacks);
}

void WebApi::employMiner(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/employMiner"}, {}, callbacks);
}

void WebApi::gain(const WebCallbacks& callbacks) {
    sendApiCall({"game/manor/gain"}, {}, callbacks);
}

// Has its own path and can carry the guide parameter; gain sends no parameters in any case.
void WebApi::immediateGain(const WebCallbacks& callbacks, bool guide) {
    sendApiCall({"game/manor/immediateGain"}, guideParameter(guide), callbacks);
}

// ---- Exploration ----

void WebApi::checkExploration(const WebCallbacks& callbacks) {
    sendApiCall({"game/exploration/checkExploration"}, {}, callbacks);
}

// The battle power is the caller's figure for the formation. Nothing here derives one from the
// other, so the caller must keep the two in step.
void WebApi::sendHero(int explorationId, const std::string& formation, int battlePower, const WebCallbacks& callbacks) {
    sendApiCall({"game/exploration/sendHero"},
                {{"explorationId", explorationId}, {"formation", formation}, {"battlePower", battlePower}}, callbacks);
}

// Despite its name this is a request like the others, tied to an exploration by its id; the
// handlers are in callbacks.
void WebApi::callback(int explorationId, const WebCallbacks& callbacks) {
    sendApiCall({"game/exploration/callback"}, {{"explorationId", explorationId}}, callbacks);
}

void WebApi::getReward(int explorationId, const WebCallbacks& callbacks) {
    sendApiCall({"game/exploration/getReward"}, {{"explorationId", explorationId}}, callbacks);
}
