#pragma once

#include "Model/BaseModel.h"
#include "Model/Fwd.h"
#include "Util/Codes.h"

// A record names each field once. Its getter and setter, both readers, the copy and `dump()` follow from that:
//
//     class PlayerRecruit : public Record<PlayerRecruit> {
//         RECORD(PlayerRecruit);
//         FIELD(int, Id, "id");                                       // getId(), setId(), m_Id
//         FIELD(Text, MonsterName, "monster_name");
//         TIME_FIELD(CreateTime, "create_time", .shifted = true);     // options: see FieldDeclaration
//
//         void adjustTime() { shiftServerTimes(); }
//     };
//
// Each field declares an overload of `fieldAt` for its own line of the source, and `Record` asks line after line.
// That costs nothing in files that only use a record. Whatever follows one of these macros is public.

/// Opens the list of fields.
#define RECORD(Class)                                                                                                  \
private:                                                                                                               \
    friend Record;                                                                                                     \
    static constexpr const char* kClassName = #Class;                                                                  \
    static constexpr int kFirstLine = __LINE__;                                                                        \
    void fieldAt() = delete;                                                                                           \
                                                                                                                       \
public:                                                                                                                \
    static_assert(std::is_same_v<Class, RecordType>)

/// A field with a getter and a setter.
#define FIELD(Type, Name, Key, ...)                                                                                    \
    RECORD_ACCESSORS(Type, Name)                                                                                       \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

/// Whole seconds since the epoch, of which the low 32 bits are kept.
#define TIME_FIELD(Name, Key, ...) FIELD(int, Name, Key, .overflow = Overflow::lowBits, __VA_ARGS__)

/// A list field whose getter hands out a copy, which a caller may keep after the record is gone, and whose setter
/// replaces the whole list.
#define LIST_FIELD(Type, Name, Key, ...)                                                                               \
    LIST_ACCESSORS(, Type, Name)                                                                                       \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

/// The same, with virtual accessors in the order of declaration.
#define VIRTUAL_LIST_FIELD(Type, Name, Key, ...)                                                                       \
    LIST_ACCESSORS(virtual, Type, Name)                                                                                \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

/// A list field that can be read but not set, whose getter hands out a copy.
#define LIST_GETTER_FIELD(Type, Name, Key, ...)                                                                        \
public:                                                                                                                \
    Type get##Name() const {                                                                                           \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

/// A field whose getter and setter are virtual operations, in the order of declaration.
#define VIRTUAL_FIELD(Type, Name, Key, ...)                                                                            \
    VIRTUAL_ACCESSORS(Type, Name)                                                                                      \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

#define VIRTUAL_TIME_FIELD(Name, Key, ...) VIRTUAL_FIELD(int, Name, Key, .overflow = Overflow::lowBits, __VA_ARGS__)

/// A field that can be read but not set.
#define GETTER_FIELD(Type, Name, Key, ...)                                                                             \
public:                                                                                                                \
    FieldResult<Type> get##Name() const {                                                                              \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

#define GETTER_TIME_FIELD(Name, Key, ...) GETTER_FIELD(int, Name, Key, .overflow = Overflow::lowBits, __VA_ARGS__)

/// A field that can be read but not set, whose getter is a virtual operation in the order of declaration.
#define VIRTUAL_GETTER_FIELD(Type, Name, Key, ...)                                                                     \
public:                                                                                                                \
    virtual FieldResult<Type> get##Name() const {                                                                      \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    BARE_FIELD(Type, Name, Key, __VA_ARGS__)

// Take away a factory that `Record` gives and that the record's kind has not, after `using Record::create`: the one
// without arguments, the one from a master row or the one from a reply's object.
#define WITHOUT_EMPTY_FACTORY(Class)                                                                                   \
public:                                                                                                                \
    static Class* create() = delete;                                                                                   \
    static_assert(true)
#define WITHOUT_ROW_FACTORY(Class)                                                                                     \
public:                                                                                                                \
    static Class* create(const DbRow&) = delete;                                                                       \
    static_assert(true)
#define WITHOUT_JSON_FACTORY(Class)                                                                                    \
public:                                                                                                                \
    static Class* create(const JsonValue&) = delete;                                                                   \
    static_assert(true)

