#pragma once

#include <string>

/// The three daily reminders, kinds 1 to 3. This platform schedules no local notifications, so a reminder is formed
/// and goes no further.
class PushManager {
public:
    struct Reminder {
        std::string identifier;
        std::string message;
    };

    static PushManager* sharedInstance();

    /// An unknown kind gives a test reminder.
    Reminder addPush(int kind) const;
    /// Returns the reminder's identifier.
    std::string removePush(int kind) const;
    /// Adds each reminder whose switch is on.
    void initAllPush() const;
};
