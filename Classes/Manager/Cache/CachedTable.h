#pragma once

#include "Manager/Store/IdMap.h"
#include "Util/RecordLists.h"

/// When a table is loaded whole.
enum class Fill {
    onMiss,     ///< whenever a key is not found, and for a list while the store is empty
    once,       ///< on first need, and never again
    preloaded,  ///< only by `load`
};

enum class OnReset { keep, empty };

/// The stores that one reset goes over.
class CacheGroup {
public:
    void enrol(OnReset policy, std::function<void()> clear) {
        if (policy == OnReset::empty) m_clearers.push_back(std::move(clear));
    }

    void reset() {
        for (const auto& clear : m_clearers) clear();
    }

private:
    std::vector<std::function<void()>> m_clearers;
};

/// A master table by key, in the order of its query. With `queryByKey` a miss asks for that row alone.
template <class Row, class Key = int>
class CachedTable {
public:
    using QueryAll = std::vector<Row*> (*)();
    using QueryByKey = Row* (*)(Key);
    using KeyOf = std::function<Key(const Row&)>;

    CachedTable(CacheGroup* group, Fill fill, OnReset onReset, QueryAll queryAll, QueryByKey queryByKey = nullptr)
        : CachedTable(group, fill, onReset, queryAll, queryByKey, [](const Row& row) { return row.getId(); }) {}

    CachedTable(CacheGroup* group, Fill fill, OnReset onReset, QueryAll queryAll, QueryByKey queryByKey, KeyOf keyOf)
        : m_fill(fill), m_queryAll(queryAll), m_queryByKey(queryByKey), m_keyOf(std::move(keyOf)) {
        group->enrol(onReset, [this] { m_rows.clear(); });
    }

    Row* get(const Key& key) {
        if (Row* row = m_rows.find(key)) return row;
        if (m_queryByKey) {
            m_rows.set(key, m_queryByKey(key));
        } else if (m_fill != Fill::preloaded) {
            load();
        }
        return m_rows.find(key);
    }

    /// The store, loaded first if its policy says so.
    IdMap<Row, Key>& filled() {
        if (m_fill == Fill::once || (m_fill == Fill::onMiss && m_rows.empty())) load();
        return m_rows;
    }

    std::vector<Row*> all() { return filled().records(); }

    /// Stores one record under its key; null is ignored.
    void set(Row* row) {
        if (row) m_rows.set(m_keyOf(*row), row);
    }

    /// The store as it is.
    IdMap<Row, Key>& stored() { return m_rows; }

    /// Stores every row, replacing those of the same key. Only `Fill::onMiss` ever loads a second time.
    void load() {
        if (std::exchange(m_loaded, true) && m_fill != Fill::onMiss) return;
        for (Row* row : m_queryAll()) set(row);
    }

private:
    const Fill m_fill;
    const QueryAll m_queryAll;
    const QueryByKey m_queryByKey;
    const KeyOf m_keyOf;
    IdMap<Row, Key> m_rows;
    bool m_loaded = false;
};

/// A master table that is only ever read one row at a time, by an id or by a pair of numbers. A miss is not remembered.
template <class Row, class First = int, class... Second>
class CachedRows {
public:
    using Query = Row* (*)(First, Second...);

    CachedRows(CacheGroup* group, OnReset onReset, Query query) : m_query(query) {
        group->enrol(onReset, [this] { m_rows.clear(); });
    }

    Row* get(First first, Second... second) {
        const int key = keyOf(first, second...);
        if (!m_rows.contains(key)) m_rows.set(key, m_query(first, second...));
        return m_rows.find(key);
    }

    /// Stores a record under the key that the query would find it by.
    void set(Row* row, First first, Second... second) { m_rows.set(keyOf(first, second...), row); }

private:
    static int keyOf(int id) { return id; }
    static int keyOf(int major, int minor) { return static_cast<int>(std::int64_t{major} * 100 + minor); }

    const Query m_query;
    IdMap<Row> m_rows;
};

/// A master table whose rows have no unique key, loaded whole on first need.
template <class Row>
class CachedList {
public:
    using QueryAll = std::vector<Row*> (*)();

    CachedList(CacheGroup* group, OnReset onReset, QueryAll queryAll) : m_queryAll(queryAll) {
        group->enrol(onReset, [this] { release(); });
    }

    std::vector<Row*> all() {
        if (!m_rows) {
            const std::vector<Row*> rows = m_queryAll();
            m_rows.emplace(rows.begin(), rows.end());
        }
        return borrowed(*m_rows);
    }

    /// Drops the rows held and reads them again.
    void load() {
        release();
        all();
    }

private:
    void release() {
        if (!m_rows) return;
        for (const Ref<Row>& row : *m_rows) ReleasePool::keep(row.get());
        m_rows.reset();
    }

    const QueryAll m_queryAll;
    std::optional<std::vector<Ref<Row>>> m_rows;
};
