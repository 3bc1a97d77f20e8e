#pragma once

#include "Model/Activity/ActivityFwd.h"
#include "Model/Record.h"

/// The definition of a timed event that the operator runs. Its times are on the device's clock, and each kind parses
/// `getParams()` into fields of its own, which stay empty when that text is no JSON.
class ActivityParams : public Record<ActivityParams> {
    RECORD(ActivityParams);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_TIME_FIELD(StartTime, "start_time", .shifted = true);
    VIRTUAL_TIME_FIELD(EndTime, "end_time", .shifted = true);
    FIELD(Text, Params, "params");

    /// A row gives a definition nothing.
    bool initWithDictionary(const DbRow&) { return true; }
    bool initWithJson(const JsonValue& object);
    void dump() const override {}
    /// Adds the store's clock offset to both times.
    void adjustTime() { shiftServerTimes(); }

protected:
    virtual void initParams() {}
    JsonValue parsedParams() const { return JsonValue::parse(m_Params); }
};

/// Base of the records whose fields take integers only: a fraction or a boolean reads as 0.
class IntegerRecord : public BaseModel {
public:
    bool initWithJson(const JsonValue& object);
};

/// One line of a reward or of a cost. Its type is a `GoodsKind`; the panels skip any other.
class RewardModel : public Record<RewardModel, IntegerRecord> {
    RECORD(RewardModel);
    VIRTUAL_FIELD(int, Type, "type");
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, Count, "count");

    void dump() const override {}

    /// Made from replies only: it has no factory from a row.
    using Record::create;
    static RewardModel* create(const DbRow&) = delete;
};

using RewardList = std::vector<Ref<RewardModel>>;

/// Base of the parts of a definition that have a "reward" list. Each kind declares its own virtual
/// `getRewardVector` after its fields, where its slot belongs.
class RewardingRecord : public IntegerRecord {
public:
    bool initWithJson(const JsonValue& object);

protected:
    RewardList m_RewardVector;
};

/// What an event counts or spends.
struct ActivityCurrency {
    enum : int { diamond = 1, coin = 2, energy = 3, summon = 4 };

    /// The currency's icon; empty for an unknown one.
    static std::string iconOf(int currency);
};

/// How much the player owns of what an exchange asks for: an item, where id 17 means coins and id 18 diamonds.
int getRewardOwnedCount(int id);

/// A record for each element of an array.
template <class Element>
std::vector<Ref<Element>> recordsOf(const JsonValue& array) {
    std::vector<Ref<Element>> records;
    for (const JsonValue& element : array) records.emplace_back(Element::create(element));
    return records;
}

/// The same for a kind whose only factory is the empty one: each record is made empty and then reads its element.
template <class Element>
std::vector<Ref<Element>> filledRecordsOf(const JsonValue& array) {
    std::vector<Ref<Element>> records;
    for (const JsonValue& element : array) {
        Element* record = Element::create();
        record->initWithJson(element);
        records.emplace_back(record);
    }
    return records;
}

/// The same by id; a later record takes the place of an earlier one.
template <class Element>
std::map<int, Ref<Element>> recordsByIdOf(const JsonValue& array) {
    std::map<int, Ref<Element>> records;
    for (const Ref<Element>& record : recordsOf<Element>(array)) records[record->getId()] = record;
    return records;
}

/// The operator's notice, which comes with the login reply and is not stored.
class ActivityAnnouncementParams : public Record<ActivityAnnouncementParams, ActivityParams> {
    RECORD(ActivityAnnouncementParams);
    VIRTUAL_PROPERTY(std::string, Title);
    VIRTUAL_PROPERTY(std::string, Content);

protected:
    void initParams() override;
};
