#pragma once

#include "Manager/Reply.h"
#include "Model/Fwd.h"

// Steps on the way into a battle against another player.

/// Opens the reply to an opponent search, which comes in clear. A body that is no JSON is shown as a tip, and only
/// an accepted reply sets the server's clock.
std::optional<Reply> acceptSearchReply(const char* body);

/// Fetches the missing model and skill packs of the teams' heroes; see `ResourceManager::checkGameResource`.
void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed = {});

/// The player's heroes of those ids, in that order. An id that names none is passed over.
std::vector<PlayerHero*> ownedHeroes(const std::vector<int>& heroIds);
/// Their battle power together, brought up to date.
int teamPower(const std::vector<int>& heroIds);
