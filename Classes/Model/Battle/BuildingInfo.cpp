/*
 * Logs a building together with two of its inherited battle attributes, and looks up the frame
 * time of its standing and dying.
 */
#include "Model/Battle/BuildingInfo.h"

#include "Model/Battle/ModelInfo.h"

void BuildingInfo::dump() const {
    std::vector<Field> fields = ownFields();
    // These two belong to the base record, so they are appended to the building's own fields by
    // name.
    fields.insert(fields.end(), {fieldNamed("HealthPoint"), fieldNamed("DefencePoint")});
    dumpBlock(kClassName, fields);
}

int BuildingModelInfo::getMillisOfAction(int action) const {
    switch (action) {
    case StandardAction::stand: return m_StandActionUnit;
    case StandardAction::die: return m_DieActionUnit;
    default: return 0;
    }
}
