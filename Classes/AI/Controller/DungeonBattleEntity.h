#pragma once

#include "AI/Controller/BossBattleEntity.h"

/// A dungeon: between fights heroes recover and run faster, the fallen come back, and kills are reported.
class DungeonBattleEntity : public BossBattleEntity {
public:
    static DungeonBattleEntity* create(int dungeonId, Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    DungeonBattleEntity(int dungeonId, Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    ~DungeonBattleEntity() override;
    // The screen, by the name of this mode.
    template <class Layer>
    void setDungeonBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getDungeonBattleLayer() const { return getBattleLayer(); }

    int getDungeonId() const { return m_dungeonId; }
    /// Whether a monster was engaged at the last check, which comes once a second.
    bool inBattle() const { return m_inBattle; }

    void killMonster(EntityId killerId, EntityId monsterId) override;

protected:
    void removeFromTeam(GameEntity& fighter) override;
    void beginFrame(float dt) override;
    void updateFighters(float dt) override;

private:
    void recoverHealth(float dt);
    void updateEngagement(float dt);
    void updateRevive(float dt);
    void beginRevive(HeroEntity* hero);
    void handleRevive(HeroEntity* hero);
    Vec2 findRevivePosition() const;

    int m_dungeonId;
    bool m_inBattle = false;
    bool m_speedBuffOn = false;
    float m_engagementTimer = 0;
    float m_recoveryTimer = 0;
    std::vector<Ref<HeroEntity>> m_waitingToRevive;
};
