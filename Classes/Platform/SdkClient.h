#pragma once

#include <map>
#include <string>

using SdkParams = std::map<std::string, std::string>;

/// How the platform SDK answers the screen that asked it for a login, a payment or a share.
class SdkClient {
public:
    /// The handle that stands for no client.
    static constexpr int kNoHandle = 0;

    SdkClient();
    SdkClient(const SdkClient&) = delete;
    SdkClient& operator=(const SdkClient&) = delete;
    virtual ~SdkClient();

    /// The number by which the Java side knows this client. No other client ever gets the same.
    int getHandle() const { return m_handle; }
    /// Null once the client has been destroyed.
    static SdkClient* fromHandle(int handle);

    virtual void onLoginSuccess(const std::string& /*accessCode*/, const SdkParams& /*data*/) {}
    virtual void onLoginError(int /*code*/, const std::string& /*message*/, const SdkParams& /*data*/) {}
    virtual void onOrderSuccess(const std::string& /*orderId*/, const SdkParams& /*data*/) {}
    virtual void onOrderError(const std::string& /*orderId*/, int /*code*/, const std::string& /*message*/,
                              const SdkParams& /*data*/) {}
    virtual void onShareSuccess() {}

private:
    int m_handle;
};
