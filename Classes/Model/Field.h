#pragma once

#include "Prelude.h"
#include "Util/Json.h"
#include "Util/Text.h"

class DbRow;

/// What becomes of a number in a reply that does not fit 32 bits.
enum class Overflow { zero, lowBits, cap };

/// All that is said of a field where it is declared. The members after `key` are its options, in this order.
struct FieldDeclaration {
    const char* name;
    /// The column and JSON key; `kNoKey` when no source fills the field.
    const char* key;
    Overflow overflow = Overflow::zero;
    /// A server time stamp that the record's `adjustTime` moves onto the device's clock.
    bool shifted = false;
    bool logged = true;
    /// Stands in the log before the value, in place of the usual "m_iName :".
    const char* logLabel = nullptr;
};

inline constexpr const char* kNoKey = nullptr;

/// What a record is read from: a row of the master database or an object of a reply.
class RecordSource {
public:
    explicit RecordSource(const DbRow& row) : m_row(&row) {}
    explicit RecordSource(const JsonValue& object) : m_object(&object) {}

    bool isRow() const { return m_row != nullptr; }
    bool has(const char* key) const;
    int integer(const char* key, Overflow overflow = Overflow::zero) const;
    /// None only where a row lacks the column; an object's missing key gives the empty text.
    Text text(const char* key) const;
    /// The JSON that the key's text spells, which is how lists are held; null when it does not parse.
    JsonValue json(const char* key) const;

private:
    const DbRow* m_row = nullptr;
    const JsonValue* m_object = nullptr;
};

// One `readField` for each type that a field can have. A record with a type of its own adds an overload beside it.

void readField(const RecordSource& source, const FieldDeclaration& field, int& value);
/// True only for the value 1.
void readField(const RecordSource& source, const FieldDeclaration& field, bool& value);
void readField(const RecordSource& source, const FieldDeclaration& field, float& value);
/// None where a row lacks the column.
void readField(const RecordSource& source, const FieldDeclaration& field, Text& value);
void readField(const RecordSource& source, const FieldDeclaration& field, std::string& value);
void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<int>& value);
void readField(const RecordSource& source, const FieldDeclaration& field, std::set<int>& value);
void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<std::string>& value);

template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>> readField(const RecordSource& source, const FieldDeclaration& field,
                                                 Enum& value) {
    value = static_cast<Enum>(source.integer(field.key));
}

/// A list of small structures, each of which has a `static Element fromJson(const JsonValue&)`.
template <class Element>
void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<Element>& value) {
    value.clear();
    for (const JsonValue& element : source.json(field.key)) value.push_back(Element::fromJson(element));
}

enum class FieldKind { integer, enumeration, flag, real, text, list };

/// One field of one record, with its type erased, so that reading, logging and shifting are written once.
class Field {
public:
    template <class T>
    Field(const FieldDeclaration& declaration, T& value)
        : m_declaration(declaration), m_kind(kindOf<T>()), m_value(&value), m_read(&readAs<T>) {
        if constexpr (std::is_base_of_v<std::string, T>) m_text = &value;
    }

    const FieldDeclaration& declaration() const { return m_declaration; }
    FieldKind kind() const { return m_kind; }
    /// Leaves a field without a key alone.
    void read(const RecordSource& source) const;
    /// Adds to an integer field.
    void add(int amount) const;
    /// As in "m_iId : 7"; a list shows only its name.
    std::string logLine() const;

private:
    template <class T>
    static constexpr FieldKind kindOf() {
        static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int));
        return std::is_same_v<T, int>              ? FieldKind::integer
               : std::is_enum_v<T>                 ? FieldKind::enumeration
               : std::is_same_v<T, bool>           ? FieldKind::flag
               : std::is_same_v<T, float>          ? FieldKind::real
               : std::is_base_of_v<std::string, T> ? FieldKind::text
                                                   : FieldKind::list;
    }

    template <class T>
    static void readAs(const RecordSource& source, const FieldDeclaration& declaration, void* value) {
        readField(source, declaration, *static_cast<T*>(value));
    }

    std::string valueText() const;

    FieldDeclaration m_declaration;
    FieldKind m_kind;
    void* m_value;
    /// The same field where it is a text.
    const std::string* m_text = nullptr;
    void (*m_read)(const RecordSource&, const FieldDeclaration&, void*);
};
