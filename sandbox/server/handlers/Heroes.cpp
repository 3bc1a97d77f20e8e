// What the hero screen asks for: the formation, enhancing, equipment, skills, the fate stone and selling.

#include "sandbox/server/handlers/Heroes.h"

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/Holdings.h"

namespace server {
namespace {

// Changes heroes and their gear and, on a sale, pays back part of what was spent on them. The
// handlers look up the hero, check the step against the master tables, charge for it and send the
// changed record back. Selling reverses strengthen, skillLevelUp and advanceHero in Fort.cpp by
// reading the same tables, so a new price there changes the refund too. The star tables at the end
// also pay for duplicate hero cards in Bag.cpp.
constexpr int kSkillSlots = 4;
constexpr int kTopSkillLevel = 12;
constexpr int kCardScrap = 20;
constexpr int kFateStoneKind = 11;
constexpr int kFateStoneLevel = 45;
constexpr int kFifthPlaceLevel = 30;

std::string skillKey(int slot) {
    return fmt::format("skill_id_{}", slot);
}

/// The card that raises a skill from that row's level.
int cardOf(const Value& skill) {
    return kCardScrap + skill["level"].asInt();
}

Value& castellanOf(Player& player) {
    return player.hero(player.info()["castellan_hero_id"].asInt());
}

void saveFormation(Request& request) {
    Player& player = request.player();
    const std::vector<int> heroIds = request.numbers("formation");
    // Five places from level 30, four before that.
    require(std::ssize(heroIds) <= (player.level() >= kFifthPlaceLevel ? 5 : 4), "The formation is too large.");
    for (const int id : heroIds) {
        // Counting each id within the list itself refuses a hero who is placed twice.
        require(!player.hero(id)["is_castellan"].asBool() && std::ranges::count(heroIds, id) == 1,
                "That is no formation.");
    }
    player.info()["fight_formation"] = toText(heroIds);
    request.reply = player.info();
}

void strengthen(Request& request) {
    Player& player = request.player();
    Value& hero = player.hero(request.number("heroId"));
    const int star = hero["star"].asInt();
    const Value& growth =
        master("mst_occupation_grow").row({{"occupation_id", hero["occupation_id"].asInt()}, {"star", star}});
    // The client names the level it believes the hero has, so a request sent twice is not charged
    // twice: the second no longer matches.
    require(request.number("level") == hero["occupation_level"].asInt(), "The hero has been enhanced already.");
    const int level = add(hero["occupation_level"], 1);
    // The cap grows with the hero's own level: with a limit_per_level of 2, a hero of level 10 can
    // be enhanced up to 20.
    require(level <= growth["limit_per_level"].asInt() * hero["level"].asInt(), "The hero needs a higher level.");
    player.charge(Currency::coin,
                  master("mst_occupation_cost").row({{"level", level}, {"star", star}})["cost"].asInt());
    request.reply["playerHero"] = hero;
}

void equip(Request& request) {
    Player& player = request.player();
    Value& hero = player.hero(request.number("heroId"));
    Value& piece = player.equipment(request.number("equipmentId"));
    require(piece["hero_id"].asInt() == 0, "Someone is wearing that.");
    require(hero["level"].asInt() >= piece["require_level"].asInt(), "The hero needs a higher level.");
    // occupation_content is a list of occupation ids kept as text, so it is parsed before the
    // search.
    require(std::ranges::count(toInts(piece["occupation_content"]), hero["occupation_id"].asInt()) > 0,
            "The hero cannot wear that.");
    wear(player, hero, piece);
    request.reply["playerHero"] = hero;
}

void unload(Request& request) {
    Player& player = request.player();
    Value& piece = player.equipment(request.number("equipmentId"));
    // The wearer is taken from the piece itself; the request names only the equipment.
    Value& hero = player.hero(piece["hero_id"].asInt());
    takeOff(player, hero, piece);
    request.reply["playerHero"] = hero;
}

void skillLevelUp(Request& request) {
    Player& player = request.player();
    Value& hero = player.hero(request.number("heroId"));
    const int skillId = request.number("skillId");
    const Value& skill = master("mst_skill_info").row(skillId);
    require(skill["level"].asInt() < kTopSkillLevel, "That skill is mastered.");
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        if (hero[skillKey(slot)].asInt() != skillId) continue;
        // Successive levels of a skill have successive ids, so the next level is the id plus one.
        // The card and its number come from the row of the level being left: from level 3 it takes
        // card 23.
        hero[skillKey(slot)] = skillId + 1;
        request.reply["playerItem"] = player.chargeItem(cardOf(skill), skill["level_up_need"].asInt());
        request.reply["playerHero"] = hero;
        return;
    }
    // Reached only if none of the four slots holds the skill, so nothing has been charged.
    throw Refusal("The hero has no such skill.");
}

void learnCastellanSkill(Request& request) {
    Player& player = request.player();
    const int skillId = request.number("skillId");
    const Value& skill = master("mst_castellan_skill_info").row(skillId);
    Value& slot = player["playerManorSkill"][skillKey(skillId / 100)];
    // The hundreds of the id name the slot and the last digit the step. Skill 203 needs 202 in
    // skill_id_2, while 200 begins a line and needs the slot empty.
    require(slot.asInt() == (skillId % 10 == 0 ? 0 : skillId - 1), "That is not the skill's next step.");
    require(player.level() >= skill["level_require"].asInt(), "You need a higher level.");
    player.charge(Currency::coin, skill["cost"].asInt());
    slot = skillId;
}

/// Puts a stone, or with 0 none, into the castellan's slot, and the former one into the bag.
void setFateStone(Request& request, int itemId) {
    Player& player = request.player();
    Value& slot = player["playerDestiny"];
    // The former stone returns before the new one is charged, so setting the same stone again
    // leaves the bag's count as it was.
    if (const int former = slot["item_id"].asInt(); former != 0) player.grantItem(former, 1);

    std::vector<int> destinies;
    if (itemId != 0) {
        const Value& stone = master("mst_item_info").row(itemId);
        require(stone["type"].asInt() == kFateStoneKind, "That is no fate stone.");
        player.chargeItem(itemId, 1);
        const Value contents = parse(stone["type_value"].asString());
        for (const Value& fate : contents["fate"]) destinies.push_back(fate["id"].asInt());
    }
    slot["item_id"] = itemId;
    slot["update_time"] = now();
    // The castellan carries the fates of the stone in the slot. With item 0 the list is empty,
    // which clears those of the former stone.
    castellanOf(player)["destiny_ids"] = toText(destinies);
    request.reply["playerDestiny"] = slot;
    request.reply["playerHero"] = castellanOf(player);
}

void useDestiny(Request& request) {
    require(request.player().level() >= kFateStoneLevel, "A fate stone needs level 45.");
    setFateStone(request, request.number("itemId"));
}

// ---- Selling

void returnCoins(Player& player, const Value& hero, bool senior) {
    const int star = hero["star"].asInt();
    const Value* spent =
        master("mst_occupation_cost").find({{"level", hero["occupation_level"].asInt()}, {"star", star}});
    player.grant(Currency::coin,
                 coinsForStar(star) + (spent ? (*spent)["cost_sum"].asInt() * (senior ? 85 : 75) / 100 : 0));
}

// Returns 65 percent of the experience as potions. Each potion in turn takes as many whole units
// as fit and passes on the rest: 6500 with a size of 2000 gives three and leaves 500. What is left
// after the last one is lost.
void returnExperience(Player& player, const Value& hero) {
    int experience = hero["level_exp"].asInt() * 65 / 100;
    for (const int itemId : {90, 73, 32}) {
        const Value* potion = master("mst_item_info").find({{"id", itemId}});
        const int size = potion ? parse((*potion)["type_value"].asString())["count"].asInt() : 0;
        // Also keeps a missing potion, whose size is 0, out of the division below.
        if (size < 1 || experience < size) continue;
        player.grantItem(itemId, experience / size);
        experience %= size;
    }
}

void returnSkillCards(Player& player, const Value& hero, bool senior) {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const int skillId = hero[skillKey(slot)].asInt();
        const int level = skillId % 100;
        if (level >= 2) player.grantItem(kCardScrap, 1);
        // Returns the cards of the steps taken, but an ordinary sale keeps those of the last one.
        // For a skill at level 5, which took four steps, a senior sale returns steps 1 to 4 and an
        // ordinary one 1 to 3.
        for (int step = 1; step <= level - (senior ? 1 : 2); ++step) {
            // Subtracting the level and adding the step gives the row the step started from: for
            // 305 and step 1 that is 301.
            const Value& skill = master("mst_skill_info").row(skillId - level + step);
            player.grantItem(cardOf(skill), skill["level_up_need"].asInt());
        }
    }
}

