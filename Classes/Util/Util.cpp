// Text, files and the device.

#include "Util/Util.h"

#include "Manager/CacheManager.h"

#include <bit>
#include <cstdio>
#include <fstream>

namespace {

/// Where the character after the one at `start` begins. A byte from 0x20 to 0x7A is a character of its own and any
/// other plain byte starts one of three, as Chinese text has them. A step never ends inside a character of several
/// bytes, though: taken by that rule alone, a cut would break accented letters and emoji, and a brace before Chinese.
size_t nextCharacter(std::string_view text, size_t start) {
    constexpr int kRuleLength = 3;
    const auto byte = static_cast<unsigned char>(text[start]);
    if (byte >= 0x20 && byte <= 0x7A) return start + 1;
    const int leadingOnes = std::countl_one(byte);
    const bool plain = leadingOnes == 0;
    const int length = plain ? kRuleLength : leadingOnes <= 4 ? leadingOnes : 1;
    const size_t limit = std::min(text.size(), start + length);
    const auto belongs = [plain](unsigned char next) { return plain ? next < 0x80 : std::countl_one(next) == 1; };
    size_t end = start + 1;
    while (end < limit && belongs(static_cast<unsigned char>(text[end]))) ++end;
    return end;
}

}  // namespace

std::string Util::getNumberStr(int number) {
    return std::to_string(number);
}

std::string Util::getFormatNumber(int number) {
    constexpr int kGroupLength = 3;
    std::string text = std::to_string(number);
    // A comma right after the minus sign ("-,123") would group nothing.
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto offset = std::ssize(text) - kGroupLength; offset > firstDigit; offset -= kGroupLength) {
        text.insert(offset, ",");
    }
    return text;
}

void Util::replaceString(std::string& text, std::string_view from, std::string_view to) {
    // The empty text is found everywhere, so replacing it would never end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

int Util::lengthUtf_8Str(std::string_view text) {
    int length = 0;
    for (size_t at = 0; at < text.size(); at = nextCharacter(text, at)) ++length;
    return length;
}

std::string Util::divideUtf_8Str(std::string_view text, int count, std::string_view suffix) {
    size_t end = 0;
    for (int taken = 0; taken < count && end < text.size(); ++taken) end = nextCharacter(text, end);
    std::string head(text.substr(0, end));
    if (end < text.size()) head += suffix;
    return head;
}

int Util::getIntFromObject(const DbRow::Value* object) {
    const int* number = object ? std::get_if<int>(object) : nullptr;
    return number ? *number : 0;
}

Text Util::getStringFromObject(const DbRow::Value* object) {
    if (!object) return {};
    const std::string* text = std::get_if<std::string>(object);
    return text ? *text : std::string();
}

bool Util::copyFile(const std::string& destination, const std::string& source) {
    const std::optional<std::string> bytes = FileUtils::read(source);
    return bytes && saveFile(destination, bytes->data(), bytes->size());
}

bool Util::saveFile(const std::string& path, const void* bytes, size_t length) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(length));
    file.close();
    return !file.fail();
}

bool Util::deleteFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

std::string Util::getDeviceId() {
    return CacheManager::sharedInstance()->getMacAddress();
}

std::string Util::getIDFA() {
    return {};
}
