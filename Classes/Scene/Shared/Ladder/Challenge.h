#pragma once

#include "Manager/Reply.h"
#include "Model/Fwd.h"

struct WebCallbacks;

// Steps on the way into a battle against another player.

/// Opens the reply to an opponent search, which comes in clear. A body that is no JSON is shown as a tip, and only
/// an accepted reply sets the server's clock.
std::optional<Reply> acceptSearchReply(const char* body);

/// A cross-server call that names the player by their own server and id. Nothing is sent before the player is known.
using CrossServerCall = void (*)(int serverId, int playerId, const WebCallbacks& callbacks);
void askAsPlayer(CrossServerCall call, const WebCallbacks& callbacks);
/// The same, for a dialog that sends it at each opening.
std::function<void(const WebCallbacks&)> askingAsPlayer(CrossServerCall call);

/// Fetches the missing model and skill packs of the teams' heroes; see `ResourceManager::checkGameResource`.
void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed = {});

/// The player's heroes of those ids, in that order. An id that names none is passed over.
std::vector<PlayerHero*> ownedHeroes(const std::vector<int>& heroIds);
/// Their battle power together, brought up to date.
int teamPower(const std::vector<int>& heroIds);
