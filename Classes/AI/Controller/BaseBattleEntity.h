#pragma once

#include "AI/Controller/BattleController.h"

class AncientEntity;
class MonsterTeamEntity;
class MovingEntity;

/// A battle of the player's heroes against monsters, which the player steers by tapping.
class BaseBattleEntity : public BattleController {
public:
    ~BaseBattleEntity() override;

    /// Replaces the map that the controller holds; the fighters keep the one they were given.
    void setMap(Map* map);
    HeroTeamEntity* getHeroTeamEntity() const { return m_heroes; }
    MonsterTeamEntity* getMonsterTeamEntity() const { return m_monsters; }
    /// Null in the modes without a building.
    AncientEntity* getAncientEntity() const { return m_building; }
    HeroEntity* getMajorHeroEntity() const;
    std::vector<GameEntity*> getOpponentsOf(const HeroEntity& hero) const override;
    /// The monster team hands out its own list, which this reorders.
    void swapOpponentWithLast(const HeroEntity& hero, EntityId opponentId) override;

    /// Lets a monster join the running battle: it gets the map and its team, is registered, and its view is added.
    void addMonsterEntity(MonsterEntity* monster);
    /// A hero has killed a monster.
    virtual void killMonster(EntityId /*killerId*/, EntityId /*monsterId*/) {}

    // The player's orders

    void moveTeamToPointInMap(Vec2 point);
    void attackMonster(MonsterEntity* monster);
    /// A tap at a point of the screen: attacks the monster drawn in front there, or else walks there.
    void touchAtPoint(Vec2 screenPoint);
    bool isTouchAtMonster(Vec2 screenPoint) const;

protected:
    BaseBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters, AncientEntity* building,
                     Relays relays);

    void removeFromTeam(GameEntity& fighter) override;
    void updateFighters(float dt) override;

    /// Dying ones count until they are cleared.
    bool hasHeroes() const;

    /// Whom the end of the battle sends to stand.
    enum class Whom { living, everyone };
    /// Both also bring back the bodies that skill effects stood in for.
    void restHeroes(Whom whom);
    void restMonsters(Whom whom);

private:
    static void rest(MovingEntity& fighter, Whom whom);
    MonsterEntity* findMonsterAt(Vec2 mapPoint) const;
    void showMoveMarker(Vec2 mapPoint);
    void selectMonster(MonsterEntity& monster);

    Ref<HeroTeamEntity> m_heroes;
    Ref<MonsterTeamEntity> m_monsters;
    Ref<AncientEntity> m_building;
    EntityId m_selectedMonsterId = kNoEntity;
};
