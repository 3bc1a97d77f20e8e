#include "Manager/NewItemLogManager.h"

#include "Web/Network/ReplyWatch.h"
#include "Widget/Kit/Layout.h"
#include "Widget/Overlay/NewItemLog.h"
#include "Widget/ZOrder.h"

namespace {

/// Seconds of play before the first notice of each look.
constexpr float kFirstPanelTime = 2;
constexpr float kFirstLineTime = 1;

constexpr float kHalfPanelHeight = 59;
constexpr float kLineStartY = 125;
constexpr float kLineFadeSeconds = 0.25f;

Vec2 aboveBottomEdge(float y) {
    return ui::visiblePoint({0.5f, 0}) + Vec2(0, y);
}

void addToScene(Scene* scene, Node* notice, float y) {
    scene->add(notice, aboveBottomEdge(y), ZORDER_LOG)->setTag(ZORDER_LOG);
}

}  // namespace

template <class Notice>
bool NewItemLogManager::Lane<Notice>::showNext(float dt, float earliestTime) {
    runningTime += dt;
    if (waiting.empty() || runningTime <= earliestTime || shown) return false;
    shown = waiting.front();
    waiting.pop_front();
    return true;
}

template <class Notice>
void NewItemLogManager::Lane<Notice>::advanceShown(float dt) {
    if (!shown || !shown->updateStatus(dt)) return;
    shown->fadeOut();
    shown = nullptr;
}

template <class Notice>
void NewItemLogManager::Lane<Notice>::clear() {
    waiting.clear();
    shown = nullptr;
}

NewItemLogManager* NewItemLogManager::sharedInstance() {
    static NewItemLogManager instance;
    return &instance;
}

void NewItemLogManager::addLog(NEW_ITEM_TYPE type, int id, int count, NEW_ITEM_TATGET target) {
    ReplyWatch::success("a gain notice");
    Scene* scene = Director::shared().getRunningScene();
    if (!scene) return;
    if (type == NEW_ITEM_TYPE::equipment || type == NEW_ITEM_TYPE::itemWithTarget) {
        NewItemLog1* panel = NewItemLog1::create(type, id, target);
        if (!panel) return;
        addToScene(scene, panel, -kHalfPanelHeight);
        m_panels.waiting.emplace_back(panel);
    } else if (NewItemLog2* line = NewItemLog2::create(type, id, count)) {
        line->setVisible(false);
        line->setOpacity(0);
        addToScene(scene, line, kLineStartY);
        m_lines.waiting.emplace_back(line);
    }
}

void NewItemLogManager::update(float dt) {
    if (m_panels.showNext(dt, kFirstPanelTime)) m_panels.shown->updatePostion(aboveBottomEdge(kHalfPanelHeight));
    if (m_lines.showNext(dt, kFirstLineTime)) {
        m_lines.shown->setVisible(true);
        m_lines.shown->runAction(fadeIn(kLineFadeSeconds));
    }
    m_panels.advanceShown(dt);
    m_lines.advanceShown(dt);
}

void NewItemLogManager::clear() {
    m_panels.clear();
    m_lines.clear();
}
