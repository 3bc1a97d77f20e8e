/*
 * Moves values from a row or a reply into typed record fields, and turns fields into log lines.
 * `Field::read` calls the `readField` overload that was bound to the field's type at construction,
 * and that overload asks the `RecordSource`, which hides the kind of source. Both classes keep
 * bare pointers, so the source and the record must outlive them.
 */
#include "Model/Field.h"

#include <cstring>

#include "Util/DbRow.h"
#include "Util/Saturated.h"

namespace {

// The letter after "m_" in a log label; texts and lists share 'p'.
char logPrefix(FieldKind kind) {
    switch (kind) {
    case FieldKind::integer: return 'i';
    case FieldKind::enumeration: return 'e';
    case FieldKind::flag: return 'b';
    case FieldKind::real: return 'f';
    case FieldKind::text:
    case FieldKind::list: break;
    }
    return 'p';
}

}  // namespace

bool RecordSource::has(const char* key) const {
    return m_row ? m_row->has(key) : m_object->has(key);
}

int RecordSource::integer(const char* key, Overflow overflow) const {
    // The overflow choice matters only for replies: a row returns its number before it is looked
    // at.
    if (m_row) return m_row->getInt(key);
    const JsonValue member = (*m_object)[key];
    constexpr int kLargest = std::numeric_limits<int>::max();
    switch (overflow) {
    case Overflow::lowBits: return member.asTime();
    // Compares as a double, since the number may not fit an `int`: 3000000000 gives 2147483647.
    // Only the upper end is capped; smaller numbers go through `asInt`.
    case Overflow::cap: return member.asDouble() >= kLargest ? kLargest : member.asInt();
    case Overflow::zero: break;
    }
    return member.asInt();
}

Text RecordSource::text(const char* key) const {
    return m_row ? m_row->getString(key) : Text((*m_object)[key].asString());
}

// A list in a reply is thus a string that spells JSON, such as "[3,5]", and is parsed a second
// time here.
JsonValue RecordSource::json(const char* key) const {
    return JsonValue::parse(text(key));
}

void readField(const RecordSource& source, const FieldDeclaration& field, int& value) {
    value = source.integer(field.key, field.overflow);
}

void readField(const RecordSource& source, const FieldDeclaration& field, bool& value) {
    value = source.integer(field.key) == 1;
}

// Reals are read as whole numbers and then converted.
void readField(const RecordSource& source, const FieldDeclaration& field, float& value) {
    value = static_cast<float>(source.integer(field.key));
}

void readField(const RecordSource& source, const FieldDeclaration& field, Text& value) {
    value = source.text(field.key);
}

void readField(const RecordSource& source, const FieldDeclaration& field, std::string& value) {
    value = source.text(field.key);
}

void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<int>& value) {
    value = source.json(field.key).asInts();
}

// Duplicates fall away and the order becomes ascending: [5,3,5] gives 3 and 5.
void readField(const RecordSource& source, const FieldDeclaration& field, std::set<int>& value) {
    const std::vector<int> numbers = source.json(field.key).asInts();
    value = std::set<int>(numbers.begin(), numbers.end());
}

void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<std::string>& value) {
    value.clear();
    for (const JsonValue& element : source.json(field.key)) value.push_back(element.asString());
}

// A field without a key keeps its value, which leaves it to code such as a record's
// `finishReading`.
void Field::read(const RecordSource& source) const {
    if (m_declaration.key != kNoKey) m_read(source, m_declaration, m_value);
}

void Field::add(int amount) const {
    // The cast below is valid only when the erased pointer really leads to an `int`, so other
    // kinds are left unchanged.
    if (m_kind != FieldKind::integer) return;
    int& number = *static_cast<int*>(m_value);
    // A stamp at the end of an `int` would wrap round to the far past.
    number = saturated::sum(number, amount);
}

// An integer `Level` of 7 without its own label gives "m_iLevel : 7". A custom label replaces
// everything before the space and the value.
std::string Field::logLine() const {
    const std::string label = m_declaration.logLabel ? m_declaration.logLabel
                                                     : fmt::format("m_{}{} :", logPrefix(m_kind), m_declaration.name);
    return m_kind == FieldKind::list ? label : label + ' ' + valueText();
}

std::string Field::valueText() const {
    switch (m_kind) {
    case FieldKind::integer:
    case FieldKind::enumeration: {
        int number = 0;
        // An enumeration is not an `int` object, so its bytes are copied rather than read through
        // an `int` pointer. The assertion in `kindOf` guarantees that the sizes match.
        std::memcpy(&number, m_value, sizeof number);
        return std::to_string(number);
    }
    case FieldKind::flag: return *static_cast<const bool*>(m_value) ? "1" : "0";
    case FieldKind::real: return fmt::format("{:f}", *static_cast<const float*>(m_value));
    // The value may be of a class derived from `std::string`, so this uses the base pointer that
    // the constructor converted while the type was still known.
    case FieldKind::text: return *m_text;
    case FieldKind::list: break;
    }
    return {};
}
