#pragma once

#include "AI/Controller/BattleListener.h"
#include "AI/Entity/BaseEntity.h"

class HeroTeamEntity;
class Map;

enum class BattleResult {
    running,
    won,
    lost,
    roundOver,      ///< team campaign: the match goes on with another round
    betweenRounds,  ///< team campaign: the next teams are not in place yet
};

/// Owns one battle and steps it in the order that every mode shares. It has no clock: time limits are the screen's.
class BattleController : public BaseEntity {
public:
    ~BattleController() override;

    Map* getMap() const { return m_map; }

    /// Attaches the screen, a node that is also a `BattleListener`. The controller does not keep it alive.
    template <class Layer>
    void setBattleLayer(Layer* layer) {
        m_layer = layer;
        m_listener = Weak<BattleListener>(layer, layer);
    }
    /// The screen, or null.
    Node* getBattleLayer() const { return m_layer; }
    /// The screen, or a silent listener while there is none.
    BattleListener& getListener() const;

    // The controller's own operations, in their fixed order: first what heroes report for the display

    virtual void updateBloodInfo(const HeroEntity& hero, float health);
    virtual void onHeal(const HeroEntity& hero, float amount);
    virtual void showSkill(const HeroEntity& hero, const std::string& skillName);
    virtual void setDeath(const HeroEntity& hero);
    virtual void addBuff(const HeroEntity& hero, BuffNode* buff);
    virtual void removeBuff(const HeroEntity& hero, BuffNode* buff);
    /// Drops the fighters whose death has played out from the lists, their team and the registry.
    virtual void removeUselessEntity();
    /// One frame: drops the fallen, tests for the end and, if the battle goes on, steps everything in it.
    virtual BattleResult updateGame(float dt);

    /// The team that the hero fights; its members may be out of the game.
    virtual std::vector<GameEntity*> getOpponentsOf(const HeroEntity& hero) const = 0;
    /// Reorders the list of the team that the hero fights, where that is the team's own list. A list of heroes is
    /// made anew for each asking, so it has nothing to reorder.
    virtual void swapOpponentWithLast(const HeroEntity& /*hero*/, EntityId /*opponentId*/) {}

protected:
    /// Which of the heroes' reports a mode passes on to its screen.
    struct Relays {
        bool healthAndSkills = true;
        bool deaths = true;
        bool buffs = true;
    };

    /// Re-seeds the shared generator from the clock.
    BattleController(Map* map, Relays relays);

    // The steps of a frame in which the modes differ, in their order

    /// Moves the fallen to the dead list, and drops those whose death has played out.
    virtual void sweepFallen();
    /// Takes a cleared fighter out of its team.
    virtual void removeFromTeam(GameEntity& fighter) = 0;
    virtual BattleResult checkBattleResult() = 0;
    /// Brings the field to rest; the frame ends here.
    virtual void onBattleOver(BattleResult) {}
    /// Runs before the figures are sorted.
    virtual void beginFrame(float /*dt*/) {}
    /// Steps the teams and whatever else the mode has; projectiles and skill effects follow.
    virtual void updateFighters(float dt) = 0;

    /// Makes this the team's controller and puts its heroes on the alive list.
    void enlist(HeroTeamEntity& team);
    /// The fighter also gets the map.
    void addToAliveList(GameEntity* fighter);
    void replaceMap(Map* map);
    /// Empties the dead list, then the alive list.
    void emptyLists();
    /// Everyone on the field, the living first.
    std::vector<GameEntity*> getFighters() const;

    /// Logs the end of the battle and passes the result on.
    static BattleResult announce(BattleResult result);

private:
    void moveFromAliveToDeadArray();
    void updateZOrderAndInShadow();

    Ref<Map> m_map;
    Relays m_relays;
    Weak<Node> m_layer;
    Weak<BattleListener> m_listener;
    std::vector<Ref<GameEntity>> m_alive;
    std::vector<Ref<GameEntity>> m_dead;
};
