#pragma once

#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"

// Short names for the two stores that screens read in nearly every line.

inline DataManager* playerData() {
    return DataManager::sharedInstance();
}

inline CacheManager* masterData() {
    return CacheManager::sharedInstance();
}

/// 0 before the login.
int playerLevel();
/// How many of an item the player has.
int ownedCount(int itemId);
