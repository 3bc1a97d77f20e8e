/*
 * Stores values by name and reads them back through one typed lookup that the public getters
 * share.
 */
#include "Manager/SceneParams.h"

template <class T>
T SceneParams::get(const std::string& key, T fallback) const {
    const auto found = m_values.find(key);
    // std::get_if matches the exact kind: a key holding the int 1 reads as false through getBool.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void SceneParams::set(const std::string& key, Value value) {
    // Replaces an earlier value, even one of another kind.
    m_values.insert_or_assign(key, std::move(value));
}

bool SceneParams::has(const std::string& key) const {
    return m_values.contains(key);
}

int SceneParams::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

bool SceneParams::getBool(const std::string& key) const {
    return get(key, false);
}

std::string SceneParams::getString(const std::string& key) const {
    return get(key, std::string());
}

SceneParams::Heroes SceneParams::getHeroes(const std::string& key) const {
    return get(key, Heroes());
}
