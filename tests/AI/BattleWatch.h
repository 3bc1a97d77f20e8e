#pragma once

#include "Prelude.h"

class GameEntity;
class MovingEntity;

/// Follows one battle from outside and fails the test on what must never happen in any.
class BattleWatch {
public:
    /// Takes note of how the fighter enters the battle, unless it is known already.
    void enrol(MovingEntity& fighter);
    /// After each frame: health and place are sound, and nobody waits for a callback that is overdue.
    void checkFrame(float dt);
    /// Remembers the nodes that are on the screen now, for `expectAllFreed`.
    void noteNodes(Node& screen);

    /// What is still on the map or on a fighter, and was not there when the fighter entered. Buffs, the magnetic
    /// shield and the selection arrow may stay for as long as the battle does, and do not count.
    std::vector<std::string> findLeftovers(Node& mapView) const;
    /// Ends all buffs, after which every fighter must have the attributes that it entered with.
    void expectAttributesRestored() const;
    /// Once the battle has been left.
    void expectAllFreed() const;

private:
    using Attributes = std::array<float, 6>;

    struct Entry {
        Weak<MovingEntity> fighter;
        Attributes attributes;
        std::vector<Weak<Node>> ownParts;
        float secondsDying = 0;
        float secondsHidden = 0;
    };

    static Attributes attributesOf(const GameEntity& fighter);
    static void check(Entry& entry, float dt);
    const Entry* findOwnerOf(const Node* view) const;

    std::map<int, Entry> m_entries;
    std::vector<Weak<Node>> m_nodes;
};
