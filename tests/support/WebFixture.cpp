#include "support/WebFixture.h"

#include "Model/Guild/GuildRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Network/GameClient.h"

#include <thread>

WebFixture::WebFixture() {
    WebDisplay::install(&m_display);
    Director::shared().replaceScene(Scene::create());
    step();

    auto* server = make<ServerInfo>();
    server->setId(1);
    playerData()->setCurrentServerInfo(server);
    playerData()->setPlayerInfo(
        fromJson<PlayerInfo>(R"({"id": 7, "player_name": "Wren", "vip_level": 9, "energy": 300})"), false);
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5})"));
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"player_id": 7, "guild_id": 5})"), false);
}

WebFixture::~WebFixture() {
    GameClient::shared()->stop();
    GameClient::shared2()->stop();
    WebDisplay::install(nullptr);
    Director::shared().end();
}

void WebFixture::step(float seconds) {
    Clock::advance(seconds);
    Director::shared().step(seconds);
}

bool WebFixture::waitUntil(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool WebFixture::stepUntil(const std::function<bool()>& holds) {
    return waitUntil([&] {
        GameClient::shared()->process(0);
        GameClient::shared2()->process(0);
        step(0);
        return holds();
    });
}
