#pragma once

#include <string>

namespace server {

/// Serves the encrypted API, the downloads and the scripts' control on a loopback port, on threads that last as long
/// as the process. False when the port is taken.
bool serveHttp(int port, const std::string& downloadDir);

}  // namespace server
