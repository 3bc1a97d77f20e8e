#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Util/Text.h"

/// One row of the master database: its INTEGER and TEXT values by column name.
class DbRow {
public:
    using Value = std::variant<int, std::string>;

    DbRow();
    DbRow(std::initializer_list<std::pair<const std::string, Value>> columns);

    void set(std::string_view column, Value value);
    bool has(std::string_view column) const;
    /// 0 when the column is missing or holds a text.
    int getInt(std::string_view column) const;
    /// None when the column is missing, empty when it holds a number.
    Text getString(std::string_view column) const;
    /// Null when the column is missing.
    const Value* find(std::string_view column) const;

private:
    std::map<std::string, Value, std::less<>> m_columns;
};
