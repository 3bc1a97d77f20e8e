#pragma once

#include "AI/Item/GameItem.h"

class HeroEntity;
class MonsterEntity;
class MonsterInfo;
class PlayerHero;

/// The view of a hero, which has no bar and cannot be tapped.
class HeroItem : public GameItem {
public:
    static HeroItem* create(int modelId);
    /// The view of that record as a battle starts with it: scaled, with its shadow, and hidden.
    static HeroItem* createFor(const PlayerHero& hero);
    explicit HeroItem(int modelId) : GameItem(modelId) {}

    HeroEntity* getHeroEntity() const { return m_heroEntity; }
    void setHeroEntity(HeroEntity* hero);
    /// A hero has no bar to take away.
    void disappear(Callback done) override { fadeAway(std::move(done)); }

private:
    Weak<HeroEntity> m_heroEntity;
};

/// The view of a monster.
class MonsterItem : public GameItem {
public:
    static MonsterItem* create(int modelId);
    /// The view of that record: scaled, with its bar and shadow, and standing at `position`.
    static MonsterItem* createFor(const MonsterInfo& monster, Vec2 position);
    explicit MonsterItem(int modelId) : GameItem(modelId) {}
    ~MonsterItem() override;

    MonsterEntity* getMonsterEntity() const { return m_monsterEntity; }
    void setMonsterEntity(MonsterEntity* monster);
    /// The box of the figure, which is also where a tap hits it.
    Rect getLocalBounds() const override;
    Rect getTapRect() const override { return getBoundingBox(); }

private:
    Weak<MonsterEntity> m_monsterEntity;
    EntityId m_monsterId = kNoEntity;
};
