/*
 * Holds the decisions of the start panels apart from their drawing: how names and lists are cut
 * up, which entries are refused and which figure was touched. Apart from the exemption check,
 * which reads the current server and a setting, each result depends on the arguments alone.
 */
#include "Scene/Start/StartRules.h"

#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Util/StringUtil.h"

ServerName ServerName::of(const std::string& name) {
    const size_t separator = name.find('_');
    if (separator == std::string::npos) return {"", name};
    // Later underscores stay in the title: "S1_New_Town" gives "S1" and "New_Town".
    return {name.substr(0, separator), name.substr(separator + 1)};
}

std::vector<ServerBlock> serverBlocks(int serverCount) {
    constexpr int kBlockSize = 10;
    std::vector<ServerBlock> blocks;
    // Walks back from the end and inserts at the front, so blocks come out in list order. For 23
    // servers it makes {13, 10}, {3, 10} and {0, 3}, returned as {0, 3}, {3, 10}, {13, 10}. A
    // count of zero gives no blocks.
    for (int end = serverCount; end > 0; end -= kBlockSize) {
        const int count = std::min(end, kBlockSize);
        blocks.insert(blocks.begin(), {end - count, count});
    }
    return blocks;
}

std::optional<std::string> serverStatusPicture(int state) {
    if (state < 0 || state > kServerStateClosed) return std::nullopt;
    return fmt::format("server_status_{}.png", state);
}

bool isCurrentServerExempt() {
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    if (!server) return false;
    const std::vector<std::string> urls = StringUtil::split(Settings::getString("EXEMPT_SERVER_URLS"), ",");
    return std::ranges::find(urls, server->getUrl()) != urls.end();
}

const char* loginRefusal(const std::string& name, const std::string& password) {
    if (name.empty()) return "STRING_LOGIN_TIPS_4";
    if (password.empty()) return "STRING_LOGIN_TIPS_6";
    return nullptr;
}

const char* registrationRefusal(const std::string& name, const std::string& password) {
    constexpr size_t kShortest = 6;
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // The first failed rule decides the tip, so "ab!" is refused for its length, not its
    // character. Only the name is limited to ASCII letters and digits.
    if (name.empty()) return "STRING_LOGIN_TIPS_4";
    if (name.size() < kShortest) return "STRING_LOGIN_TIPS_5";
    if (!std::ranges::all_of(name, isLetterOrDigit)) return "STRING_LOGIN_TIPS_8";
    if (password.empty()) return "STRING_LOGIN_TIPS_6";
    if (password.size() < kShortest) return "STRING_LOGIN_TIPS_7";
    return nullptr;
}

int castellanModelOf(Castellan gender) {
    constexpr int kHunterModel = 1000;
    constexpr int kMageModel = 2000;
    return gender == Castellan::hunter ? kHunterModel : kMageModel;
}

Castellan figureAt(Vec2 point, Vec2 center) {
    constexpr Vec2 kAlongLine{59, -112};
    // The product is 59 * dy + 112 * dx. A point 10 to the left of the center gives -1120, the
    // hunter; 10 to the right gives 1120, the mage.
    return kAlongLine.cross(point - center) < 0 ? Castellan::hunter : Castellan::mage;
}
