// Riding mounts and raising their level and class. A mount is gained by using its item in the bag.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// Each request about a mount first builds a Mount, which ties the player's own record to its
// master rows. Riding and dismounting change only the model in the player's info. levelUp and
// classUp raise the record first, check the new value against the request and the limits, and then
// leave the charge and the reply to pay. The two models on foot are those that giveCastellan sets
// for each gender.
constexpr int kMaleOnFoot = 1000;
constexpr int kFemaleOnFoot = 2000;

/// The mount that a request names, with its master rows.
struct Mount {
    // Each member is looked up with the one before it: the record gives the id, the id the info
    // row, and that row's grade the class row. Members are initialised in the order of their
    // declaration, so that order must stay.
    explicit Mount(Request& request)
        : state(request.player().get("playerMountsArray", "mounts_id", request.number("mountsId"))),
          info(master("mst_mounts_info").row(state["mounts_id"].asInt())),
          classes(master("mst_mounts_class_info").row(info["grade"].asInt())) {}

    // A reference to the player's record, so a change through it lasts, even where the Mount
    // itself is const.
    Value& state;
    const Value& info;
    const Value& classes;
};

bool isMale(Player& player) {
    return player.info()["gender"].asInt() == kMale;
}

void ride(Request& request) {
    Player& player = request.player();
    player.info()["player_model"] = Mount(request).info[isMale(player) ? "model_id_m" : "model_id_f"];
}

void dismount(Request& request) {
    Player& player = request.player();
    player.info()["player_model"] = isMale(player) ? kMaleOnFoot : kFemaleOnFoot;
}

// Call this after the mount has been raised, because the reply takes the mount's state as it is at
// that moment.
void pay(Request& request, const Mount& mount, const Value& itemId, const Value& count, const Value& coins) {
    request.reply["playerItem"] = request.player().chargeItem(itemId.asInt(), count.asInt());
    request.player().charge(Currency::coin, coins.asInt());
    request.reply["playerMounts"] = mount.state;
}

void levelUp(Request& request) {
    const Mount mount(request);
    const int level = add(mount.state["level"], 1);
    // Each class reached lifts the level limit: a base of 20 with 5 per class gives 30 at class 2.
    const int limit =
        mount.info["level_limit"].asInt() + mount.state["mclass"].asInt() * mount.classes["level_limit_add"].asInt();
    // The request names the level that it expects to reach. One that is sent again after it
    // succeeded no longer matches and is refused.
    require(level == request.number("level") && level <= limit, "The mount cannot reach that level.");
    // The price is that of the level being reached, not of the one being left.
    const Value& price =
        master("mst_mounts_level_info").row({{"type", mount.info["level_up_type"].asInt()}, {"level", level}});
    pay(request, mount, price["item_id"], price["item_count"], price["coin"]);
}

void classUp(Request& request) {
    const Mount mount(request);
    const int reached = add(mount.state["mclass"], 1);
    require(reached == request.number("class") && reached <= mount.info["class_limit"].asInt(),
            "The mount cannot reach that class.");
    // The material comes from the mount's own row, while its count and the coins come from the row
    // for the grade. Reaching class 2 reads "need_2".
    pay(request, mount, mount.info["material_id"], mount.classes[fmt::format("need_{}", reached)],
        mount.classes["coin"]);
}

void giveMount(Player& player, int mountId) {
    player.ensure("playerMountsArray", "mounts_id", mountId)["level"] = 1;
}

const Area mounts("mounts", [](Area& area) {
    area.seedPlayer([](Player& player) {
        if (player.isVeteran()) giveMount(player, 1);
    });
    area.setting("mount", [](Player& player, const std::string& id) { giveMount(player, toInt(id)); });
    area.route("game/mounts/mountsRide", ride);
    area.route("game/mounts/mountsUnload", dismount);
    area.route("game/mounts/mountsLevelUp", levelUp);
    area.route("game/mounts/mountsClassUp", classUp);
});

}  // namespace
}  // namespace server
