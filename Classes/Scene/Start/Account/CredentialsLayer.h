#pragma once

#include "Scene/Start/Account/AccountPanel.h"

class Reply;

/// A panel that asks for a name and a password.
class CredentialsLayer : public AccountPanel {
public:
    /// Opens with both boxes empty.
    void activate(Object* sender = nullptr) override;

protected:
    explicit CredentialsLayer(StartScene* scene);

    const std::string& name() const { return m_name->getText(); }
    const std::string& password() const { return m_password->getText(); }
    /// As `Reply::accept`; a refusal also empties both boxes.
    std::optional<Reply> acceptReply(const char* body);

private:
    TextField* addField(const std::string& icon, float y, const char* placeholderKey, int maxLength);
    void clearFields();
    void returnTouched();

    TextField* m_name;
    TextField* m_password;
};

/// Logs in with a typed name and password.
class StartAccountLayer : public CredentialsLayer {
public:
    explicit StartAccountLayer(StartScene* scene);

private:
    void loginTouched();
    void loginSuccess(const char* body);
};

/// Registers a new account.
class StartRegisterLayer : public CredentialsLayer {
public:
    explicit StartRegisterLayer(StartScene* scene);

private:
    void registerTouched();
    void registerSuccess(const char* body);
};
