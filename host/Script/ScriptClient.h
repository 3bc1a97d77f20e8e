#pragma once

#include "host/Device/Device.h"
#include "host/Device/Window.h"
#include "host/Sandbox/Process.h"
#include "host/Sandbox/SharedClock.h"
#include "host/Script/Thing.h"
#include "host/Script/Traffic.h"

#include <random>

namespace host {

inline constexpr double kFrameSeconds = 1.0 / 33;

/// The game in a script's hands: it steps frames on the shared clock, and does what the `Conductor` orders.
class ScriptClient {
public:
    explicit ScriptClient(const Options& options);

    /// Serves the conductor until it says "exit"; gives the exit status.
    int serve();

    /// One frame of game time for every client.
    void step();
    void run(double seconds);
    /// Steps until `holds`, for at most that much game time.
    bool stepUntil(const std::function<bool()>& holds, double seconds);
    /// Moves the shared clock without frames.
    void skip(double seconds);
    /// Sets how far the device's wall clock is ahead of the server's.
    void setClockError(double seconds);

    /// Whether the thing is there now. A request, a sound or an SDK call that is `taken` will not be found again.
    bool has(const Thing& thing, bool taken);
    void savePicture(const std::string& file);
    /// Draws, also off screen, and waits until the driver has finished.
    void drawWholeFrame();
    void loseContext();

    Device& device() { return *m_device; }
    /// For the script's own choices, so that they leave the game's rolls alone.
    std::mt19937& random() { return m_random; }
    /// The number of live objects that `mark objects` noted.
    std::size_t markedObjects = 0;
    /// How long a command waits when the script does not say.
    double patienceSeconds = 60;

private:
    /// False for a command that was only to be tried and did not hold.
    bool obey(const std::string& order);
    void startEndlessTransfers();
    std::string ask(const std::string& question);
    std::string saveEvidence();

    void followClock();
    void stepOwnFrame();
    Window& window();

    Options m_options;
    LineChannel m_conductor;
    SharedClock m_clock;
    Traffic m_traffic;
    std::optional<Window> m_window;
    std::optional<Device> m_device;
    std::mt19937 m_random;

    std::int64_t m_lastMillis = 0;
    std::int64_t m_clockErrorMillis = 0;
    /// The sounds and SDK calls that no command has matched yet.
    std::set<std::string> m_sounds;
    std::multiset<std::string> m_sdkCalls;
    /// A success shown for a failed reply, since the last order.
    std::vector<std::string> m_complaints;
};

}  // namespace host
