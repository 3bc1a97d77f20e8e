#pragma once

#include "AI/Entity/BaseEntity.h"
#include "AI/State/StateMachine.h"

class BaseBattleEntity;
class BattleController;
class TeamCompaignBattleEntity;
class TwoTeamBattleEntity;
class Map;

/// The heroes of one side: the major hero, who takes the player's orders, and up to five who keep near it.
class HeroTeamEntity : public BaseEntity {
public:
    static HeroTeamEntity* createWithData(HeroEntity* majorHero, const std::vector<HeroEntity*>& minorHeroes);
    HeroTeamEntity(HeroEntity* majorHero, const std::vector<HeroEntity*>& minorHeroes);
    ~HeroTeamEntity() override;

    BattleController* getController() const { return m_controller; }
    /// The team also takes the controller's map.
    void setController(BattleController* controller);
    // The same, by the names of the two-team modes.
    void setCompaignBattleEntity(BattleController* controller) { setController(controller); }
    void setExpeditionBattleEntity(BattleController* controller) { setController(controller); }
    void setGuildLeagueBattleEntity(BattleController* controller) { setController(controller); }
    void setGuildCompaignBattleEntity(BattleController* controller) { setController(controller); }
    void setTeamCompaignBattleEntity(BattleController* controller) { setController(controller); }
    /// The controller of a battle against monsters; null in a two-team battle.
    BaseBattleEntity* getBaseBattleEntity() const;
    // The controller of a two-team battle, by the names of its modes; null in a battle against monsters.
    TwoTeamBattleEntity* getCompaignBattleEntity() const;
    TwoTeamBattleEntity* getExpeditionBattleEntity() const { return getCompaignBattleEntity(); }
    TwoTeamBattleEntity* getGuildLeagueBattleEntity() const { return getCompaignBattleEntity(); }
    TwoTeamBattleEntity* getGuildCompaignBattleEntity() const { return getCompaignBattleEntity(); }
    /// Null unless the battle is a team campaign's.
    TeamCompaignBattleEntity* getTeamCompaignBattleEntity() const;
    Map* getMap() const { return m_map; }
    void setMap(Map* map);

    /// Null when the team is empty, and from the clearing of a major hero until the next choice.
    HeroEntity* getMajorHeroEntity() const { return m_major; }
    /// The main tank, whom monsters and enemy heroes go for.
    HeroEntity* getMTEntity() const { return m_major; }
    std::vector<HeroEntity*> getMinorHeroEntityArray() const;
    /// The major hero, chosen anew if there is none, and then the others. Heroes may be out of the game.
    std::vector<HeroEntity*> getAllHeroEntityArray();
    /// Those of them that are in the game.
    std::vector<HeroEntity*> getLivingHeroes();

    /// Takes a hero back in, and chooses the major hero among all.
    void addHeroEntity(HeroEntity* hero);
    /// Drops the major hero for the highest-ranking of the others; a major hero that is alone stays.
    void reselectMajorHero();
    void removeUselessEntity(BaseEntity* entity);
    void removeAllEntity();

    /// Sends the major hero there; the others follow by themselves.
    void moveTeamToPointInMap(Vec2 point);
    /// A point of the map kept for the team; nothing in the battle sets it.
    Vec2 getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(Vec2 point) { m_targetPoint = point; }
    /// Sends everyone after the monster who is not attacking it already.
    void attackMonster(MonsterEntity* monster);

    virtual void updateGame(float dt);
    bool handleMessage(const Message& message) override { return m_machine->handleMessage(message); }

private:
    /// Gives the places behind the major hero to the others, by rank.
    void calcFollowTargetPosition();

    Ref<StateMachine<HeroTeamEntity>> m_machine;
    Weak<BattleController> m_controller;
    Weak<Map> m_map;
    Ref<HeroEntity> m_major;
    std::vector<Ref<HeroEntity>> m_minors;
    Vec2 m_targetPoint;
};
