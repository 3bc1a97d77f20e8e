/*
 * Shows the dungeon cards in a paged view and leads a tapped card to its detail. A tap passes the
 * level check, then either uses the stored run or asks the server for it; both ways meet in
 * viewDungeonDetail, which hands over to the scene. The page last shown is kept in m_page, so the
 * cards can be rebuilt without losing the player's place.
 */
#include "Scene/Dungeon/DungeonLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Scene/Dungeon/DungeonCell.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Scene/Dungeon/DungeonScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/TabView.h"

namespace {

constexpr int kTouchPriority = -130;
constexpr Size kPageSize{936, 444};
/// The step of the tutorial that points at the start button.
constexpr int kStartGuideStep = 1504;

}  // namespace

DungeonLayer::DungeonLayer(DungeonScene* scene) : m_scene(scene) {
    setTouchPriority(kTouchPriority);
    setMenuPriority(controlPriority(2));
    addBackground();
    addTitle("dungeon_label.png");
    // Over the title board, whose ribbon tucks under the panel's top edge.
    ui::sprite(background(), "dungeon_bg_1.png", background()->getContentCenter() - Vec2(0, 40));
    for (const float dx : {-474, 474})
        ui::sprite(background(), "icon_decoration_3.png", ui::midline(background(), 46, dx)).anchor(Anchor::bottom);
    addPages();
    // The button's parent is kept as well, because setEnable has to switch its touches apart from
    // those of the layer.
    m_returnMenu = addReturnButton({this, &DungeonLayer::returnTouched})->getParent();
    updateInfo();
}

void DungeonLayer::setEnable(bool on) {
    for (Node* part : {static_cast<Node*>(this), m_returnMenu, static_cast<Node*>(m_pages)}) part->setTouchEnabled(on);
}

void DungeonLayer::addPages() {
    // The page's centre is taken off to get its lower left corner: half of 936 by 444 is (468,
    // 222), so with the shift of 60 the view starts at the background's centre minus (468, 282).
    m_pages = ui::place(background(), TabView::create(kPageSize, {}, 2, 2, true, true),
                        background()->getContentCenter() - kPageSize.center() - Vec2(0, 60));
    m_pages->setTouchPriority(controlPriority());
    // The first callback relies on each card being a DungeonCell, as updateInfo makes them. The
    // second notes the page that the view reports, for the next rebuild.
    m_pages->setTarget([this](Node* card) { dungeonTouched(static_cast<DungeonCell*>(card)->getDungeonId()); },
                       [this](int page) { m_page = page; });
}

void DungeonLayer::updateInfo() {
    std::vector<Node*> cards;
    for (const DungeonInfo* dungeon : masterData()->getDungeonInfoArray()) cards.push_back(make<DungeonCell>(*dungeon));
    m_pages->updateContent(cards);
    setPage(m_page);
}

void DungeonLayer::setPage(int page) {
    m_page = page;
    m_pages->setCurPage(page);
    // Pages lie side by side and the content moves left, so page 2 has an offset of -1872.
    m_pages->setContentOffset({-kPageSize.width * page, 0});
    m_pages->updatePageIcon();
}

void DungeonLayer::dungeonTouched(int dungeonId) {
    if (dungeonId == 0) return;
    AudioManager::playUIOpenEffect();
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(dungeonId);
    if (!dungeon) return;
    // Also true while there is no player record, so the lines below run only for a known player of
    // sufficient level.
    if (dungeonRules::isLocked(*dungeon)) return ui::tip("STRING_DUNGEON_TIPS_13", dungeon->getOpenLevel());

    PlayerDungeon* run = playerData()->getPlayerDungeonById(dungeonId);
    // A stored run opens at once if refreshPlayerDungeon returns false. With no run, or when it
    // returns true, the detail waits for the server's reply.
    if (run && !run->refreshPlayerDungeon()) return viewDungeonDetail(dungeon, run);
    WebApi::getRefreshPlayerDungeon(dungeonId, {this, &DungeonLayer::getPlayerDungeonSuccessed, Reply::failed});
}

void DungeonLayer::getPlayerDungeonSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->has("playerDungeon")) return;
    // Stored before the lookups below, which read the run from playerData and not from the reply.
    // The id comes from the reply too, so nothing has to be remembered from the tap.
    reply->store(keys::playerDungeon);
    const int dungeonId = reply->get("playerDungeon")["dungeon_id"].asInt();
    viewDungeonDetail(masterData()->getDungeonInfo(dungeonId), playerData()->getPlayerDungeonById(dungeonId));
}

void DungeonLayer::viewDungeonDetail(const DungeonInfo* info, const PlayerDungeon* playerDungeon) {
    if (PreferenceManager::sharedInstance()->getGuideDungeonBattle())
        GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::guide, kStartGuideStep);
    m_scene->activateDungeonDetailLayer(info, playerDungeon);
}

void DungeonLayer::guide12_3Touched() {
    // Takes the same path as a tap on the card, level check included.
    dungeonTouched(dungeonRules::kFirstDungeon);
}

void DungeonLayer::returnTouched() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::dungeons);
}
