#pragma once

// Small steps on lists of borrowed records.

#include "Prelude.h"

template <class Record>
std::vector<Record*> borrowed(const std::vector<Ref<Record>>& owners) {
    return {owners.begin(), owners.end()};
}

/// The records that `wanted` accepts, in their order.
template <class Record, class Predicate>
std::vector<Record*> filtered(std::vector<Record*> records, Predicate wanted) {
    std::erase_if(records, [&wanted](Record* record) { return !wanted(record); });
    return records;
}

/// The first record that `wanted` accepts, or null.
template <class Record, class Predicate>
Record* firstOf(const std::vector<Record*>& records, Predicate wanted) {
    const auto found = std::find_if(records.begin(), records.end(), wanted);
    return found == records.end() ? nullptr : *found;
}
