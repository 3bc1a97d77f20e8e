#pragma once

#include "Prelude.h"

class PlayerHero;

/// The parameters of a screen switch, by name: `{{"missionId", 101}, {"showDetail", 1}}`. A key that is absent or
/// holds another kind reads as the fallback.
class SceneParams {
public:
    using Heroes = std::vector<Ref<PlayerHero>>;
    using Value = std::variant<int, bool, std::string, Heroes>;

    SceneParams() = default;
    SceneParams(std::initializer_list<std::pair<const std::string, Value>> values) : m_values(values) {}

    void set(const std::string& key, Value value);

    /// Some keys are flags by presence, whatever they hold.
    bool has(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key) const;
    std::string getString(const std::string& key) const;
    Heroes getHeroes(const std::string& key) const;

private:
    template <class T>
    T get(const std::string& key, T fallback) const;

    std::map<std::string, Value> m_values;
};
