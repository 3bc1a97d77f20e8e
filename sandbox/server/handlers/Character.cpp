// The player's character: its making, its name and avatar, and gift codes.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/Holdings.h"

namespace server {
namespace {

// Gives a new account its castellan and name, and later changes them. Both setCastellanInfo and
// changeName pass through takeName, which keeps names filled and unique; an empty name marks an
// account without a castellan. Counters in the player's data decide whether a rename costs
// diamonds and whether the gift code is spent. The seeding separates newcomers, who start with the
// guides open, from players who are past them.
constexpr int kRenameCost = 100;
constexpr int kUnknownCode = 1100;
constexpr int kUsedCode = 1101;
constexpr const char* kGiftCode = "WELCOME";
constexpr int kGiftItem = 5;
constexpr int kGiftCount = 2;

void randName(Request& request) {
    constexpr std::array kBeginnings{"Al", "Bran", "Cal", "Dor", "El", "Fen", "Gal", "Mer", "Os", "Tam"};
    constexpr std::array kMaleEndings{"ric", "win", "dan", "mar", "ton"};
    constexpr std::array kFemaleEndings{"ia", "wen", "ina", "ora", "yse"};
    // Both lists must have the same length: std::array carries its size in its type, and the
    // conditional needs one type for the two. The suggestion is not compared with names in use;
    // takeName does that once it is submitted.
    const auto& endings = request.number("gender") == 1 ? kMaleEndings : kFemaleEndings;
    const std::string beginning = kBeginnings.at(randomInt(0, kBeginnings.size() - 1));
    request.reply["randName"] = beginning + endings.at(randomInt(0, endings.size() - 1));
}

void takeName(Player& player, const std::string& name) {
    require(!name.empty(), "Please enter a name.");
    // The search includes the player who asks, so one's present name counts as taken.
    require(std::ranges::count(players(), name, &Player::name) == 0, "That name is taken.");
    player.info()["player_name"] = name;
}

void setCastellanInfo(Request& request) {
    Player& player = request.player();
    // The name doubles as the mark of a finished character, so this can succeed only once per
    // player.
    require(player.name().empty(), "You have a castellan already.");
    takeName(player, request.text("playerName"));
    giveCastellan(player, request.number("gender"));
    request.reply["playerHeroArray"] = player["playerHeroArray"];
}

void changeName(Request& request) {
    Player& player = request.player();
    takeName(player, request.text("playerName"));
    // The first rename is free: it raises the counter to 1, and the charge starts at 2.
    if (add(player.info()["change_name_times"], 1) > 1) player.charge(Currency::diamond, kRenameCost);
    Value& castellan = player.hero(player.info()["castellan_hero_id"].asInt());
    // The castellan's hero record holds the name as well and has to follow the player's.
    castellan["name"] = player.name();
    request.reply["playerHero"] = castellan;
}

/// The reply's data is the player's record itself.
void changeFigure(Request& request) {
    Player& player = request.player();
    player.info()["player_figure"] = master("mst_model_info").row(request.number("playerFigure"))["id"];
    request.reply = player.info();
}

void redeemCode(Request& request) {
    Player& player = request.player();
    require(request.text("activeCode") == kGiftCode, "There is no such code.", kUnknownCode);
    // Comes after the code check, so that a mistyped code does not use up the gift. Only the
    // redemption that raises the counter to 1 passes.
    require(add(player.notes()["giftCodes"], 1) == 1, "That code has been used.", kUsedCode);
    player.grantItem(kGiftItem, kGiftCount);
    request.reply["annexArray"].append(object({{"type", 1}, {"real_id", kGiftItem}, {"count", kGiftCount}}));
}

std::string guideKey(int guide) {
    return fmt::format("guide_{}_id", guide);
}

void setGuide(Request& request) {
    request.player()["playerGuide"][guideKey(request.number("guideId"))] = request.number("guideValue");
}

void finishGuides(Player& player) {
    constexpr int kGuideCount = 13;
    constexpr int kPastEveryStep = 99;
    // Fills guide_1_id to guide_13_id, the same keys that setGuide writes while a newcomer plays.
    for (int guide = 1; guide <= kGuideCount; ++guide) player["playerGuide"][guideKey(guide)] = kPastEveryStep;
}

void seed(Player& player) {
    constexpr int kHighestCastleLevel = 4;
    player["playerGuide"]["player_id"] = player.id();
    if (!player.isNewcomer()) finishGuides(player);
    player["playerRecord"]["level_up_step"] = player.level();
    player["playerManorBuild"]["castle_level"] = player.isNewcomer() ? 1 : kHighestCastleLevel;
}

const Area character("character", [](Area& area) {
    area.seedPlayer(seed, Stage::holdings);
    area.route("game/game/randName", randName);
    area.route("game/game/setCastellanInfo", setCastellanInfo);
    area.route("game/game/changeName", changeName);
    area.route("game/game/changeFigure", changeFigure);
    area.route("game/game/setPlayerGuideInfo", setGuide);
    area.route("game/sign/active", redeemCode);
});

}  // namespace
}  // namespace server
