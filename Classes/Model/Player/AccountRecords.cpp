/*
 * Fills a server entry from JSON, deriving both its base URL and its socket port from one port
 * number.
 */
#include "Model/Player/AccountRecords.h"

bool ServerInfo::initWithJson(const JsonValue& object) {
    constexpr std::int64_t kSocketPortOffset = 1000;
    Record::initWithJson(object);
    m_Id = object["index"].asLenientInt();
    m_Status = object["status"].asLenientInt();
    m_ServerState = object["state"].asLenientInt();
    const int port = object["port"].asLenientInt();
    m_Url = fmt::format("{}:{}/", object["url"].asString(), port);
    // Port 8080 gives 9080 here.
    m_SocketPort = static_cast<int>(port + kSocketPortOffset);
    return true;
}
