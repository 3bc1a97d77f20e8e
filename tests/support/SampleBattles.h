#pragma once

#include "support/BattleFixture.h"

#include <random>

/// Battles between the sample game's own heroes and monsters, with their real skills and models.
class SampleBattles : public BattleFixture {
protected:
    static constexpr int kTeamSize = 6;
    static constexpr int kFirstHero = 121;
    static constexpr int kHeroCount = 20;
    static constexpr int kDungeonCount = 35;

    SampleBattles();

    /// Begins a battle on a field with a few rocks; the seed decides who will fight in it.
    void prepareSample(BattleType type, std::uint32_t seed);
    /// Begins a battle on the grid of one of the sample maps, without its pictures.
    void prepareOnMap(BattleType type, const std::string& mapName);
    void reseed(std::uint32_t seed) { m_dice.seed(seed); }

    /// A hero without equipment, recruited from that template, with `skills` in place of the template's if given.
    PlayerHero* recruit(int templateId, int level, const std::vector<int>& skills = {}, int hiddenSkill = 0);
    /// Six random heroes in a column; `health` multiplies that of their templates.
    void addRandomTeam(BattleSide side, Vec2 front, int health = 1);
    /// Loads the models of all that bosses summon.
    static void loadMinionModels();
    /// A random monster of level 1 to 5.
    MonsterInfo* randomMonster();
    /// An own copy of a monster's record, whose model has been loaded.
    static MonsterInfo* sampleMonster(int monsterId);
    /// Places a dungeon's monsters in their groups, and gives its boss.
    MonsterEntity* populateDungeon(int dungeonId);
    /// Sends the team at the monster nearest to its leader, unless the leader has a target.
    void attackNearestMonster();

    int pick(int count) { return static_cast<int>(m_dice() % count); }

private:
    std::mt19937 m_dice;
};