/// Gives the number of contracts that the steps took.
int returnAdvanceItems(Player& player, const Value& hero) {
    int contracts = 0;
    for (const Value& step :
         master("mst_hero_advance")
             .where({{"occupation", hero["occupation_id"].asInt()}, {"star", hero["star"].asInt()}})) {
        // Steps beyond the hero's present advance were not paid for and are skipped.
        if (step["advance"].asInt() > hero["advance"].asInt()) continue;
        player.grantItem(step["item_id"].asInt(), step["item_count"].asInt());
        contracts += step["contract_count"].asInt();
    }
    return contracts;
}

void sellHero(Request& request, bool senior) {
    Player& player = request.player();
    const int heroId = request.number("heroId");
    // A copy, not a reference: monster_id is still read after the hero has been removed from the
    // list.
    const Value hero = player.hero(heroId);
    require(!hero["is_castellan"].asBool() && std::ranges::count(player.formation(), heroId) == 0,
            "That hero is needed.");
    require(!player.find("playerEquipmentArray", "hero_id", heroId), "That hero wears equipment.");

    returnCoins(player, hero, senior);
    returnExperience(player, hero);
    returnSkillCards(player, hero, senior);
    const int contracts = returnAdvanceItems(player, hero);
    if (senior) {
        const Value& terms = master("mst_hero_sold_info").row(hero["monster_id"].asInt());
        player.charge(Currency::diamond, terms["diamond"].asInt());
        // The hero itself counts as one contract, on top of those its advances took. An ordinary
        // sale gives summons instead and drops the count.
        player.grantItem(terms["item_id"].asInt(), 1 + contracts);
    } else {
        player.grant(Currency::summon, summonsForStar(hero["star"].asInt()));
    }

    removeFrom(player["playerHeroArray"], "id", heroId);
    // This record is kept by monster_id, the kind of hero, and not by the id of the one sold.
    request.reply["playerHeroDisband"] = player.ensure("playerHeroDisbandArray", "hero_id", hero["monster_id"].asInt());
    request.reply["result"] = 0;
}

