/*
 * Turns the XML of a property list into a tree of values by walking its elements recursively.
 * Parsing builds the whole document first, then reads the first element inside `plist` as the
 * root; a failure at any depth discards the whole tree. Lookups afterwards are linear searches
 * that fall back to a shared empty value.
 */
#include "engine/Io/Plist.h"

#include "engine/Base/Log.h"
#include "engine/Io/FileUtils.h"

#include <charconv>

#include <pugixml.hpp>

namespace engine {

class PlistReader {
public:
    static bool read(pugi::xml_node element, Plist& value, int depth) {
        // A null element is a missing value, such as a last key with nothing after it. The root
        // has depth 0 and depth 33 is refused, which bounds the recursion.
        if (!element || depth > kMaxDepth) return false;
        const std::string_view kind = element.name();
        if (kind == "dict" || kind == "array") return readMembers(element, value, depth, kind == "dict");
        value.m_text = kind == "true" ? "1" : kind == "false" ? "0" : element.text().get();
        return true;
    }

    static pugi::xml_node elementFrom(pugi::xml_node node) {
        while (node && node.type() != pugi::node_element) node = node.next_sibling();
        // Skips comments and stray text between elements; null when no element is left.
        return node;
    }

private:
    static constexpr int kMaxDepth = 32;

    static bool readMembers(pugi::xml_node parent, Plist& value, int depth, bool keyed) {
        for (auto child = elementFrom(parent.first_child()); child; child = elementFrom(child.next_sibling())) {
            // The references stay valid during the recursion, because `read` adds to the member's
            // own list and not to this one.
            auto& [key, member] = value.m_members.emplace_back();
            if (keyed) {
                if (std::string_view(child.name()) != "key") return false;
                key = child.text().get();
                // Moves on from the key to its value, so a dictionary uses up two elements a round
                // and an array one.
                child = elementFrom(child.next_sibling());
            }
            if (!read(child, member, depth + 1)) return false;
        }
        return true;
    }
};

std::optional<Plist> Plist::load(const std::string& name) {
    const auto xml = FileUtils::read(name);
    auto list = xml ? parse(*xml) : std::nullopt;
    if (!list) logError("the property list \"{}\" is {}", name, xml ? "malformed" : "missing");
    return list;
}

std::optional<Plist> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    // The second flag keeps a text of blanks alone, so `<string> </string>` reads as " " and not
    // as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    Plist root;
    if (!PlistReader::read(PlistReader::elementFrom(document.child("plist").first_child()), root, 0)) {
        return std::nullopt;
    }
    return root;
}

bool Plist::has(std::string_view key) const {
    return std::ranges::find(m_members, key, &Member::first) != m_members.end();
}

const Plist& Plist::operator[](std::string_view key) const {
    // Static, so that the returned reference stays valid and chained lookups such as
    // `list["a"]["b"]` work when "a" is absent. Of duplicate keys the first wins.
    static const Plist absent;
    const auto found = std::ranges::find(m_members, key, &Member::first);
    return found == m_members.end() ? absent : found->second;
}

int Plist::asInt() const {
    int number = 0;
    // Reads the leading number and ignores the rest: "12px" gives 12 and "1.9" gives 1. Text that
    // does not start with a number, or one too large for an `int`, leaves 0.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), number);
    return number;
}

float Plist::asFloat() const {
    float number = 0;
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), number);
    // `from_chars` also accepts "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

}  // namespace engine
