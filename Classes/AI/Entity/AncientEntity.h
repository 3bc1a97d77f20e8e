#pragma once

#include "AI/Entity/GameEntity.h"
#include "AI/State/StateMachine.h"

class AncientItem;
class BaseBattleEntity;
class BuildingInfo;

/// The building that the heroes defend in missions and in the tutorial. It never fights back or leaves the game.
class AncientEntity : public GameEntity {
public:
    /// `info` must be the building's own copy.
    static AncientEntity* createWithData(BuildingInfo* info, AncientItem* item);
    AncientEntity(BuildingInfo* info, AncientItem* item);
    ~AncientEntity() override;

    BuildingInfo* getBuildingInfo() const { return m_info; }
    AncientItem* getAncientItem() const;
    BaseBattleEntity* getBaseBattleEntity() const { return m_controller; }
    /// The building also takes the controller's map.
    void setBaseBattleEntity(BaseBattleEntity* controller);

    BattleNumericalModel* getBattleNumericalModel() const override;
    BaseItem* getGameItem() const override { return getView(); }
    Vec2 getPosition() const override;
    float getRadius() const override;
    float getAttackDistance() const override { return 0; }
    bool isAttackRemote() const override;
    Vec2 getTopPoint() const override;
    Vec2 getMidPoint() const override;

    virtual void updateGame(float dt) { m_machine->updateGame(dt); }
    bool handleMessage(const Message& message) override { return m_machine->handleMessage(message); }
    void changeState(BaseState<AncientEntity>* state) { m_machine->changeState(state); }
    const StateMachine<AncientEntity>& getStateMachine() const { return *m_machine; }

    using GameEntity::onAttack;
    /// Takes the damage as it comes: there are no misses, buffs or damage percent.
    void onAttack(Hit hit, GameEntity* attacker) override;
    /// Whether it has no health left.
    bool hasFallen() const;
    /// Explodes. Half a second after the explosion the display's `ancientBloomCallback` is called, once.
    void die();

private:
    void dieArmatureCallback();
    void reportFall();

    Ref<BuildingInfo> m_info;
    Weak<BaseBattleEntity> m_controller;
    Ref<StateMachine<AncientEntity>> m_machine;
    bool m_exploded = false;
};