/// Gives the record the copying factory, which only some kinds of record have: a copy that shares its texts.
#define COPYING_FACTORY(Class)                                                                                         \
public:                                                                                                                \
    using Record::create;                                                                                              \
    static Class* create(const Class& original) {                                                                      \
        return make<Class>(original);                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// A field whose accessors, if it has any, are written by hand.
#define BARE_FIELD(Type, Name, Key, ...)                                                                               \
protected:                                                                                                             \
    Type m_##Name{};                                                                                                   \
                                                                                                                       \
private:                                                                                                               \
    Field fieldAt(FieldLine<__LINE__ - kFirstLine>) {                                                                  \
        return {{.name = #Name, .key = Key, __VA_ARGS__}, m_##Name};                                                   \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    static_assert(__LINE__ - kFirstLine < kMaxFieldLines, "fields belong at the top of their record")

/// A value with a getter and a setter that is neither read from a source nor logged.
#define PROPERTY(Type, Name)                                                                                           \
protected:                                                                                                             \
    Type m_##Name{};                                                                                                   \
    RECORD_ACCESSORS(Type, Name)                                                                                       \
    static_assert(true)

/// The same, with virtual accessors.
#define VIRTUAL_PROPERTY(Type, Name)                                                                                   \
protected:                                                                                                             \
    Type m_##Name{};                                                                                                   \
    VIRTUAL_ACCESSORS(Type, Name)                                                                                      \
    static_assert(true)

/// A list with virtual accessors whose getter hands out a copy, which a caller may keep after the record is gone.
#define VIRTUAL_LIST_PROPERTY(Type, Name)                                                                              \
protected:                                                                                                             \
    Type m_##Name{};                                                                                                   \
                                                                                                                       \
public:                                                                                                                \
    virtual Type get##Name() const {                                                                                   \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    virtual void set##Name(const Type& value) {                                                                        \
        m_##Name = value;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

#define LIST_ACCESSORS(Virtual, Type, Name)                                                                            \
public:                                                                                                                \
    Virtual Type get##Name() const {                                                                                   \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    Virtual void set##Name(const Type& value) {                                                                        \
        m_##Name = value;                                                                                              \
    }

#define RECORD_ACCESSORS(Type, Name)                                                                                   \
public:                                                                                                                \
    FieldResult<Type> get##Name() const {                                                                              \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    void set##Name(FieldResult<Type> value) {                                                                          \
        m_##Name = value;                                                                                              \
    }

/// Puts the fields from `first` on in the order of `names`; those it does not name go last.
template <class Names>
void orderFields(std::vector<Field>& fields, std::ptrdiff_t first, const Names& names) {
    const auto rank = [&names](const Field& field) {
        return std::ranges::find(names, std::string_view(field.declaration().name)) - std::ranges::begin(names);
    };
    std::stable_sort(fields.begin() + first, fields.end(),
                     [&rank](const Field& left, const Field& right) { return rank(left) < rank(right); });
}

#define VIRTUAL_ACCESSORS(Type, Name)                                                                                  \
public:                                                                                                                \
    virtual FieldResult<Type> get##Name() const {                                                                      \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    virtual void set##Name(FieldResult<Type> value) {                                                                  \
        m_##Name = value;                                                                                              \
    }

/// Numbers are handed over by value, texts and lists by reference.
template <class T>
using FieldResult = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <int Line>
struct FieldLine {};

inline constexpr int kMaxFieldLines = 80;

/// Gives `Self` its factories and ties its fields to those of `Base`. What a factory makes lives until the frame
/// ends, or for as long as a `Ref` holds it.
template <class Self, class Base = BaseModel>
class Record : public Base {
public:
    static Self* create() { return make<Self>(); }

    static Self* create(const DbRow& row) {
        Self* record = make<Self>();
        record->initWithDictionary(row);
        return record;
    }

    static Self* create(const JsonValue& object) {
        Self* record = make<Self>();
        record->initWithJson(object);
        return record;
    }

    void dump() const override { BaseModel::dumpBlock(Self::kClassName, this->allFields()); }

protected:
    using RecordType = Self;

    Record() {
        static const bool known = BaseModel::registerFields(typeid(Self), {&listAll, &finishAll});
        (void)known;
    }

    /// A class whose fields do not all follow those of `Base` names them all, in their order, in `kFieldOrder`.
    void listFields(std::vector<Field>& fields) {
        const std::ptrdiff_t first = std::ssize(fields);
        Base::listFields(fields);
        listOwnFields(fields, std::make_integer_sequence<int, kMaxFieldLines>());
        if constexpr (requires { Self::kFieldOrder; }) orderFields(fields, first, Self::kFieldOrder);
    }

    /// The fields that `Self` declares, without those of `Base`.
    std::vector<Field> ownFields() const {
        std::vector<Field> fields;
        const_cast<Record*>(this)->listOwnFields(fields, std::make_integer_sequence<int, kMaxFieldLines>());
        return fields;
    }

    void dumpOwnFields() const { BaseModel::dumpBlock(Self::kClassName, ownFields()); }

private:
    static void listAll(BaseModel& record, std::vector<Field>& fields) {
        static_cast<Self&>(record).listFields(fields);
    }
    static void finishAll(BaseModel& record, const RecordSource& source) {
        static_cast<Self&>(record).finishReading(source);
    }

    template <int... Lines>
    void listOwnFields(std::vector<Field>& fields, std::integer_sequence<int, Lines...>) {
        (listField(fields, static_cast<Self*>(this), FieldLine<Lines>()), ...);
    }

    template <int Line, class Owner = Self, class = decltype(std::declval<Owner&>().fieldAt(FieldLine<Line>()))>
    static void listField(std::vector<Field>& fields, Self* record, FieldLine<Line> line) {
        fields.push_back(record->fieldAt(line));
    }

    /// Chosen for the lines that hold no field.
    static void listField(std::vector<Field>&, Self*, ...) {}
};
