#pragma once

#include <concepts>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// The engine's dictionary: a map that is walked in the order of insertion, as pairs of key and value.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) set(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) append(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    /// Another value under an existing key moves the key last; the same value changes nothing.
    void set(Key key, Value value) {
        if (const Value* present = find(key)) {
            if constexpr (std::equality_comparable<Value>) {
                if (*present == value) return;
            }
            erase(key);
        }
        append(std::move(key), std::move(value));
    }

    /// The value under the key, which is added last if it is new.
    Value& operator[](const Key& key) {
        Value* present = find(key);
        return present ? *present : append(key, Value());
    }

    /// Null when the key is absent.
    Value* find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// A copy of the value, or `fallback` when the key is absent.
    Value get(const Key& key, Value fallback = Value()) const {
        const Value* present = find(key);
        return present ? *present : fallback;
    }

    bool contains(const Key& key) const { return m_index.contains(key); }

    bool erase(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        const auto entry = found->second;
        m_index.erase(found);
        m_entries.erase(entry);
        return true;
    }

    void clear() {
        m_index.clear();
        m_entries.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const Entry& entry : m_entries) result.push_back(entry.first);
        return result;
    }

    std::vector<Value> values() const {
        std::vector<Value> result;
        for (const Entry& entry : m_entries) result.push_back(entry.second);
        return result;
    }

    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    Value& append(Key key, Value value) {
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_index.emplace(std::move(key), entry);
        return entry->second;
    }

    std::list<Entry> m_entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace engine
