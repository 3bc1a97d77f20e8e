#pragma once

#include "AI/Controller/BaseBattleEntity.h"

class MonsterCreatorEntity;
class PlayerHero;

/// Waves march on a building. Won when the last is cleared; lost with the building or the last hero.
class DefenceBattleEntity : public BaseBattleEntity {
public:
    ~DefenceBattleEntity() override;

    /// At the start, the number of monster groups that will come.
    int getAllGroupCount() const;
    /// The spawner has brought in so many groups.
    void addCreateMonsterGroup(int groups);
    /// The building's health after a blow, for the screen.
    void updateBuildBloodInfo(float health);
    void killMonster(EntityId killerId, EntityId monsterId) override;

protected:
    DefenceBattleEntity(Map* map, AncientEntity* building, HeroTeamEntity* heroes, MonsterTeamEntity* monsters,
                        MonsterCreatorEntity* spawner, Relays relays);

    BattleResult checkBattleResult() override;
    void updateFighters(float dt) override;
    /// The battle type in which the screen is told of waves.
    virtual BattleType showsWavesIn() const = 0;

private:
    Ref<MonsterCreatorEntity> m_spawner;
};

/// A mission.
class BattleEntity : public DefenceBattleEntity {
public:
    static BattleEntity* createWithData(int missionId, Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                        MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner);
    BattleEntity(int missionId, Map* map, AncientEntity* building, HeroTeamEntity* heroes, MonsterTeamEntity* monsters,
                 MonsterCreatorEntity* spawner);

    int getMissionId() const { return m_missionId; }
    int getMapId() const { return 1; }

protected:
    BattleResult checkBattleResult() override;
    void onBattleOver(BattleResult result) override;
    BattleType showsWavesIn() const override { return BattleType::mission; }

private:
    int m_missionId;
};

/// The tutorial's mission, whose display shows no buffs.
class GuideBattleEntity : public DefenceBattleEntity {
public:
    static GuideBattleEntity* create(Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                     MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner,
                                     const std::vector<PlayerHero*>& formation);
    GuideBattleEntity(Map* map, AncientEntity* building, HeroTeamEntity* heroes, MonsterTeamEntity* monsters,
                      MonsterCreatorEntity* spawner, const std::vector<PlayerHero*>& formation);
    ~GuideBattleEntity() override;
    // The screen, by the name of this mode.
    template <class Layer>
    void setGuideLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getGuideLayer() const { return getBattleLayer(); }

    /// The record of the major hero, or null.
    PlayerHero* getMajorHero() const;
    /// The records that the battle was built from.
    std::vector<PlayerHero*> getPlayerHeroArray() const;

protected:
    void onBattleOver(BattleResult result) override;
    BattleType showsWavesIn() const override { return BattleType::tutorial; }

private:
    std::vector<Ref<PlayerHero>> m_formation;
};
