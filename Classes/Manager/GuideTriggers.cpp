/*
 * Matches a posted tutorial step with the screens that can show it, and shows, drops or holds it
 * back. noticeGuild looks the step up in a fixed table, then tests for a step already on show, and
 * only then for the screen. Its answer tells the caller whether the step is finished with.
 */
#include "Manager/GuideTriggers.h"

#include "Manager/ActivateManager.h"
#include "Manager/DataManager.h"
#include "Manager/GuideListener.h"
#include "Manager/GuideManager.h"
#include "Manager/PreferenceManager.h"

namespace {

constexpr int kFirstStepOfGuide3 = 300;
constexpr int kFirstStepOfGuide9 = 900;

/// What becomes of a step while another one is on show.
enum class WhileGuiding { proceed, drop };

struct GuideTrigger {
    std::set<int> steps;
    WhileGuiding whileGuiding;
    std::set<SceneIdentifier> screens;
};

const GuideTrigger* findTrigger(int step) {
    using enum SceneIdentifier;
    using enum WhileGuiding;
    static const GuideTrigger triggers[] = {
        {{200, 300, 500, 600, 800, 900, 1100, 1200, 1300, 1500}, drop, {hub}},
        {{202, 606, 610, 612, 614, 806, 813, 907, 1510, 1600}, proceed, {hub}},
        {{204}, proceed, {missions}},
        {{302, 306, 402}, proceed, {recruit}},
        {{304}, proceed, {recruit, hub}},
        {{400}, drop, {recruit}},
        {{404, 406, 702, 706, 808, 811, 902, 905}, proceed, {heroes}},
        {{700, 704}, drop, {missionBattle, tutorialBattle}},
        {{1202, 1204, 1502, 1504, 1508}, proceed, {dungeons}},
        {{1206, 1506}, proceed, {dungeonBattle, tutorialDungeonBattle}},
        {{1602}, proceed, {mounts}},
        {{20100}, proceed, {tutorialBattle}},
    };
    for (const GuideTrigger& trigger : triggers) {
        // The first matching row wins, so a step number belongs in one row only.
        if (trigger.steps.contains(step)) return &trigger;
    }
    return nullptr;
}

// True while the introduction has not been marked as seen and there are parameters for the event.
bool firstEventAwaitsIntroduction() {
    return !PreferenceManager::sharedInstance()->getActivityInitialGuide() &&
           DataManager::sharedInstance()->getActivityInitialParams();
}

}  // namespace

bool noticeGuild(int step, std::optional<SceneIdentifier> screen) {
    const GuideTrigger* trigger = findTrigger(step);
    if (!trigger) return true;

    GuideManager& guide = *GuideManager::sharedInstance();
    // Tested before the screen, so a dropped step does not stay waiting for one. Steps 300 and 900
    // are posted only once, so their flags are reset to let a later check post them again.
    if (trigger->whileGuiding == WhileGuiding::drop && ActivateManager::sharedInstance()->guideLayerOn()) {
        if (step == kFirstStepOfGuide3) guide.resetCheckGuide3();
        if (step == kFirstStepOfGuide9) guide.resetCheckGuide9();
        return true;
    }
    if (!screen || !trigger->screens.contains(*screen)) return false;

    // The introduction takes the place of step 300, and the reset lets that step come back
    // afterwards.
    if (step == kFirstStepOfGuide3 && firstEventAwaitsIntroduction()) {
        GuideListener::current().viewActivityInitialGuide();
        guide.resetCheckGuide3();
    } else {
        guide.viewGuide(step);
    }
    return true;
}
