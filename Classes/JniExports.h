#pragma once

#include <string>

// What the three callbacks of the Java helper do, once their arguments are native values.

/// The platform login answered: to the client that asked, or with no client to the start screen with the credentials.
void loginCallback(int clientHandle, const std::string& accessCode, const std::string& userId);
/// An order was paid: the client that asked hears of it; with no client nothing happens.
void payCallback(int clientHandle);
/// The platform ended the session: back to the start screen through the loading screen.
void clearSessionCallback();