const Area heroes("heroes", [](Area& area) {
    // Starting with item 0 tells setFateStone that there is no former stone to give back.
    area.seedPlayer([](Player& player) { player["playerDestiny"] = player.newRecord(object({{"item_id", 0}})); });
    area.route("game/game/saveFormation", saveFormation);
    area.route("game/hero/strengthen", strengthen);
    area.route("game/equipment/equip", equip);
    area.route("game/equipment/unload", unload);
    area.route("game/hero/skillLevelUp", skillLevelUp);
    area.route("game/hero/learnCastellanSkill", learnCastellanSkill);
    area.route("game/hero/useDestiny", useDestiny);
    area.route("game/hero/unUseDestiny", [](Request& request) { setFateStone(request, 0); });
    area.route("game/hero/disbandHero", [](Request& request) { sellHero(request, false); });
    area.route("game/hero/seniorDisbandHero", [](Request& request) { sellHero(request, true); });
});

}  // namespace

// Stars count from 1, so four stars read the fourth entry, 10000. Outside 1 to 6, at() throws
// std::out_of_range. It stands outside the unnamed namespace because Bag.cpp calls it too.
int coinsForStar(int star) {
    return std::array{1000, 2000, 3000, 10000, 30000, 80000}.at(star - 1);
}

// Has the same range as coinsForStar: five stars give 10, and the two lists must stay equally
// long.
int summonsForStar(int star) {
    return std::array{1, 1, 1, 4, 10, 20}.at(star - 1);
}

}  // namespace server
