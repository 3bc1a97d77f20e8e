/*
 * Records whether each of the two overlays is up.
 */
#include "Manager/ActivateManager.h"

#include "Prelude.h"

ActivateManager* ActivateManager::sharedInstance() {
    static ActivateManager instance;
    return &instance;
}

void ActivateManager::setShown(ACTIVATE_TYPE type, bool shown) {
    const bool isGuide = type == ACTIVATE_TYPE::guide;
    // std::exchange returns the old value, so the log line appears only when the call changes
    // nothing.
    if (std::exchange(isGuide ? m_guideShown : m_levelUpShown, shown) == shown) {
        logInfo("{} {}!!!!", isGuide ? "ACTIVATE_GUIDE" : "ACTIVATE_LEVEL_UP", shown ? "ON" : "OFF");
    }
}
