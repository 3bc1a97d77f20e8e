// What the dialogs that can open over any screen ask for.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// Two unrelated dialogs are answered here. The level-up reward is claimed one level at a time,
// with "level_up_step" holding the last level claimed, and the hero view looks through all players
// for a hero and shows it with its battle power.
void claimLevelUpReward(Request& request) {
    Player& player = request.player();
    const int level = add(player["playerRecord"]["level_up_step"], 1);
    require(level <= player.level(), "There is no reward to claim.");
    // A level without a row gives nothing, but the step still moves on, so that the levels after
    // it can be claimed.
    if (const Value* reward = master("mst_level_up_reward_info").find({{"id", level}})) player.grantItemsOf(*reward);
}

/// Other players see the templates of what a hero wears, and not the pieces.
Value heroAsSeenByOthers(Player& owner, Value hero) {
    int equipmentPower = 0;
    for (const char* slot :
         {"weapon_id", "off_hand_id", "head_id", "shoulder_id", "chest_id", "leg_id", "feet_id", "jewelry_id"}) {
        const Value* piece = owner.find("playerEquipmentArray", "id", hero[slot].asInt());
        // The hero was passed by value, so putting template ids in its slots leaves the owner's
        // hero untouched. A slot without a piece shows 0.
        hero[slot] = piece ? (*piece)["equipment_id"].asInt() : 0;
        if (piece) equipmentPower += master("mst_equipment_info").row(hero[slot].asInt())["judge"].asInt();
    }
    // A hero of level 60 with 5 stars has 30000 before its equipment is added.
    const int power = 100 * hero["level"].asInt() * hero["star"].asInt() + equipmentPower;
    return object({{"hero", hero}, {"battle_power", power}, {"equipement_power", equipmentPower}});
}

void getHeroSimpleInfo(Request& request) {
    // The request gives no owner, so the first player who has a hero with this id is taken.
    for (Player* owner : players()) {
        if (const Value* hero = owner->find("playerHeroArray", "id", request.number("heroId"))) {
            request.reply = heroAsSeenByOthers(*owner, *hero);
            return;
        }
    }
    throw Refusal("That hero has left.");
}

const Area popups("popups", [](Area& area) {
    area.route("user/member/record", claimLevelUpReward);
    area.route("game/game/getHeroSimpleInfo", getHeroSimpleInfo);
});

}  // namespace
}  // namespace server
