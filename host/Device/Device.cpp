/*
 * Sets up what the game needs around it, from the options, and takes it down again. The Java side
 * is built first, in the initialiser list; folders, settings, seed and sound follow, and the
 * surface call comes last. Calls to the SDK pass through a wrapper here, which marks a veteran's
 * tutorial battles before the listener hears of the call.
 */
#include "host/Device/Device.h"

#include "Prelude.h"
#include "Web/Network/GameClient.h"
#include "Web/Network/KrHttpClient.h"

namespace host {
namespace {

/// Lets an old data folder learn of regenerated content.
void noticeNewContent(const Options& options) {
    const std::string stamp = FileUtils::read(options.content / "package/stamp.txt").value_or("");
    // The stored stamp is the one seen at the last change, so the key below is cleared once for a
    // new stamp and not at every start.
    if (stamp == Settings::getString("HOST_CONTENT_STAMP")) return;
    Settings::setString("_KEY_INIT_RESOURCE", "");
    Settings::setString("HOST_CONTENT_STAMP", stamp);
}

/// The tutorial battles are remembered on the device, for each player, and the veteran has played them.
void skipTutorialBattles(const SdkCall& roleReport) {
    // Index 0 is the method's name, so these are the first and the fourth argument.
    const std::string& playerId = roleReport.at(1);
    const std::string& serverId = roleReport.at(4);
    for (const char* flag : {"_KEY_GUIDE_BATTLE", "_KEY_GUIDE_DUNGEON_BATTLE"}) {
        // Server 3 and player 77 give the key "_KEY_GUIDE_BATTLE_3_77".
        Settings::setBool(fmt::format("{}_{}_{}", flag, serverId, playerId), false);
    }
}

JavaSide::Setup javaSetup(const Options& options, Device::SdkListener listener) {
    return {.account = options.account(),
            .paymentUrl = options.standIn ? options.server + "sandbox/pay?order=" : "",
            .checkJni = options.client > 0,
            .onSdkCall = [veteran = options.player == "veteran", listener = std::move(listener)](const SdkCall& call) {
                if (veteran && call.front() == "sendGameInfo") skipTutorialBattles(call);
                listener(call);
            }};
}

}  // namespace

Device::Device(const Options& options, SdkListener listener) : m_java(javaSetup(options, std::move(listener))) {
    FileUtils::setPackageRoot(options.content / "package");
    FileUtils::setWritablePath(options.dataDir / ("device-" + options.account()));
    Settings::setOverride("ACCOUNT_SERVER_URL", options.server);
    Settings::setOverride("STATISTIC_URL", options.server);
    noticeNewContent(options);
    Random::setRunSeed(options.seed);
    if (!options.headless) Audio::open();
    // Last, so that the game finds its folders, settings and seed in place when it gets its
    // surface.
    m_java.onSurfaceCreated(options.width, options.height);
}

Device::~Device() {
    Director::shared().end();
    GameClient::shared()->stop();
    GameClient::shared2()->stop();
    HttpClient::getInstance()->shutDown();
    KrHttpClient::getInstance()->shutDown();
    Audio::end();
}

// Both fingers lie on a level line at equal distances from the centre, so the centre stays put
// while they spread. Their ids stay the same through all the steps.
void Device::pinch(float factor, float centerX, float centerY) {
    constexpr float kReach = 60;
    constexpr int kSteps = 4;
    const auto fingers = [&](float spread) {
        return std::vector<TouchPoint>{{1, {centerX - kReach * spread, centerY}},
                                       {2, {centerX + kReach * spread, centerY}}};
    };
    TouchDispatcher& touches = TouchDispatcher::shared();
    if (std::ranges::none_of(touches.getHandlers(), &Node::isMultiTouch)) return;
    touches.begin(fingers(1));
    // The spread grows by equal ratios: factor 2 gives about 1.19, 1.41, 1.68 and 2, so each
    // finger goes from 60 to 120 units off the centre.
    for (int step = 1; step <= kSteps; ++step)
        touches.move(fingers(std::pow(factor, static_cast<float>(step) / kSteps)));
    // Lifting a finger would press the button that it happens to lie on.
    touches.cancelAll();
}

}  // namespace host
