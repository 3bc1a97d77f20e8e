#include "support/HttpFixture.h"

#include "Manager/CookieManager.h"
#include "Model/Player/AccountRecords.h"
#include "Util/Cipher.h"
#include "Web/Network/KrHttpClient.h"

#include <httplib.h>

namespace {

std::string opened(const std::string& text) {
    if (text.empty() || text.starts_with("debug=1&")) return text;
    return AESUtil::decode(Base64Util::base64_decode(text)).c_str();
}

}  // namespace

HttpFixture::HttpFixture() : m_server(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = receive(request);
        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    };
    m_server->Get(".*", handler).Post(".*", handler);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    stepUntil([this] { return m_server->is_running(); });
    configureHosts();
}

HttpFixture::~HttpFixture() {
    HttpClient::getInstance()->shutDown();
    KrHttpClient::getInstance()->shutDown();
    m_server->stop();
    m_thread.join();
}

void HttpFixture::configureHosts() {
    const std::map<std::string, std::string> settings{{"ACCOUNT_SERVER_URL", url("account/")},
                                                      {"STATISTIC_URL", url("statistics/")},
                                                      {"KEY_VERSION", "1.0.0"},
                                                      {"KEY_CHANNEL_ID", "11"},
                                                      {"KEY_PLATFORM_ID", "12"},
                                                      {"KEY_GAME_ID", "13"},
                                                      {"KEY_PT", "14"},
                                                      {"KEY_USERTYPE", "guest"}};
    for (const auto& [key, value] : settings) Settings::setOverride(key, value);

    auto* other = make<ServerInfo>();
    other->setId(2);
    other->setUrl(url("other/"));
    playerData()->setCompleteServerInfo(other);
    playerData()->setCurrentHost(url("game/"));
    playerData()->setGuildLeagueUrl(url("cross/"));
    playerData()->setCompaignOpponentId(21);
    playerData()->setPlayerCompaignLogId(22);

    CookieManager* cookies = CookieManager::sharedInstance();
    cookies->addCookie("127.0.0.1\tFALSE\t/\tFALSE\t0\tSID\tabc123");
    HttpClient::getInstance()->setCookieHooks({.header = [=] { return cookies->getCookieString(); },
                                               .received = [=](const std::string& line) { cookies->addCookie(line); }});
    KrHttpClient::setCookieHeader([] { return CookieManager::sharedInstance()->getCookieString(); });
}

std::string HttpFixture::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", m_port, path);
}

void HttpFixture::answerNext(Answer answer) {
    const std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(answer));
}

std::string HttpFixture::sealed(std::string_view plain) {
    return Base64Util::base64_encode(AESUtil::encode(plain));
}

WebCallbacks HttpFixture::listener() {
    return {Director::shared().getRunningScene(), [this](HttpResponse* reply) { m_successes.emplace_back(reply); },
            [this](HttpResponse* reply) { m_failures.emplace_back(reply); }};
}

void HttpFixture::deliverAll() {
    EXPECT_TRUE(stepUntil(
        [] { return HttpClient::getInstance()->pendingCount() + KrHttpClient::getInstance()->pendingCount() == 0; }));
}

std::vector<HttpFixture::Received> HttpFixture::takeReceived() {
    const std::lock_guard lock(m_mutex);
    std::vector<Received> received = std::exchange(m_received, {});
    for (Received& request : received) {
        request.query = opened(request.query);
        request.body = opened(request.body);
    }
    return received;
}

HttpFixture::Answer HttpFixture::receive(const httplib::Request& request) {
    const std::size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    const std::lock_guard lock(m_mutex);
    m_received.push_back({request.method, request.path, query, request.body, request.get_header_value("Cookie")});
    if (m_answers.empty()) return {};
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
