/*
 * Gives each client a number when it is built and maps living clients by it, so that a late answer
 * finds its client or null.
 */
#include "Platform/SdkClient.h"

namespace {

// Raised before use, so the first client gets 1 and 0 stays free for kNoHandle.
int g_lastHandle = SdkClient::kNoHandle;

/// Never destroyed, because screens may go after the statics.
std::map<int, SdkClient*>& clients() {
    static auto* const instance = new std::map<int, SdkClient*>;
    return *instance;
}

}  // namespace

SdkClient::SdkClient() : m_handle(++g_lastHandle) {
    clients()[m_handle] = this;
}

SdkClient::~SdkClient() {
    clients().erase(m_handle);
}

SdkClient* SdkClient::fromHandle(int handle) {
    const auto found = clients().find(handle);
    return found == clients().end() ? nullptr : found->second;
}
