#pragma once

#include "Prelude.h"

enum class GLOBAL_EVENT_TYPE {
    goldOre = 0,
    levelUp = 1,
    dailyUpdate = 2,  ///< never started
    recruitCoolDown = 3,
    arenaCoolDown = 4,
    guide = 5,  ///< a step of the tutorial
};

/// A reminder that falls due once the device clock has passed `start` + `duration`.
struct GLOBAL_EVENT {
    GLOBAL_EVENT_TYPE type = GLOBAL_EVENT_TYPE::goldOre;
    int value = 0;
    int start = 0;
    int duration = 0;
    /// Is given `value`; answers true when it has done its work and false to be asked again.
    std::function<bool(int)> callback;
};

/// Runs the reminders that must appear on whatever screen allows them, and drives the gain notices.
/// It schedules itself and belongs to no scene. It is no node, since the scheduler holds back the nodes of no scene.
class GlobalScheduleManager : public Object {
public:
    static GlobalScheduleManager* sharedInstance();

    /// Starts every reminder that the player's state calls for.
    void initGame();
    /// Forgets all events.
    void clear();

    /// `value` is the step of a tutorial event.
    void start(GLOBAL_EVENT_TYPE type, int value = -1);
    /// Cancels the gold mine's or the arena's timer; other types cannot be stopped.
    void stop(GLOBAL_EVENT_TYPE type);
    /// Checks for due events now.
    void immediate();
    /// Tries a tutorial step now, without queueing it; false when it has to wait, and for any other type.
    bool immediateStart(GLOBAL_EVENT_TYPE type, int value);
    /// The tutorial trigger, the callback of a due tutorial event: shows the step if its screen runs; false when the
    /// step has to wait.
    static bool noticeGuild(int step);

private:
    GlobalScheduleManager();

    /// The check, thirty times a second: completes at most one due event.
    void updatePerSecond();

    /// Leaves a pending event of the same type in place.
    void addTimed(const GLOBAL_EVENT& event);
    void makeDue(const GLOBAL_EVENT& event);
    bool isDue(GLOBAL_EVENT_TYPE type, int value) const;

    void startGold();
    void startLevelUp();
    void startRecruitCD();
    void stopRecruitCD();
    void startCompaignCD();
    void startGuild(int step);

    /// The callback of a daily-update event, which nothing starts: notes the latest daily reset once it has passed,
    /// and never completes.
    bool dailyUpdate(int value);

    struct DueEvent {
        GLOBAL_EVENT event;
        bool running = false;  ///< its callback is on the stack, so a nested check passes it over
    };

    std::map<GLOBAL_EVENT_TYPE, GLOBAL_EVENT> m_timed;
    std::vector<std::shared_ptr<DueEvent>> m_due;
    int m_dailyUpdateTime = 0;  ///< the latest daily reset seen, local epoch seconds
};
