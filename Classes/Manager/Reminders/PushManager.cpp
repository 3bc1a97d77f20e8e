/*
 * Turns a reminder kind into an identifier and a message by looking it up in one fixed table.
 * Adding, removing and the start-up pass all use that table, so a row added there reaches all
 * three.
 */
#include "Manager/Reminders/PushManager.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/StringManager.h"

#include <algorithm>

namespace {

struct ReminderKind {
    int kind;
    const char* identifier;
    const char* messageKey;
};

constexpr ReminderKind kReminders[] = {
    {1, "time12", "STRING_PUSH_2"},
    {2, "time18", "STRING_PUSH_3"},
    {3, "time21", "STRING_PUSH_1"},
};
constexpr const char* kTestIdentifier = "test";
constexpr const char* kTestMessage = "Test reminder";

// Null stands for a kind outside the table; both callers then fall back to the test identifier, so
// kind 4 gives "test" and not an error.
const ReminderKind* findReminder(int kind) {
    const ReminderKind* found = std::ranges::find(kReminders, kind, &ReminderKind::kind);
    return found == std::end(kReminders) ? nullptr : found;
}

}  // namespace

PushManager* PushManager::sharedInstance() {
    static PushManager instance;
    return &instance;
}

PushManager::Reminder PushManager::addPush(int kind) const {
    const ReminderKind* reminder = findReminder(kind);
    if (!reminder) return {kTestIdentifier, kTestMessage};
    return {reminder->identifier, tr(reminder->messageKey)};
}

std::string PushManager::removePush(int kind) const {
    const ReminderKind* reminder = findReminder(kind);
    return reminder ? reminder->identifier : kTestIdentifier;
}

// Walks the table and not a range of numbers, so the test reminder is never formed here.
void PushManager::initAllPush() const {
    for (const ReminderKind& reminder : kReminders) {
        if (PreferenceManager::sharedInstance()->getPushOn(reminder.kind)) addPush(reminder.kind);
    }
}
