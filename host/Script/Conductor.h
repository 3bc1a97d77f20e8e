#pragma once

#include "host/Sandbox/ServerControl.h"
#include "host/Sandbox/SharedClock.h"
#include "host/Sandbox/StandInServer.h"
#include "host/Script/Words.h"

#include <map>
#include <set>

namespace host {

/// Runs a script. It owns the clock and the server, and starts a process of this program for each client, to which it
/// hands the commands that concern the game. Their talk, one line at a time:
///
///     conductor: "do LINE", "try LINE", "follow" (another client's frame; step one too), or "exit"
///     client:    "frame" or "pass SECONDS" (time is to move), answered "ok"
///                "request take|peek WORDS" (has the server received this?), answered "yes" or "no"
///                "missing WHAT" (a lacking resource), not answered
///                and last "done", "stumbled" (what was tried did not hold) or "failed REASON"
class Conductor {
public:
    explicit Conductor(const Options& options);

    /// The exit status: 0 when the script held.
    int run();

private:
    void perform(const std::string& line);
    void performServerCommand(Words& words);
    void performTolerantly(const std::string& line);
    void expectDeath(const std::string& line);
    void finish();

    /// Starts the client's process if it is not running.
    Process& client(int number);
    /// Sends one order and serves the client until it is done. False if it stumbled.
    bool order(int number, const std::string& order);
    void stepOtherClients(int leader);

    void fetchRequests();
    bool findRequest(int number, Words& words);

    Options m_options;
    SharedClock m_clock;
    std::optional<StandInServer> m_server;
    std::optional<ServerControl> m_control;
    std::map<int, Process> m_clients;
    int m_currentClient = 1;
    int m_lineNumber = 0;

    /// What the server has received and no command has matched yet, oldest first.
    std::vector<Json::Value> m_requests;
    /// How many requests of the server's present run have been fetched.
    Json::ArrayIndex m_fetched = 0;
    bool m_allowMissing = false;
    /// Between "try" and "end": how many commands have not held.
    std::optional<int> m_stumbles;
    /// After "try spoilt N": how many more commands are played once the server has used every spoil that waited.
    std::optional<int> m_afterSpoilt;
    bool m_spoilsUsed = false;
    /// Of every request that the server received.
    std::set<std::string> m_paths;
    /// The real time that the game and the server may take to end.
    std::optional<double> m_closingSeconds;
    /// Each lacking resource, with the line that first needed it.
    std::map<std::string, int> m_missing;
};

}  // namespace host
