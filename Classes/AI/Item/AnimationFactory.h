#pragma once

#include "Prelude.h"
#include "Util/MoveDirection.h"

/// The actions that every model has.
namespace ModelAction {
inline constexpr int kStand = 1;
inline constexpr int kDie = 10;
inline constexpr int kRun = 12;
}  // namespace ModelAction

inline constexpr int DEFAULT_ACTION_ATTACK = 13;
inline constexpr int DEFAULT_ACTION_SKILL = 51;

/// Builds a model's frame animations from the pictures of loaded sheets; a picture that is not there is skipped.
/// Pictures exist only for the facings up-right and down-right. A `longestSeconds` other than 0 compresses an
/// animation that would last longer.
class AnimationFactory {
public:
    static AnimationFactory* sharedInstance();

    /// For a hero's or monster's model.
    static Animate* createAction(int modelId, int actionId, MoveDirection facing, float longestSeconds = 0);
    static Animate* createCastellanAction(int modelId, int actionId, MoveDirection facing, float longestSeconds = 0);
    static Animate* createBuildingAction(int modelId, int actionId, MoveDirection facing);
    /// For a model known by name, at a fixed pace: the last argument changes nothing.
    static Animate* createViewNpcAction(const std::string& modelName, int actionId, MoveDirection facing,
                                        float longestSeconds = 0);
};
