#pragma once

#include "Prelude.h"

class PlayerHero;

/// The packs that a battle needs on the device, gathered from those who take part in it.
struct BattleNeeds {
    std::set<int> models;
    std::set<int> skills;
    std::set<std::string> maps;

    /// Their models and skills. Null entries are passed over.
    void addHeroes(const std::vector<PlayerHero*>& heroes);
    /// Its model, if the monster is known.
    void addMonster(int monsterId);
    /// Its map and the models of the monsters placed in it.
    void addDungeon(int dungeonId);

    /// Fetches what is missing; see `ResourceManager::checkGameResource`.
    void fetch(std::function<void()> onReady, std::function<void()> onFailed = {}) const;
    void fetchInBackground() const;
};
