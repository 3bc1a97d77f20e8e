#pragma once

#include <vector>

/// The ids of a list of records, to compare it with `ElementsAre`.
template <class Records>
std::vector<int> idsOf(const Records& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->getId());
    return ids;
}

/// 0 for no record.
template <class Record>
int idOf(const Record* record) {
    return record ? record->getId() : 0;
}
