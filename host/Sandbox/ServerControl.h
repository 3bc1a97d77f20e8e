#pragma once

#include "engine/Io/HttpTransport.h"

#include <json/value.h>

namespace host {

/// Talks to the stand-in server's clear-text controls under "sandbox/", and waits for each answer.
class ServerControl {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit ServerControl(std::string serverUrl) : m_url(std::move(serverUrl) + "sandbox/") {}

    /// Throws `Failure` when the server refuses or does not answer.
    void post(const std::string& control, const Parameters& parameters);
    /// Null when the server does not answer.
    Json::Value get(const std::string& control);

private:
    engine::HttpResult transfer(engine::HttpMethod method, const std::string& target);

    std::string m_url;
    engine::HttpWorker m_worker;
};

}  // namespace host
