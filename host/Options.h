#pragma once

#include <filesystem>
#include <string>

namespace host {

/// The command line, checked and with its defaults filled in.
struct Options {
    /// "new" or "veteran".
    std::string player = "new";
    std::filesystem::path dataDir;
    std::filesystem::path content;
    /// The account server, ending in "/"; empty for the stand-in.
    std::string server;
    int width = 1136;
    int height = 640;
    bool headless = false;
    std::filesystem::path script;
    /// Where a script leaves the records of what the server received and which routes it has; the data folder unless
    /// named.
    std::filesystem::path records;
    unsigned seed = 0;

    /// Set when a script starts this program as one of its clients, counted from 1.
    int client = 0;
    /// Whether `server` is the stand-in, which takes payments.
    bool standIn = false;

    /// Throws `Failure`; prints the help and exits when asked to.
    static Options parse(int argc, char** argv);

    /// "veteran" for the first client, "veteran-2" for the second.
    std::string account() const { return accountOf(client); }
    std::string accountOf(int clientNumber) const;
    std::filesystem::path clockFile() const { return dataDir / "clock"; }
};

/// The folder of the build that this program belongs to, with "bin", "lib" and "content" in it.
std::filesystem::path buildDir();

}  // namespace host
