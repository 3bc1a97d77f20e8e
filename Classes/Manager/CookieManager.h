#pragma once

#include <map>
#include <mutex>
#include <string>

/// The cookies that the servers have set. The HTTP workers call it, so it is safe on any thread.
class CookieManager {
public:
    static CookieManager* sharedInstance();

    /// Takes one tab-separated cookie-jar line. A cookie with a value also becomes the session, and so the cipher key.
    void addCookie(const std::string& line);
    /// The cookie header, as in "a=1;b=2;".
    std::string getCookieString() const;

    /// Guards the cookies and the session digest that the player-state store keeps.
    static std::recursive_mutex& sessionMutex();

private:
    std::map<std::string, std::string> m_cookies;
};
