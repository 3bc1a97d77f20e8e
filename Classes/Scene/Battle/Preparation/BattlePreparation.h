#pragma once

#include "AI/BattleTypes.h"
#include "Manager/BattleType.h"
#include "Util/MoveDirection.h"

class BaseEntity;
class HeroEntity;
class HeroTeamEntity;
class Map;
class MonsterEntity;
class MonsterInfo;
class MonsterTeamEntity;
class PlayerHero;

using HeroList = std::vector<PlayerHero*>;

/// Where a team of heroes starts.
struct TeamLayout {
    /// The castellan and five heroes.
    static constexpr std::size_t kMaxHeroes = 6;

    Vec2 leader;
    /// From the leader to the others, in their order.
    std::array<Vec2, kMaxHeroes - 1> offsets;
    std::optional<MoveDirection> facing = {};
    BattleSide side = BattleSide::none;

    /// In a ring around the leader, against monsters.
    static TeamLayout around(Vec2 leader);
    /// In a wedge on one side of the arena.
    static TeamLayout inArena(BattleSide side);
};

/// The steps from which every mode builds its battle. It remembers which models it has loaded and which heroes it has
/// placed, and registers each monster as it is placed; the heroes and the teams are registered by the mode.
class BattlePreparation {
public:
    /// How the models' sheets are loaded.
    enum class Sheets {
        compact,
        fullColor,
        /// In full colour, and noted with the skills' effects for `ResourceManager::clearResource`.
        releasable,
    };

    /// Whether the castellan's skills are loaded with the heroes' own.
    enum class CastellanSkills { skip, load };

    /// Begins a new battle: sets its type and empties the entity registry.
    explicit BattlePreparation(BattleType type, Sheets sheets = Sheets::compact);
    /// Goes on with a running battle, to bring new teams onto its map.
    BattlePreparation(Map* map, Sheets sheets) : m_map(map), m_sheets(sheets) {}

    /// False when there is no such map.
    bool loadMap(const std::string& name, Vec2 start);
    Map* getMap() const { return m_map; }
    /// Moves the map so that the point lies in the middle of the window, and loads the tiles around it.
    void centerMapOn(Vec2 point) const;

    /// One side's heroes on the map, not yet registered and not yet in a team.
    struct PlacedHeroes {
        HeroEntity* leader = nullptr;
        std::vector<HeroEntity*> others;

        /// The leader first, then the others in their order.
        void registerAll() const;
    };

    void loadModel(int modelId);
    /// The models of the heroes, in their order.
    void loadModels(const HeroList& heroes);
    /// Places the heroes, hidden, with their models loaded, and makes their team; neither is registered yet. The
    /// highest-ranking one leads.
    HeroTeamEntity* placeHeroes(HeroList heroes, const TeamLayout& layout);
    /// The same without making the team, for a battle that registers its sides together.
    PlacedHeroes placeHeroEntities(HeroList heroes, const TeamLayout& layout);
    /// Places a monster that works on `monster`, its own marked copy of the record, adds it to the team and then
    /// registers it. `beforeJoining`, if given, has the entity once it is on the map, before it joins the team.
    MonsterEntity* placeMonster(MonsterInfo* monster, Vec2 position, MonsterTeamEntity* team,
                                const std::function<void(MonsterEntity&)>& beforeJoining = {});

    /// The sounds of every model loaded so far.
    void loadFighterSounds() const;
    /// The effects of the skills and hidden skills of every hero placed so far, in the order of placing.
    void loadSkillEffects() const;
    /// Once everyone is placed and registered: registers the controller, then loads the tap mark, the heroes' skill
    /// effects, the castellan's where asked, and the buffs' effects.
    void finish(BaseEntity* controller, CastellanSkills castellan) const;

private:
    Map* m_map = nullptr;
    Sheets m_sheets;
    std::set<int> m_models;
    std::vector<const PlayerHero*> m_placed;
};

/// The heroes with their attributes recomputed and their full health.
HeroList refreshed(HeroList heroes);
/// The player's formation, refreshed.
HeroList freshFormation();
/// Multiplies the hero's real health, and gives it all of that.
void scaleHealth(PlayerHero& hero, float factor);

/// An empty team, not yet registered.
MonsterTeamEntity* makeMonsterTeam();
/// Registers a battle against monsters as it is laid out: the leading hero, the other heroes in their order, the
/// heroes' team, the monsters' team and the building, where there is one.
void registerSides(HeroTeamEntity* heroes, MonsterTeamEntity* monsters, BaseEntity* building = nullptr);
/// A monster's own copy of its record; null for an unknown id.
MonsterInfo* copyMonster(int monsterId);

/// Casts the team's halos and opening skills. A display that exists by then shows their buffs.
void playSetUpSkills(HeroTeamEntity* team);
void loadCastellanSkills();
void playBattleMusic(const std::string& name);
