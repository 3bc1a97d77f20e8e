/*
 * Builds ordinary screens from their table rows and purges unused assets at intervals. The one
 * shared instance carries the count of built screens from switch to switch.
 */
#include "Scene/Transition/TransitionManager.h"

#include "Manager/Resources/Assets.h"
#include "Platform/SdkService.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/ScreenTable.h"

namespace {
constexpr std::size_t kScreensBetweenPurges = 6;
}

TransitionManager* TransitionManager::sharedInstance() {
    static TransitionManager instance;
    return &instance;
}

Scene* TransitionManager::createScene(SceneIdentifier screen, const SceneParams& params) {
    // The set counts different screens, so going back and forth between two of them stays at 2.
    // Once it holds six, the next call purges, whichever screen it asks for, and counting restarts
    // with that one.
    if (m_builtSincePurge.size() >= kScreensBetweenPurges) {
        assets::purgeUnused();
        m_builtSincePurge.clear();
    }
    m_builtSincePurge.insert(screen);

    const ScreenRow* row = findScreen(screen);
    if (!row || row->kind != ScreenRow::Kind::ordinary) return nullptr;
    assets::loadCommonSheets();
    return markScreen(row->process(params), screen);
}

void TransitionManager::clearScene(SceneIdentifier source) {
    const ScreenRow* row = findScreen(source);
    if (!row) return;
    for (const char* file : row->ownArmatures) assets::removeArmature(file);
}

void updateToolBar(SceneIdentifier target, SceneIdentifier source) {
    if (target == source) return;
    if (source == SceneIdentifier::hub) SdkService::shared()->hideToolBar();
    if (target == SceneIdentifier::hub) SdkService::shared()->showToolBar();
}
