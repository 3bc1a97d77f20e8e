#pragma once

#include "Model/Field.h"

#include <typeinfo>

/// Base of every record: a counted holder of values, filled from a master row or from an object of a reply.
/// Records derive from it through `Record`, which tells how they are declared.
class BaseModel : public Object {
public:
    struct Column {
        std::string name;
        bool isText;
    };

    /// How the fields of one class of record are listed, and what follows their reading. The readers and the log of
    /// a base class find it from the record's own class, which `Record` tells them.
    struct FieldAccess {
        void (*list)(BaseModel& record, std::vector<Field>& fields);
        void (*finish)(BaseModel& record, const RecordSource& source);
    };

    bool init() { return true; }
    /// Neither reader fails: what is missing or of the wrong kind reads as 0 or empty. A class that reads more, or
    /// nothing, hides them with its own.
    bool initWithDictionary(const DbRow& row);
    bool initWithJson(const JsonValue& object);

    /// Logs the fields, one a line, for debugging.
    virtual void dump() const = 0;

    /// The columns, or keys, that the fields are read from.
    std::vector<Column> columns() const;

protected:
    static bool registerFields(const std::type_info& type, FieldAccess access);

    /// Adds the fields in declaration order, those of base classes first; a record class hides it with its own.
    void listFields(std::vector<Field>&) {}
    /// Runs after either reader has filled the fields, for whatever follows from them; a class hides it with its own.
    void finishReading(const RecordSource&) {}

    /// Moves the fields marked `shifted` from the server's clock onto the device's. Due once for each record.
    void shiftServerTimes();
    /// Logs the fields between a begin line and an end line.
    static void dumpBlock(const char* className, const std::vector<Field>& fields);

    /// The value in a slot that is counted from 1, or `otherwise` when there is no such slot.
    static int inSlot(int slot, std::initializer_list<int> values, int otherwise = 0);

    /// Those of the record's own class, whichever class asks.
    std::vector<Field> allFields() const;
    /// The field of that name, which must exist.
    Field fieldNamed(std::string_view name) const;

private:
    const FieldAccess* fieldAccess() const;
    void read(const RecordSource& source);
};
