#pragma once

#include "Platform/SdkService.h"

#include <optional>

/// What the start screens and the profile tell the platform and the sockets.
namespace session {

/// The player on the current server; nothing while either is unknown.
std::optional<SdkRole> role();

/// Logs out of the platform and of both sockets.
void logOut();

}  // namespace session
