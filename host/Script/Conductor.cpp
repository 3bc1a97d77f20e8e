/*
 * Plays a script line by line. `perform` deals itself with lines about the server, the clients and
 * the "try" blocks, and sends the others through `order` to the current client's process, whose
 * questions about time and requests are answered until it reports an outcome. A `Failure` from any
 * of this ends the script in `run`. If all lines were played, `finish` writes the records and
 * closes the clients before the server.
 */
#include "host/Script/Conductor.h"

#include "host/Failure.h"
#include "host/Script/ScriptClient.h"

#include <chrono>
#include <csignal>
#include <fstream>

#include <fmt/ranges.h>

namespace host {
namespace {

/// After so many commands that did not hold, the rest of a "try" block is skipped.
constexpr int kMostStumbles = 5;

/// A client's process is gone.
struct Ended : Failure {
    // The bare status is kept beside the text because `expectDeath` compares it. Elsewhere this is
    // handled as an ordinary `Failure`.
    explicit Ended(int status) : Failure("the game ended with status {}", status), status(status) {}
    int status;
};

// The pairs are a minimum: parameters that they do not name are ignored, and without pairs the
// path and the sender decide alone.
bool matches(const Json::Value& request, const std::string& account, const std::string& path,
             const Words::Pairs& pairs) {
    // Calls before the login and downloads name no account.
    const std::string sender = request["account"].asString();
    return (sender == account || sender.empty()) && request["path"].asString() == path &&
           std::ranges::all_of(pairs, [&](const auto& pair) {
               // Values are compared as text, so the number 5 matches "5". Null has to be ruled
               // out, since it converts to an empty string and an absent parameter would then
               // match an empty value.
               const Json::Value& value = request["params"][pair.first];
               return value.isConvertibleTo(Json::stringValue) && !value.isNull() && value.asString() == pair.second;
           });
}

}  // namespace

// The clock is a member declared before the server, so its file exists and holds a time when the
// server starts. With a server named in the options, `m_server` and `m_control` stay empty, which
// the other methods test. Otherwise the started server's address replaces the option, from which
// `client` passes it on.
Conductor::Conductor(const Options& options) : m_options(options), m_clock(options.clockFile()) {
    if (!options.server.empty()) return;
    m_options.server = m_server.emplace(options).url();
    m_control.emplace(m_options.server);
}

int Conductor::run() {
    std::ifstream script(m_options.script);
    if (!script) throw Failure("cannot read the script {}", m_options.script.string());

    const std::string file = m_options.script.string();
    bool held = true;
    std::string line;
    try {
        while (std::getline(script, line)) {
            ++m_lineNumber;
            perform(line);
        }
        // Shown in place of a script line if `finish` fails.
        line = "(the end)";
        finish();
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}:{}: {}\n    {}\n", file, m_lineNumber, failure.what(), line);
        held = false;
    }
    for (const auto& [what, lineNumber] : m_missing) fmt::print(stderr, "{}:{}: missing {}\n", file, lineNumber, what);
    return held && m_missing.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Conductor::perform(const std::string& line) {
    Words words(line);
    if (words.atEnd()) return;
    // "try" and "end" are tested before the skipping below, so the end of a block is seen even
    // when the rest of it is skipped.
    if (words.takeIf("try")) {
        m_stumbles = 0;
        m_afterSpoilt.reset();
        if (words.takeIf("spoilt")) m_afterSpoilt = words.takeInt("the count of commands");
        m_spoilsUsed = false;
    } else if (words.takeIf("end")) {
        m_stumbles.reset();
        // Outside a block both optionals are empty. An empty optional is less than any number and
        // equal to none, so the next test is then false.
        m_afterSpoilt.reset();
    } else if (m_stumbles >= kMostStumbles || m_afterSpoilt == 0) {
        return;
    } else if (words.takeIf("die")) {
        // Hands on the raw rest of the line, which only the client takes apart; hence the return
        // past `expectEnd`.
        return expectDeath(line.substr(line.find("die") + std::strlen("die")));
    } else if (words.takeIf("close-within")) {
        m_closingSeconds = words.takeNumber("the time");
    } else if (words.takeIf("server")) {
        performServerCommand(words);
    } else if (words.takeIf("restart")) {
        // The next order to this client starts a new process, through `client`.
        m_clients.erase(m_currentClient);
    } else if (words.takeIf("client")) {
        m_currentClient = std::max(1, words.takeInt("the client's number"));
    } else if (words.takeIf("allow")) {
        if (!words.takeIf("missing")) throw Failure("only \"allow missing\" exists");
        m_allowMissing = true;
    } else if (words.takeIf("forget")) {
        if (!words.takeIf("requests")) throw Failure("only \"forget requests\" exists");
        // Fetched first, so that requests which the server has received but nobody has asked about
        // are forgotten too.
        fetchRequests();
        m_requests.clear();
    } else if (m_stumbles) {
        return performTolerantly(line);
    } else {
        order(m_currentClient, "do " + line);
        return;
    }
    words.expectEnd();
}

void Conductor::performTolerantly(const std::string& line) {
    // A wrong figure on the screen does not mean that the way is lost.
    if (!order(m_currentClient, "try " + line) && !Words(line).takeIf("expect")) ++*m_stumbles;
    if (!m_afterSpoilt) return;
    // A stopped server cannot be asked. Its spoils end with it, so once it is back they count as used.
    if (!m_spoilsUsed && m_server && m_server->isRunning()) m_spoilsUsed = m_control->get("faults").asInt() == 0;
    // The command after which no faults are left already counts. With "try spoilt 2", that command
    // brings the number to 1, the next one to 0, and the rest of the block is skipped.
    if (m_spoilsUsed) --*m_afterSpoilt;
}

// Holds only if the process ends by SIGKILL during the command. Another status is thrown on, a
// "failed" answer passes through as it is, and a command that simply finishes is a failure.
void Conductor::expectDeath(const std::string& line) {
    try {
        order(m_currentClient, "do " + line);
    } catch (const Ended& ended) {
        if (ended.status != Process::kSignalExitBase + SIGKILL) throw;
        m_clients.erase(m_currentClient);
        return;
    }
    throw Failure("the game is still running");
}

void Conductor::performServerCommand(Words& words) {
    if (!m_server) throw Failure("only the stand-in server takes commands");
    m_clock.noteActivity();
    const std::string verb = words.take("the server command");
    if (verb == "set") {
        Words::Pairs pairs = words.takePairs();
        pairs.insert(pairs.begin(), {"account", m_options.accountOf(m_currentClient)});
        m_control->post("set", pairs);
    } else if (verb == "refuse") {
        m_control->post("refuse", {{"path", words.take("the path")}, {"code", words.take("the code")}});
    } else if (verb == "garble") {
        m_control->post("garble", {{"path", words.take("the path")}});
    } else if (verb == "spoil" && words.nextIsNumber()) {
        // A number after "spoil" selects the random kind: "spoil 7" posts the seed 7. Otherwise
        // three words follow, taken in the order path, member, way.
        m_control->post("spoil-at-random", {{"seed", words.take("the seed")}});
    } else if (verb == "spoil") {
        m_control->post(
            "spoil",
            {{"path", words.take("the path")}, {"member", words.take("the member")}, {"way", words.take("the way")}});
    } else if (verb == "start") {
        m_server->start();
    } else if (verb == "stop") {
        // The list is fetched from the running server, so this must come before the stop.
        // `m_requests` keeps what was fetched and can still be matched, while the count returns to
        // 0 for the next run's own list.
        fetchRequests();
        m_fetched = 0;
        if (!m_server->stop()) throw Failure("the server crashed");
    } else {
        throw Failure("\"{}\" is no server command", verb);
    }
}

void Conductor::finish() {
    // What the soaks count their spoils against.
    fetchRequests();
    std::ofstream(m_options.records / "requests.txt") << fmt::format("{}\n", fmt::join(m_paths, "\n"));
    if (m_server && m_server->isRunning()) {
        std::ofstream routes(m_options.records / "routes.txt");
        for (const Json::Value& route : m_control->get("routes")) routes << route.asString() << '\n';
    }
    // The time covers the clients and the server together, and starts only after the records have
    // been fetched.
    const auto begin = std::chrono::steady_clock::now();
    for (auto& [number, process] : m_clients) {
        process.channel().send("exit");
        if (const int status = process.wait(); status != 0) throw Ended(status);
    }
    if (m_server && !m_server->stop()) throw Failure("the server crashed");

    if (!m_closingSeconds) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (seconds > *m_closingSeconds) throw Failure("closing took {:.2f} s", seconds);
    fmt::print("closed in {:.2f} s\n", seconds);
}

Process& Conductor::client(int number) {
    // The reference returned stays valid when other clients are added, as a `std::map` does not
    // move its elements.
    if (const auto found = m_clients.find(number); found != m_clients.end()) return found->second;
    std::vector<std::string> command{buildDir() / "bin/quillmarsh"};
    const auto pass = [&](const char* option, const std::string& value) {
        command.insert(command.end(), {option, value});
    };
    pass("--client", std::to_string(number));
    pass("--player", m_options.player);
    pass("--data-dir", m_options.dataDir);
    pass("--content", m_options.content);
    pass("--server", m_options.server);
    pass("--size", fmt::format("{}x{}", m_options.width, m_options.height));
    pass("--seed", std::to_string(m_options.seed));
    if (m_options.headless) command.emplace_back("--headless");
    if (m_server) command.emplace_back("--stand-in");
    return m_clients.try_emplace(number, command).first->second;
}

bool Conductor::order(int number, const std::string& order) {
    Process& process = client(number);
    LineChannel& channel = process.channel();
    channel.send(order);
    while (const auto line = channel.receive()) {
        const std::string verb = line->substr(0, line->find(' '));
        // "pass 2.5" gives "pass" and "2.5". A line without a space is all verb, and the minimum
        // keeps the start of the rest within the line.
        const std::string rest = line->substr(std::min(verb.size() + 1, line->size()));
        if (verb == "done" || verb == "stumbled") return verb == "done";
        if (verb == "failed") throw Failure("{}", rest);
        if (verb == "missing") {
            if (!m_allowMissing) m_missing.try_emplace(rest, m_lineNumber);
        } else if (verb == "request") {
            Words words(rest);
            channel.send(findRequest(number, words) ? "yes" : "no");
        } else {
            // The clock moves before the other clients step and before "ok" is sent, so they all
            // go on with the new time. "pass" moves the time without giving the others a frame.
            m_clock.advance(verb == "frame" ? kFrameSeconds : std::stod(rest));
            if (verb == "frame") stepOtherClients(number);
            channel.send("ok");
        }
    }
    // No further line means that the client's end of the channel is closed, so its exit status is
    // collected.
    throw Ended(process.wait());
}

void Conductor::stepOtherClients(int leader) {
    for (const auto& [number, process] : m_clients) {
        // These clients are already in the map, so `order` adds none while the loop runs over it.
        if (number != leader) order(number, "follow");
    }
}

void Conductor::fetchRequests() {
    if (!m_server || !m_server->isRunning()) return;
    const Json::Value all = m_control->get("requests");
    // The server lists its whole run each time. With 3 fetched and 5 listed, only the entries at 3
    // and 4 are added.
    for (; m_fetched < all.size(); ++m_fetched) {
        m_requests.push_back(all[m_fetched]);
        m_paths.insert(all[m_fetched]["path"].asString());
    }
}

bool Conductor::findRequest(int number, Words& words) {
    const bool take = words.take("take or peek") == "take";
    const std::string path = words.take("the path");
    const Words::Pairs pairs = words.takePairs();
    fetchRequests();
    const auto found = std::ranges::find_if(m_requests, [&](const Json::Value& request) {
        return matches(request, m_options.accountOf(number), path, pairs);
    });
    if (found == m_requests.end()) return false;
    // A taken request cannot answer a second question; a peeked one can. The search starts with
    // the oldest.
    if (take) m_requests.erase(found);
    return true;
}

}  // namespace host
