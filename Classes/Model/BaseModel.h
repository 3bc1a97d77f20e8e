#pragma once

#include "Model/Field.h"

/// Base of every record: a counted holder of values, filled from a master row or from an object of a reply.
/// Records derive from it through `Record`, which tells how they are declared.
class BaseModel : public Object {
public:
    struct Column {
        std::string name;
        bool isText;
    };

    bool init() { return true; }
    /// Neither reader fails: what is missing or of the wrong kind reads as 0 or empty.
    virtual bool initWithDictionary(const DbRow& row);
    virtual bool initWithJson(const JsonValue& object);

    /// Logs the fields, one a line, for debugging.
    virtual void dump() const = 0;

    /// The columns, or keys, that the fields are read from.
    std::vector<Column> columns() const;

protected:
    /// Adds the fields in declaration order, those of base classes first.
    virtual void listFields(std::vector<Field>&) {}
    /// Runs after either reader has filled the fields, for whatever follows from them.
    virtual void finishReading(const RecordSource&) {}

    /// Moves the fields marked `shifted` from the server's clock onto the device's. Due once for each record.
    void shiftServerTimes();
    /// Logs the fields between a begin line and an end line.
    static void dumpBlock(const char* className, const std::vector<Field>& fields);

    /// The value in a slot that is counted from 1, or `otherwise` when there is no such slot.
    static int inSlot(int slot, std::initializer_list<int> values, int otherwise = 0);

    std::vector<Field> allFields() const;
    /// The field of that name, which must exist.
    Field fieldNamed(std::string_view name) const;

private:
    void read(const RecordSource& source);
};
