#pragma once

#include "Manager/Reply.h"
#include "Model/Fwd.h"

// Steps on the way into a battle against another player.

/// Opens the reply to an opponent search, which comes in clear. A body that is no JSON is shown as a tip.
std::optional<Reply> acceptSearchReply(const char* body);

/// Fetches the missing model and skill packs of the teams' heroes; see `ResourceManager::checkGameResource`.
void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed = {});
