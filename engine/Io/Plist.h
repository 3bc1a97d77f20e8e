#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array or a scalar. Scalars are kept as their text, and reading
/// something absent or of another kind gives 0 or empty.
class Plist {
public:
    using Member = std::pair<std::string, Plist>;

    /// Reads a file through the search paths. A missing or malformed one gives nothing and an error that names it.
    static std::optional<Plist> load(const std::string& name);
    static std::optional<Plist> parse(std::string_view xml);

    /// A dictionary's members, or an array's items with empty keys, in the order of the file.
    const std::vector<Member>& members() const { return m_members; }
    bool has(std::string_view key) const;
    const Plist& operator[](std::string_view key) const;

    /// Booleans read as "1" and "0".
    const std::string& asString() const { return m_text; }
    int asInt() const;
    /// Always finite.
    float asFloat() const;
    bool asBool() const { return asInt() != 0; }

private:
    friend class PlistReader;

    std::string m_text;
    std::vector<Member> m_members;
};

}  // namespace engine
