#pragma once

#include "Prelude.h"

/// Owns records under their keys, in the order of storing: another record under a present key moves that key last.
/// A record that is replaced or removed lives to the end of the frame, so borrowed pointers stay good.
template <class Record, class Key = int>
class IdMap {
public:
    Record* find(const Key& key) const {
        const Ref<Record>* record = m_records.find(key);
        return record ? record->get() : nullptr;
    }

    bool contains(const Key& key) const { return m_records.contains(key); }
    int size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    std::vector<Key> keys() const { return m_records.keys(); }

    std::vector<Record*> records() const {
        std::vector<Record*> result;
        result.reserve(m_records.size());
        for (const auto& entry : m_records) result.push_back(entry.second);
        return result;
    }

    /// Null is ignored.
    void set(const Key& key, Record* record) {
        if (!record) return;
        ReleasePool::keep(find(key));
        m_records.set(key, record);
    }

    void remove(const Key& key) {
        ReleasePool::keep(find(key));
        m_records.erase(key);
    }

    void clear() {
        for (const auto& entry : m_records) ReleasePool::keep(entry.second.get());
        m_records.clear();
    }

private:
    OrderedMap<Key, Ref<Record>> m_records;
};
