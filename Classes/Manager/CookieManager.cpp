/*
 * Parses cookie-jar lines into a name-to-value map and joins that map into a header, under one
 * process-wide lock.
 */
#include "Manager/CookieManager.h"

#include "Manager/DataManager.h"
#include "Util/StringUtil.h"

CookieManager* CookieManager::sharedInstance() {
    static CookieManager instance;
    return &instance;
}

std::recursive_mutex& CookieManager::sessionMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void CookieManager::addCookie(const std::string& line) {
    const std::vector<std::string> fields = StringUtil::split(line, "\t");
    if (fields.size() < 2) {
        logError("Exception:cookie line without a name");
        return;
    }
    // Counted from the end, so the fields host, id, 7 give id=7.
    const std::string& name = fields[fields.size() - 2];
    const std::string& value = fields.back();
    // An empty value leaves an earlier cookie and the session unchanged.
    if (value.empty()) return;

    // Spans both writes; the mutex is recursive, so this thread may lock it again inside the call.
    const std::scoped_lock lock(sessionMutex());
    m_cookies[name] = value;
    DataManager::sharedInstance()->setMD5SessionId(value);
}

std::string CookieManager::getCookieString() const {
    const std::scoped_lock lock(sessionMutex());
    std::string header;
    for (const auto& [name, value] : m_cookies) header += StringUtil::connect(name, "=", value, ";");
    return header;
}
