#pragma once

#include <string>

namespace server {

inline constexpr const char* kLoopback = "127.0.0.1";
/// The two socket ports lie this far above the HTTP port.
inline constexpr int kGameSocketOffset = 1000;
inline constexpr int kLeagueSocketOffset = 2000;
/// Downloads are served below this path.
inline constexpr const char* kDownloadPath = "res/";

/// Serves HTTP and both sockets on loopback, on threads that last as long as the process. Port 0 picks free ports.
/// Throws when the ports cannot be had.
void listenOn(int port, const std::string& downloadDir);
int httpPort();

}  // namespace server
