#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

// What the hero screen offers and refuses. The rules read the stores and change nothing.

/// The player level from which the castellan may carry a fate stone.
inline constexpr int kFateStoneLevel = 45;
/// The highest level of a hero's skill.
inline constexpr int kTopSkillLevel = 12;

/// How many heroes a player of that level may keep.
int heroLimit(int playerLevel);
/// Whether the player may keep one more.
bool hasRoomForHero();
/// Whether the hero's destiny tab is still closed, as the castellan's is at first.
bool isDestinyLocked(const PlayerHero& hero, int playerLevel);
/// The model's name, or the hero's own where the model is unknown.
std::string displayName(const PlayerHero& hero);

// ---- Formation

inline constexpr int kFormationCards = 5;
/// The player level at which a card, counted from 1, opens.
int formationOpenLevel(int card);
int openFormationCards(int playerLevel);
/// "[12,7,33]".
std::string formationText(const std::vector<int>& heroIds);

// ---- Occupation enhance

/// The price of the next occupation level, or why there is none. `cost` is absent without a row for that level.
std::string enhanceCostText(int occupationLevel, int limitPerLevel, int heroLevel, std::optional<int> cost);

// ---- Equipment

/// The score of the piece that the hero wears in the slot; 0 when it is empty.
int wornJudge(const PlayerHero& hero, int slot);
/// The slots for which a free piece, open to the hero's occupation and the player's level, beats the worn one.
std::set<int> slotsWithBetterPiece(const PlayerHero& hero, int playerLevel);

/// The middle of the equipment detail, which goes beside an icon on the side that has more room.
struct DetailPlacement {
    Rect icon;
    Size panel;
    Rect visible;
    float topMargin = 0;
    /// When given, the panel is pushed right until this much more at its left is on screen.
    std::optional<float> roomAtLeft = {};

    Vec2 center() const;
};

// ---- Skills

/// A castellan skill's id ends in its step, from 0 to 3.
constexpr int castellanSkillLevel(int skillId) {
    return skillId % 10 + 1;
}
constexpr bool isTopCastellanSkill(int skillId) {
    return skillId % 10 >= 3;
}
/// The skill with which a slot, counted from 1, begins.
int firstCastellanSkill(int slot, int gender);
/// The skill that the player has learnt in the slot, or 0.
int learntCastellanSkill(int slot);
/// Whether the player can afford to learn or level any of the hero's skills.
bool canRaiseAnySkill(const PlayerHero& hero);
