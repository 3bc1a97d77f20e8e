/*
 * Answers what the hero screen offers, from the player's data, the master data and the game
 * constants, and changes none of them. Missing records mostly turn into a refusal, a zero or a
 * substitute name, so callers seldom need their own null checks. The castellan follows rules of
 * its own: a level gate on destiny, and skills learnt by the player instead of raised with cards
 * alone.
 */
#include "Scene/Hero/HeroRules.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Json.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace {

constexpr int kLargerRosterLevel = 10;

// Ids within a slot rise by one per step, so 201 leads to 202, and 203 is the top. With nothing
// learnt, the candidate is the slot's first skill.
bool canLearnCastellanSkill(int slot) {
    const int learnt = learntCastellanSkill(slot);
    if (isTopCastellanSkill(learnt)) return false;
    const int next = learnt != 0 ? learnt + 1 : firstCastellanSkill(slot, playerData()->getPlayerInfo()->getGender());
    const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(next);
    return skill && skill->isLearnable();
}

bool hasCardsFor(int skillId) {
    const SkillInfo* skill = skillId != 0 ? masterData()->getSkillInfo(skillId) : nullptr;
    return skill && ownedCount(skill->getSkillCardId()) >= skill->getLevelUpNeed();
}

}  // namespace

int heroLimit(int playerLevel) {
    return gameConstant(playerLevel < kLargerRosterLevel ? KEY_MAX_HERO_NUM_1 : KEY_MAX_HERO_NUM_2);
}

bool hasRoomForHero() {
    return playerData()->getPlayerHeroCount() < heroLimit(playerData()->getPlayerInfo()->getPlayerLevel());
}

bool isDestinyLocked(const PlayerHero& hero, int playerLevel) {
    return hero.getIsCastellan() && playerLevel < kFateStoneLevel;
}

std::string displayName(const PlayerHero& hero) {
    const ModelInfo* model = masterData()->getModelInfo(hero.getModelId());
    return model ? model->getName() : hero.getName();
}

// Cards outside 1 to 5 make `at` throw.
int formationOpenLevel(int card) {
    constexpr std::array kConstants = {KEY_FORMATION_OPEN_LEVEL_1, KEY_FORMATION_OPEN_LEVEL_2,
                                       KEY_FORMATION_OPEN_LEVEL_3, KEY_FORMATION_OPEN_LEVEL_4,
                                       KEY_FORMATION_OPEN_LEVEL_5};
    return gameConstant(kConstants.at(card - 1));
}

// Counts down and stops at the first card whose level is reached, so the lower ones are taken as
// open too. This relies on opening levels that do not fall from card to card.
int openFormationCards(int playerLevel) {
    int cards = kFormationCards;
    while (cards > 0 && playerLevel < formationOpenLevel(cards)) --cards;
    return cards;
}

std::string formationText(const std::vector<int>& heroIds) {
    return JsonValue(heroIds).toString();
}

// The absolute cap is tested first, because a hero at the game's top level meets both conditions.
// With 3 per level, a level 20 hero at 60 gets "---".
std::string enhanceCostText(int occupationLevel, int limitPerLevel, int heroLevel, std::optional<int> cost) {
    if (occupationLevel == limitPerLevel * gameConstant(KEY_GAME_MAX_LEVEL)) return "MAX";
    if (occupationLevel == saturated::product(limitPerLevel, heroLevel)) return "---";
    return cost ? Util::getFormatNumber(*cost) : "N/A";
}

int wornJudge(const PlayerHero& hero, int slot) {
    const PlayerEquipment* worn = playerData()->getPlayerEquipmentById(hero.getEquipmentId(slot));
    return worn ? worn->getJudge() : 0;
}

std::set<int> slotsWithBetterPiece(const PlayerHero& hero, int playerLevel) {
    std::set<int> slots;
    for (const PlayerEquipment* piece : playerData()->getPlayerEquipmentArray()) {
        const bool wearable =
            piece->getOccupationContent().contains(hero.getOccupationId()) && piece->getRequireLevel() <= playerLevel;
        // The piece's type doubles as its slot number. An equal score is no improvement, and an
        // empty slot counts as 0.
        if (wearable && piece->getJudge() > wornJudge(hero, piece->getType())) slots.insert(piece->getType());
    }
    return slots;
}

Vec2 DetailPlacement::center() const {
    constexpr float kBottomMargin = 10;
    const Vec2 half = panel.center();
    const Vec2 from = icon.center();

    // Puts the panel edge to edge with the icon: an 80 wide icon centred at 100 and a 300 wide
    // panel give 100 + 190 = 290, so the panel starts at 140.
    const float across = half.x + icon.size.width / 2;
    float x = from.x < visible.center().x ? from.x + across : from.x - across;
    if (roomAtLeft) x = std::max(x, visible.minX() + *roomAtLeft + half.x);

    const float y = from.y < visible.center().y ? from.y + half.y : from.y - half.y;
    // The upper bound is applied last, so a panel too tall for the screen keeps its top margin and
    // overruns the bottom one.
    return {x, std::min(std::max(y, visible.minY() + kBottomMargin + half.y), visible.maxY() - topMargin - half.y)};
}

int firstCastellanSkill(int slot, int gender) {
    constexpr int kFemaleFirstSkill = 110;
    return slot == 1 && gender != Gender::male ? kFemaleFirstSkill : 100 * slot;
}

int learntCastellanSkill(int slot) {
    const PlayerManorSkill* skills = playerData()->getPlayerManorSkill();
    return skills ? skills->getSkillId(slot) : 0;
}

bool canRaiseAnySkill(const PlayerHero& hero) {
    for (int slot = 1; slot <= PlayerHero::kSkillSlots; ++slot) {
        if (hero.getIsCastellan() && canLearnCastellanSkill(slot)) return true;
        if (hasCardsFor(hero.getSkillId(slot))) return true;
    }
    return false;
}
