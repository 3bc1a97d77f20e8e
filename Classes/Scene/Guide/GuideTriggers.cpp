/*
 * Decides what becomes of a tutorial event: it is left waiting, dropped, or shown as a step or as
 * the introductory picture. The tests run in that order of cost to the event, and a false answer
 * leaves it to be tried on a later screen.
 */
#include "Scene/Guide/GuideTriggers.h"

#include "Manager/ActivateManager.h"
#include "Manager/DataManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Scene/Guide/GuideActivityInitialLayer.h"
#include "Scene/Guide/Steps/GuideStep.h"
#include "Widget/ZOrder.h"

namespace {

constexpr int kFirstStepOfGuide3 = 300;
constexpr int kFirstStepOfGuide9 = 900;

bool firstEventAwaitsIntroduction() {
    return !PreferenceManager::sharedInstance()->getActivityInitialGuide() &&
           DataManager::sharedInstance()->getActivityInitialParams();
}

}  // namespace

bool noticeGuild(int step, std::optional<SceneIdentifier> screen) {
    // A step that no screen shows waits for ever, and holds up nothing: later events are still tried.
    const GuideStep* row = findGuideStep(step);
    if (!row || row->trigger.screens.empty()) return false;

    GuideManager& guide = *GuideManager::sharedInstance();
    // A gated step is dropped while a guide is up. For steps 300 and 900 the check is reset as
    // well, so that their guides can be raised again later.
    if (row->trigger.gated && ActivateManager::sharedInstance()->guideLayerOn()) {
        if (step == kFirstStepOfGuide3) guide.resetCheckGuide3();
        if (step == kFirstStepOfGuide9) guide.resetCheckGuide9();
        return true;
    }
    if (!screen || !row->trigger.screens.contains(*screen)) return false;

    if (step == kFirstStepOfGuide3 && firstEventAwaitsIntroduction()) {
        Director::shared().getRunningScene()->addChild(GuideActivityInitialLayer::create(), ZORDER_GUIDE, ZORDER_GUIDE);
        // The picture takes the step's place, so the check is reset for the picture's button to
        // raise step 300 again.
        guide.resetCheckGuide3();
    } else {
        guide.viewGuide(step);
    }
    return true;
}
