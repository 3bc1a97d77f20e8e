/*
 * Queues gain notices in two independent lanes, panels and lines, and shows one of each at a time.
 * addLog builds a notice on the running scene and puts it at the end of its lane; update then
 * brings the front one on show and retires it when its time is up.
 */
#include "Manager/NewItemLogManager.h"

#include "Manager/ServiceDisplay.h"
#include "Web/Network/ReplyWatch.h"

namespace {

/// Seconds of play before the first notice of each look.
constexpr float kFirstPanelTime = 2;
constexpr float kFirstLineTime = 1;

}  // namespace

bool NewItemLogManager::Lane::showNext(float dt, float earliestTime) {
    runningTime += dt;
    // The time must be strictly past the limit. It keeps counting while the lane is empty, and
    // clear does not set it back, so the delay holds only once.
    if (waiting.empty() || runningTime <= earliestTime || shown) return false;
    shown = waiting.front();
    waiting.pop_front();
    return true;
}

void NewItemLogManager::Lane::advanceShown(float dt) {
    if (!shown || !shown->updateStatus(dt)) return;
    shown->fadeOut();
    shown = nullptr;
}

void NewItemLogManager::Lane::clear() {
    waiting.clear();
    shown = nullptr;
}

NewItemLogManager* NewItemLogManager::sharedInstance() {
    static NewItemLogManager instance;
    return &instance;
}

void NewItemLogManager::addLog(NEW_ITEM_TYPE type, int id, int count, NEW_ITEM_TATGET target) {
    // Replies name the type by number, and one that names no kind of gain makes no notice.
    if (type < NEW_ITEM_TYPE::item || type > NEW_ITEM_TYPE::guildCoin) return;
    ReplyWatch::success("a gain notice");
    Scene* scene = Director::shared().getRunningScene();
    if (!scene) return;
    ServiceDisplay& display = ServiceDisplay::current();
    // Only these two types carry a target; the others carry a count.
    if (type == NEW_ITEM_TYPE::equipment || type == NEW_ITEM_TYPE::itemWithTarget) {
        if (GainNotice* panel = display.addGainPanel(*scene, type, id, target)) m_panels.waiting.emplace_back(panel);
    } else if (GainNotice* line = display.addGainLine(*scene, type, id, count)) {
        m_lines.waiting.emplace_back(line);
    }
}

void NewItemLogManager::update(float dt) {
    // A true answer means that shown has just been filled, so it can be used without a null test.
    if (m_panels.showNext(dt, kFirstPanelTime)) m_panels.shown->comeOnShow();
    if (m_lines.showNext(dt, kFirstLineTime)) m_lines.shown->comeOnShow();
    m_panels.advanceShown(dt);
    m_lines.advanceShown(dt);
}

void NewItemLogManager::clear() {
    m_panels.clear();
    m_lines.clear();
}
