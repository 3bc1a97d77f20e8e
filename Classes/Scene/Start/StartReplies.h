#pragma once

class JsonValue;
class Reply;

// What the replies on the way into the game put into the player-state store.

/// The servers on offer and the switches that come with them.
void storeServerList(const JsonValue& data);

/// The account from "userId" and "channelId"; gives the user id.
int storeLoggedInUser(const JsonValue& data);
/// Replaces the accounts that are bound to the platform user.
void storeBoundAccounts(const JsonValue& array);
/// The servers on which the logged-in user has a character, if `array` is one.
void storeUserServers(const JsonValue& array);

/// The first part of the start reply, which every player gets.
void storePlayerState(const Reply& reply);
/// The rest, which is read only for a player who has a castellan: heroes, belongings, progress and guild.
void storeHoldings(const Reply& reply);
