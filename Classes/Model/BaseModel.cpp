/*
 * Fills, lists, shifts and logs the fields of any record without knowing its class. Each class
 * registers a pair of functions under its type, and every walk over the fields looks that pair up
 * from the object's runtime type. A class must therefore be registered before its records are
 * read, or they appear to have no fields.
 */
#include "Model/BaseModel.h"

#include <typeindex>
#include <unordered_map>

#include "Manager/DataManager.h"

namespace {

std::unordered_map<std::type_index, BaseModel::FieldAccess>& fieldAccessByClass() {
    // Built on first use, so classes may register during static initialisation, whatever the order
    // of the source files.
    static std::unordered_map<std::type_index, BaseModel::FieldAccess> classes;
    return classes;
}

}  // namespace

bool BaseModel::registerFields(const std::type_info& type, FieldAccess access) {
    fieldAccessByClass().insert_or_assign(type, access);
    return true;
}

const BaseModel::FieldAccess* BaseModel::fieldAccess() const {
    const auto& classes = fieldAccessByClass();
    // The lookup is exact: a class that has not registered gets null, not the entry of its base.
    const auto found = classes.find(typeid(*this));
    // The pointer outlives later registrations, since a rehash does not move the map's elements.
    return found == classes.end() ? nullptr : &found->second;
}

bool BaseModel::initWithDictionary(const DbRow& row) {
    read(RecordSource(row));
    return true;
}

bool BaseModel::initWithJson(const JsonValue& object) {
    read(RecordSource(object));
    return true;
}

std::vector<BaseModel::Column> BaseModel::columns() const {
    std::vector<Column> columns;
    for (const Field& field : allFields()) {
        const bool isText = field.kind() == FieldKind::text || field.kind() == FieldKind::list;
        if (field.declaration().key != kNoKey) columns.push_back({field.declaration().key, isText});
    }
    return columns;
}

void BaseModel::shiftServerTimes() {
    const int difference = DataManager::sharedInstance()->getAdjustTime();
    for (const Field& field : allFields()) {
        // The value changes in place, so a second call would shift it again.
        if (field.declaration().shifted) field.add(difference);
    }
}

void BaseModel::dumpBlock(const char* className, const std::vector<Field>& fields) {
    logInfo("==========={} dump begin===========", className);
    for (const Field& field : fields) {
        if (field.declaration().logged) logInfo("{}", field.logLine());
    }
    logInfo("==========={} dump end===========", className);
}

int BaseModel::inSlot(int slot, std::initializer_list<int> values, int otherwise) {
    // With the values 5 and 7, slot 2 gives 7, while slots 0 and 3 give `otherwise`.
    return slot >= 1 && slot <= std::ssize(values) ? values.begin()[slot - 1] : otherwise;
}

std::vector<Field> BaseModel::allFields() const {
    std::vector<Field> fields;
    // The cast is needed because a `Field` can also write to its record, as reading and shifting
    // do.
    if (const FieldAccess* access = fieldAccess()) access->list(const_cast<BaseModel&>(*this), fields);
    return fields;
}

Field BaseModel::fieldNamed(std::string_view name) const {
    const std::vector<Field> fields = allFields();
    return *std::ranges::find(fields, name, [](const Field& field) { return field.declaration().name; });
}

void BaseModel::read(const RecordSource& source) {
    for (const Field& field : allFields()) field.read(source);
    // Comes last, because the finisher may use the fields just read.
    if (const FieldAccess* access = fieldAccess()) access->finish(*this, source);
}
