#pragma once

#include "AI/BattleTypes.h"
#include "Prelude.h"

/// A patrol of a dungeon: its members, in the order of their placement, and its route.
class PatrolInfo {
public:
    PatrolInfo() = default;
    /// With no members and no route; `key` is the id of the placement that leads it.
    static PatrolInfo create(int key) { return PatrolInfo(key); }
    /// Starts the patrol of that key afresh: no members and no route.
    bool init(int key) {
        *this = PatrolInfo(key);
        return true;
    }

    int getKey() const { return m_key; }
    void addEntityId(EntityId id) { m_entityIdArray.push_back(id); }
    std::vector<EntityId>& getEntityIdArray() { return m_entityIdArray; }
    const std::vector<EntityId>& getEntityIdArray() const { return m_entityIdArray; }
    void setPatrolPointArray(std::vector<Vec2> points) { m_patrolPointArray = std::move(points); }
    const std::vector<Vec2>& getPatrolPointArray() const { return m_patrolPointArray; }

private:
    explicit PatrolInfo(int key) : m_key(key) {}

    int m_key = 0;
    std::vector<EntityId> m_entityIdArray;
    std::vector<Vec2> m_patrolPointArray;
};

/// A route that is walked back and forth: three points are visited 0, 1, 2, 1, 0, 1...
class PatrolRoute {
public:
    PatrolRoute() = default;
    explicit PatrolRoute(std::vector<Vec2> points) : m_points(std::move(points)) {}

    bool empty() const { return m_points.empty(); }
    const std::vector<Vec2>& getPoints() const { return m_points; }
    /// The route must not be empty.
    Vec2 getNextPatrolPoint() const { return m_points[m_index]; }

    void changeNextPatrolPoint() {
        if (m_points.size() < 2) return;
        if (m_index == 0) m_backward = false;
        if (m_index == m_points.size() - 1) m_backward = true;
        m_index = m_backward ? m_index - 1 : m_index + 1;
    }

private:
    std::vector<Vec2> m_points;
    std::size_t m_index = 0;
    bool m_backward = false;
};
