#pragma once

#include "Prelude.h"

class MissionInfo;

/// What the mission screens work out from the master data and the player's progress.
namespace missionRules {

inline constexpr int kGrades = 4;
inline constexpr int kMaxStars = 3;

/// One mission of a chapter and grade, as the player stands with it.
struct Stage {
    enum class State { locked, open, cleared };

    const MissionInfo* mission;
    State state;
    int stars;
};

struct StarCount {
    int gathered = 0;
    int possible = 0;

    bool isComplete() const { return gathered >= possible; }
};

/// Whether the map has a place for a mission of that type.
bool isShown(const MissionInfo& mission);
/// The missions in their order; those of an unknown type are included.
std::vector<Stage> stagesOf(int chapter, int grade);
StarCount countStars(const std::vector<Stage>& stages);
/// The shown mission to play next; null when all are cleared or none is open.
const MissionInfo* nextMission(const std::vector<Stage>& stages);

bool hasGrade(int chapter, int grade);
/// Whether the last mission of that grade exists and has been cleared.
bool isGradeCleared(int chapter, int grade);
bool isLastChapter(int chapter);
/// Whether the player may turn to the next chapter: every mission of the first grade has a star.
bool canLeaveChapter(int chapter);
/// The models that a chapter needs and the game does not ship with.
std::set<int> downloadedModelsOf(int chapter);

/// Whether a finger that moved so far across, in so many seconds, turns the chapter.
bool isSwipe(float distance, float seconds);

/// Seconds until the player may sweep again; 0 or less when they may now.
int sweepCoolDownLeft();

}  // namespace missionRules
