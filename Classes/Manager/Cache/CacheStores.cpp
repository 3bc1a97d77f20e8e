// The cache's own setters and whole-table loads, one for each store.

#include "Manager/Cache/CacheStores.h"
#include "Manager/Cache/MasterTables.h"

/// Keeps a record under the key that its table gives it.
#define STORE_SETTER(Name, Record, store)                                                                              \
    void CacheManager::Name(Record* record) {                                                                          \
        m_tables->store.set(record);                                                                                   \
    }

/// Keeps a record of a store that is only read row by row, under the key that its query is asked with.
#define STORE_SETTER_BY(Name, Record, store, ...)                                                                      \
    void CacheManager::Name(Record* record) {                                                                          \
        if (record) m_tables->store.set(record, __VA_ARGS__);                                                          \
    }

/// Reads a whole table into its store.
#define STORE_LOADER(Name, store)                                                                                      \
    void CacheManager::Name() {                                                                                        \
        m_tables->store.load();                                                                                        \
    }

/// A table that is both kept by its key and read whole.
#define STORE_TABLE(Record, store) STORE_SETTER(set##Record, Record, store) STORE_LOADER(initAll##Record, store)

CACHE_STORES(STORE_TABLE, STORE_SETTER, STORE_SETTER_BY, STORE_LOADER)
