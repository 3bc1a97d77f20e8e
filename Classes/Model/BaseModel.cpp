#include "Model/BaseModel.h"

#include "Manager/DataManager.h"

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
    return slot >= 1 && slot <= std::ssize(values) ? values.begin()[slot - 1] : otherwise;
}

std::vector<Field> BaseModel::allFields() const {
    std::vector<Field> fields;
    const_cast<BaseModel*>(this)->listFields(fields);
    return fields;
}

Field BaseModel::fieldNamed(std::string_view name) const {
    const std::vector<Field> fields = allFields();
    return *std::ranges::find(fields, name, [](const Field& field) { return field.declaration().name; });
}

void BaseModel::read(const RecordSource& source) {
    for (const Field& field : allFields()) field.read(source);
    finishReading(source);
}
