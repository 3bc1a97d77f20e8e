/*
 * Runs the game as one client of a conductor process, which sends orders one line at a time and
 * gets a line back for each. While an order is carried out, the client may in turn ask the
 * conductor for a frame, for time to pass or about a request, and waits for the answer. The game's
 * clock stays frozen between calls to `followClock`, and each frame ends by waiting for
 * outstanding traffic, so that the frames of a run can be repeated. Sounds, SDK calls and
 * complaints are gathered through listeners and consumed by later commands.
 */
#include "host/Script/ScriptClient.h"

#include "Web/Network/KrHttpClient.h"
#include "Web/Network/ReplyWatch.h"
#include "host/Device/Disk.h"
#include "host/Failure.h"
#include "host/Script/Commands.h"
#include "host/Script/SceneQuery.h"

#include <iomanip>
#include <sstream>
#include <unistd.h>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace host {
namespace {

/// Keeps the channel to the conductor to itself, and sends whatever else is printed to standard error.
int takeConductorChannel() {
    // Standard input is used for both sending and receiving, so it must be open in both
    // directions.
    const int channel = dup(STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return channel;
}

/// Looks for an entry that begins with the whole words given.
template <class Set>
bool findIn(Set& set, const std::string& words, bool taken) {
    // The added space stops a match inside a word: "pay" finds "pay 5" but not "payment".
    const auto found =
        std::ranges::find_if(set, [&](const std::string& entry) { return (entry + ' ').starts_with(words + ' '); });
    if (found == set.end()) return false;
    if (taken) set.erase(found);
    return true;
}

}  // namespace

ScriptClient::ScriptClient(const Options& options)
    : m_options(options), m_conductor(takeConductorChannel()), m_clock(options.clockFile()),
      m_traffic(options, m_clock), m_random(options.seed), m_lastMillis(m_clock.epochMillis()) {
    // The clock is frozen and the listeners are set before the device exists, so that its start
    // and the first frame already run under them. The listeners hold on to this client, which must
    // not move or go away while they can be called.
    Clock::freeze(m_lastMillis);
    setMissingListener([this](std::string_view kind, std::string_view name) {
        m_conductor.send(fmt::format("missing {} \"{}\"", kind, name));
    });
    ReplyWatch::setListener([this](const std::string& complaint) { m_complaints.push_back(complaint); });
    // Kept as the bare file name, so "sounds/click.mp3" is matched as "click". Repeated plays
    // merge into one entry until it is taken, while SDK calls are kept one by one.
    Audio::setPlayListener([this](const std::string& file) { m_sounds.insert(std::filesystem::path(file).stem()); });
    if (!options.headless) window();
    m_device.emplace(options, [this](const SdkCall& call) { m_sdkCalls.insert(fmt::to_string(fmt::join(call, " "))); });
    stepOwnFrame();
}

// A `Failure` is reported and the next order is served, while any other exception ends the loop. A
// closed channel ends it just as "exit" does.
int ScriptClient::serve() {
    for (auto order = m_conductor.receive(); order && *order != "exit"; order = m_conductor.receive()) {
        try {
            m_conductor.send(obey(*order) ? "done" : "stumbled");
        } catch (const Failure& failure) {
            m_conductor.send(fmt::format("failed {} ({})", failure.what(), saveEvidence()));
        }
    }
    // The transfers must start while the device still exists; after its end no work may be left,
    // hence the wait of zero.
    startEndlessTransfers();
    m_device.reset();
    if (!BackgroundWork::waitUntilIdle(0)) throw Failure("a thread of the game is still at work after its end");
    return EXIT_SUCCESS;
}

/// So that every script also shows that the game can be closed with requests in flight.
void ScriptClient::startEndlessTransfers() {
    constexpr int kTimeoutSeconds = 3600;
    if (!m_options.standIn) return;
    for (HttpClient* client : std::array<HttpClient*, 2>{HttpClient::getInstance(), KrHttpClient::getInstance()}) {
        auto* request = make<HttpRequest>();
        request->method = HttpMethod::get;
        request->url = m_options.server + "sandbox/silence";
        request->transferTimeout = kTimeoutSeconds;
        client->send(request);
    }
    // Time for them to reach the server.
    BackgroundWork::waitUntilIdle(0.02);
}

bool ScriptClient::obey(const std::string& order) {
    Words words(order);
    followClock();
    bool held = true;
    if (words.takeIf("follow")) {
        stepOwnFrame();
    } else if (words.takeIf("try")) {
        held = attemptCommand(*this, words);
    } else {
        // The word "do" is optional.
        words.takeIf("do");
        performCommand(*this, words);
    }
    // Settled first, so that a complaint about a reply still on its way is charged to this order.
    // Emptying the list keeps it from failing the next one too.
    m_traffic.settle();
    // Even a command that was only tried must not have shown a failure as a success.
    if (!m_complaints.empty()) throw Failure("{}", std::exchange(m_complaints, {}).front());
    return held;
}

std::string ScriptClient::ask(const std::string& question) {
    m_conductor.send(question);
    const auto answer = m_conductor.receive();
    // With the conductor gone there is nobody to report to, so the process ends at once, without
    // running destructors.
    if (!answer) std::_Exit(EXIT_FAILURE);
    return *answer;
}

std::string ScriptClient::saveEvidence() {
    disk::repair();
    // The names are fixed, so a later failure replaces the evidence of an earlier one.
    const std::string stem = m_options.dataDir / "failure";
    FileUtils::writeAtomically(stem + ".txt", describeTree());
    savePicture(stem + ".png");
    return fmt::format("see {0}.png and {0}.txt", stem);
}

void ScriptClient::step() {
    // What the last frame started has to arrive before the conductor is asked to move on. The
    // clock is not advanced here; `stepOwnFrame` reads where it stands after the answer.
    m_traffic.settle();
    ask("frame");
    stepOwnFrame();
}

void ScriptClient::run(double seconds) {
    // Rounded to whole frames: 0.7 seconds are 23, and less than half a frame is none.
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame) step();
}

