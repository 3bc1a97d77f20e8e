/*
 * Keeps a row's values in a map; the typed getters pass what `find` returns, null included, to
 * `Util` for conversion.
 */
#include "Util/DbRow.h"

#include "Util/Util.h"

DbRow::DbRow() = default;

DbRow::DbRow(std::initializer_list<std::pair<const std::string, Value>> columns) : m_columns(columns) {}

void DbRow::set(std::string_view column, Value value) {
    // A column that is already there gets the new value, even one of the other type.
    m_columns.insert_or_assign(std::string(column), std::move(value));
}

bool DbRow::has(std::string_view column) const {
    return find(column) != nullptr;
}

int DbRow::getInt(std::string_view column) const {
    return Util::getIntFromObject(find(column));
}

Text DbRow::getString(std::string_view column) const {
    return Util::getStringFromObject(find(column));
}

const DbRow::Value* DbRow::find(std::string_view column) const {
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? nullptr : &found->second;
}