// Tested before each frame and once more after the last, so zero seconds still give one test.
bool ScriptClient::stepUntil(const std::function<bool()>& holds, double seconds) {
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame) {
        if (holds()) return true;
        step();
    }
    return holds();
}

void ScriptClient::skip(double seconds) {
    m_traffic.settle();
    ask(fmt::format("pass {}", seconds));
    followClock();
}

void ScriptClient::setClockError(double seconds) {
    m_clockErrorMillis = std::llround(seconds * 1000);
    followClock();
}

void ScriptClient::followClock() {
    const std::int64_t now = m_clock.epochMillis();
    // Only the time since the last call is added, so calling twice does no harm. The clock error
    // shifts the wall clock alone: from 10000 to 10030 with an error of 5000, the game advances
    // 0.03 seconds and reads 15030.
    Clock::advance(static_cast<double>(now - std::exchange(m_lastMillis, now)) / 1000);
    Clock::freeze(now + m_clockErrorMillis);
}

void ScriptClient::stepOwnFrame() {
    followClock();
    m_device->java().runQueuedEvents();
    // The scene moves by one fixed frame, however far the clock has come.
    Director::shared().step(static_cast<float>(kFrameSeconds));
    if (!m_options.headless) {
        Director::shared().draw();
        window().present();
    }
    m_traffic.settle();
}

bool ScriptClient::has(const Thing& thing, bool taken) {
    if (thing.isOnScreen()) return thing.find() != nullptr;
    if (thing.kind == Thing::Kind::sound) return findIn(m_sounds, thing.name, taken);
    if (thing.kind == Thing::Kind::sdk) return findIn(m_sdkCalls, thing.name, taken);
    if (thing.kind == Thing::Kind::scene) {
        const auto running = runningSceneNumber();
        return running && std::to_string(*running) == thing.name;
    }

    std::ostringstream question;
    question << "request " << (taken ? "take " : "peek ") << thing.name;
    // Quoting keeps a value with spaces in one word, with a backslash before inner quotes.
    for (const auto& [key, value] : thing.parameters) question << ' ' << key << '=' << std::quoted(value);
    return ask(question.str()) == "yes";
}

void ScriptClient::savePicture(const std::string& file) {
    // Called for its effect: in a headless run this may be the first use, which creates the
    // context.
    window();
    if (!Director::shared().capture().savePng(file)) throw Failure("cannot write the picture {}", file);
}

void ScriptClient::drawWholeFrame() {
    window();
    Director::shared().draw();
    glFinish();
}

void ScriptClient::loseContext() {
    window();
    Director::shared().draw();
    window().loseContext();
    m_device->java().onSurfaceCreated(m_options.width, m_options.height);
}

Window& ScriptClient::window() {
    // Off screen, a run that takes no picture needs no context.
    return m_window ? *m_window : m_window.emplace(m_options.width, m_options.height, m_options.headless);
}

}  // namespace host
