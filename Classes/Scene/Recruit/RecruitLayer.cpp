/*
 * Runs the recruit screen: a board and button for each kind, a scrolling list of recruited heroes
 * and the status line. A tap checks room and points, locks the screen and sends the request. The
 * reply is stored at once, but the status line and list are refreshed only when the show has
 * ended, so that they do not give the result away. recruitStop then redraws from the store, and
 * reset unlocks the screen and announces the gains. The tutorial steps enter the same path, and a
 * one-second clock keeps the boards current.
 */
#include "Scene/Recruit/RecruitLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Resources/Assets.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Recruit/RecruitDetailLayer.h"
#include "Scene/Recruit/RecruitDisbandLayer.h"
#include "Scene/Recruit/RecruitEffects.h"
#include "Scene/Recruit/RecruitItem.h"
#include "Scene/Recruit/RecruitKindPanel.h"
#include "Scene/Recruit/RecruitStatusLine.h"
#include "Scene/Shared/HeroShowcase.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/ColorSprite.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

// Five cells of 162 fill the width of 810 exactly.
constexpr Size kListSize{810, 230};
constexpr Size kCell{162, 230};
constexpr int kCellsInView = 5;
constexpr float kArrowStep = 20;
constexpr int kFewestEntriesToDisband = 3;
/// A recruit button's tag is this plus its kind.
constexpr int kKindTagBase = 100;
constexpr int kListPriority = -130;
// Lower numbers are asked first in cocos2d, so the menu gets a touch before the list does.
constexpr int kMenuPriority = -135;
/// The backdrop comes forward to hide the screen during the show.
constexpr int kBackdropZ = -1;
constexpr int kCoveringZ = 100;
constexpr int kNoResult = -1;

// The result is used unchecked, so the player's record must be stored before this screen is built.
PlayerInfo* player() {
    return playerData()->getPlayerInfo();
}

Vec2 aboveBottom(float dx, float y) {
    return {ui::visibleCenter().x + dx, y};
}

}  // namespace

RecruitLayer::RecruitLayer() {
    // At 0 until the first animation drops it below.
    m_backdrop = ui::sprite(this, "image/ui/recruit_bg.jpg", ui::visibleCenter()).z(0);
    addTopBanner(2);
    // The menu must exist before addKinds and addTopButtons put buttons on it. Status line, table
    // and disband button must all exist before the two updates at the end, which write to them.
    m_menu = ui::menu(this, kMenuPriority).z(3);
    addKinds();
    addList();
    addTopButtons();
    m_status = ui::place(this, make<RecruitStatusLine>(), aboveBottom(0, 226));
    // One above the covering backdrop, so the show stays visible while the rest of the screen is
    // hidden.
    m_effects = ui::place(this, make<RecruitEffects>()).z(kCoveringZ + 1);
    updateInfo();
    updateRecuitItem(false);
}

void RecruitLayer::addKinds() {
    for (int kind = 1; kind <= kRecruitKinds; ++kind) {
        const Vec2 column = ui::visibleCenter() + Vec2(ui::centeredOffset(kind - 1, kRecruitKinds, 273), 0);
        m_kinds[kind - 1] = ui::place(this, make<RecruitKindPanel>(kind), column + Vec2(0, 88));

        MenuItem* button = ui::button(m_menu, fmt::format("recruit_btn_recruit_{}.png", kind), column - Vec2(0, 34),
                                      {this, &RecruitLayer::recruitTouched})
                               .scale(0.9f)
                               .tag(kKindTagBase + kind);
        addRecruitCircle(button, kind);
    }
}

void RecruitLayer::addList() {
    ui::sprite(this, "image/ui/recruit_item_bg_01.png", aboveBottom(0, 0)).anchor(Anchor::bottomRight);
    ui::sprite(this, "image/ui/recruit_item_bg_02.png", aboveBottom(0, 0)).anchor(Anchor::bottomLeft);
    // The count is the list's capacity, not the number of entries. Places past the last entry show
    // empty cards.
    m_table = ui::table(this, {aboveBottom(-kListSize.width / 2, -10), kListSize}, kListPriority,
                        {.size = kCell,
                         .count = [] { return gameConstant(KEY_RECRUIT_MAX_ITEM_COUNT); },
                         .make = [this](int index) { return makeEntry(index); },
                         .onTap = [this](int index) { openEntry(index); }},
                        TableView::Order::leftToRight);
    addArrow("arrow_left.png", -426, &RecruitLayer::tableLeft);
    addArrow("arrow_right.png", 426, &RecruitLayer::tableRight);
}

void RecruitLayer::addArrow(const char* picture, float dx, void (RecruitLayer::*scroll)()) {
    // Scheduled without an interval, the scroll runs every frame while the arrow is held, 20
    // points at a time.
    watch(ui::sprite(this, picture, aboveBottom(dx, 110)),
          {.onPress = [this, scroll] { schedule(scroll); }, .onRelease = [this, scroll] { unschedule(scroll); }});
}

void RecruitLayer::addTopButtons() {
    ui::button(m_menu, "btn_return.png", ui::visiblePoint(Anchor::topLeft) + Vec2(76, -37),
               {this, &RecruitLayer::returnTouched})
        .scale(ui::scaleFactor());
    m_disbandAllButton = ui::button(m_menu, "recruit_btn_dt.png", ui::visiblePoint(Anchor::topRight) - Vec2(76, 37),
                                    {this, &RecruitLayer::disbandAllTouched})
                             .scale(ui::scaleFactor());
}

void RecruitLayer::onEnter() {
    ScreenLayer::onEnter();
    // Fills the boards at once, as the clock's first tick comes a second later.
    updateTime();
    schedule(&RecruitLayer::updateTime, 1.0f);
}

void RecruitLayer::onExit() {
    unschedule(&RecruitLayer::updateTime);
    // The next screen may be built already, so only this one's own export goes.
    assets::removeArmature("effect/ui_effect/zhaomuUItishivfx.ExportJson");
    ScreenLayer::onExit();
}

RecruitDetailLayer* RecruitLayer::getRecruitDetailLayer() {
    return ui::lazyChild(this, m_detail, this);
}

RecruitSuccessLayer* RecruitLayer::getRecruitSuccessLayer() {
    // The link back to this screen is set only once, when the layer is first built.
    if (!m_success) ui::lazyChild(this, m_success)->setRecruitLayer(this);
    return m_success;
}

RecruitDisbandLayer* RecruitLayer::getRecruitDisbandLayer() {
    return ui::lazyChild(this, m_disband, this);
}

// ---- The header

void RecruitLayer::updateInfo() {
    const int level = player()->getRecruitLevel();
    m_status->showLevel(level);

    const RecruitInfo* current = masterData()->getRecruitInfo(level);
    // A level without master data leaves the experience, stars, points and price colours as they
    // were.
    if (!current) return;
    const RecruitInfo* next = masterData()->getRecruitInfo(level + 1);
    // The highest level has no next one, so no target is passed.
    m_status->showExperience(player()->getRecruitExp(), next ? std::optional(next->getExp()) : std::nullopt);

    // The best star, then a range for each kind. What a short list lacks reads 0.
    std::vector<int> stars = current->getStarInfo();
    // With three kinds this makes 7 values: index 0 is the best star, 1 and 2 are the range of
    // kind 1, 3 and 4 of kind 2, 5 and 6 of kind 3.
    stars.resize(1 + 2 * kRecruitKinds);
    m_status->showBestStar(stars[0]);
    for (int index = 0; index < kRecruitKinds; ++index)
        m_kinds[index]->showStarRange(stars[2 * index + 1], stars[2 * index + 2]);

    // Also puts back the true points after recruitTouched has shown them less the cost.
    m_status->showSummon(player()->getSummon());
    for (RecruitKindPanel* kind : m_kinds) kind->showAffordable(player()->getSummon());
}

void RecruitLayer::updateTime() {
    // A refill ends the tick: the kinds after it wait for the next.
    for (RecruitKindPanel* kind : m_kinds) {
        if (!kind->updateTime()) return;
    }
}

// ---- The recruited list

void RecruitLayer::updateRecuitItem(bool keepOffset) {
    const std::vector<PlayerRecruit*> entries = playerData()->getPlayerRecruitArray();
    // This copy gives each cell its entry. An index keeps its meaning until the next rebuild, even
    // if the entry leaves the store meanwhile.
    m_entries.assign(entries.begin(), entries.end());
    keepOffset ? m_table->reloadKeepingOffset() : m_table->reloadData();
    m_disbandAllButton->setVisible(std::ssize(m_entries) >= kFewestEntriesToDisband);
}

Node* RecruitLayer::makeEntry(int index) {
    Node* place = Node::create();
    constexpr int kItemTag = 100;
    RecruitItem* item = ui::place(place, make<RecruitItem>(), kCell.center()).tag(kItemTag);
    item->setTarget([this] { entryExpired(); });
    // setInfo drops an entry that has already run out and then calls entryExpired before it
    // returns. The flag marks that case, and the target has to be set before it, or the expiry
    // would go unnoticed.
    m_makingEntry = true;
    item->setInfo(index < std::ssize(m_entries) ? m_entries[index].get() : nullptr);
    m_makingEntry = false;
    return place;
}

void RecruitLayer::entryExpired() {
    // The table cannot be built again while it is asking for a cell.
    if (m_makingEntry) return scheduleOnce("rebuild list", 0, [this](float) { updateRecuitItem(true); });
    updateRecuitItem(true);
}

void RecruitLayer::openEntry(int index) {
    // Looks the entry up again by id, since it may have left the store after the list was built.
    // Empty places give null too, so a tap on them does nothing.
    const PlayerRecruit* entry =
        index < std::ssize(m_entries) ? playerData()->getPlayerRecruitById(m_entries[index]->getId()) : nullptr;
    if (!entry) return;
    AudioManager::playUIOpenEffect();
    // Builds the layer on first use, which is why m_detail can be used directly on the next line.
    getRecruitDetailLayer()->updateInfo(entry);
    m_detail->activate();
}

void RecruitLayer::scrollToEntry(int index) {
    // Brings the entry to the right end of the view: index 7 gives 7 + 1 - 5 = 3 cells, an offset
    // of -486. Indexes 0 to 4 give 0, the start of the list.
    m_table->setContentOffset({-kCell.width * std::max(0, index + 1 - kCellsInView), 0});
}

void RecruitLayer::tableLeft() {
    // A larger offset moves the content right and shows earlier entries. The clamp stops it at the
    // ends.
    m_table->setContentOffset(m_table->clampOffset(m_table->getContentOffset() + Vec2(kArrowStep, 0)));
}

void RecruitLayer::tableRight() {
    m_table->setContentOffset(m_table->clampOffset(m_table->getContentOffset() - Vec2(kArrowStep, 0)));
}

// ---- Recruiting

void RecruitLayer::recruitTouched(MenuItem* button) {
    if (m_busy) return;
    AudioManager::playUIOpenEffect();
    if (!requireListRoom()) return;

    // Undoes the tag set in addKinds: tag 102 is kind 2.
    const int kind = button->getTag() - kKindTagBase;
    if (!m_kinds[kind - 1]->isFree()) {
        const int pointsLeft = player()->getSummon() - recruitCost(kind);
        // With 100 points and a price of 150 this is -50, and the player is offered the shop
        // instead. Exactly enough points leave 0 and go through.
        if (pointsLeft < 0) {
            return CommitLayer::CommitOn(tr("STRING_ERROR_SUMMON_NOT_ENOUGH_AND_BUY"),
                                         weakCall(this, &RecruitLayer::gotoShop3));
        }
        // Changes only the display. The player's record keeps its points until the reply is
        // stored, so updateInfo can undo this after a failure.
        m_status->showSummon(pointsLeft);
    }
    recruitGo(kind, false);
}

bool RecruitLayer::requireListRoom() const {
    // A full list is refused before a request is sent, for the tutorial's recruit as well.
    return ui::require(playerData()->getPlayerRecruitCount() < gameConstant(KEY_RECRUIT_MAX_ITEM_COUNT),
                       "STRING_RECRUIT_TIPS_4");
}

void RecruitLayer::recruitGo(int kind, bool guided) {
    m_effects->setKind(kind);
    // Locks before sending, so a second tap cannot start another recruit. reset lifts the lock.
    setBusy(true);
    WebApi::recruit(
        kind, {this, &RecruitLayer::recruitSuccess, guided ? &RecruitLayer::apiFailedGuide : &RecruitLayer::apiFailed},
        guided);
}

void RecruitLayer::setBusy(bool busy) {
    // The flag is needed besides the touch switches, because guide3_4Touched checks it too.
    m_busy = busy;
    for (Node* control : std::initializer_list<Node*>{this, m_menu, m_table}) control->setTouchEnabled(!busy);
}

void RecruitLayer::recruitSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) {
        // The counter showed the points less the cost, which a refused recruit has not spent.
        updateInfo();
        return reset();
    }
    // Must come before the store call: it compares the reply with the old record, which storing
    // replaces.
    noteGains(*reply);
    reply->store(keys::playerInfo, keys::playerRecruit, keys::playerRecruitArray, keys::playerRecord,
                 keys::playerDailyTask);

    // Three cases follow. A missing id or -1 has nothing to show and refreshes at once, an id
    // above 0 plays the success show, and 0 plays the failure show.
    const int monsterId = reply->has("monsterId") ? reply->get("monsterId").asInt() : kNoResult;
    if (monsterId == kNoResult) {
        updateInfo();
        updateRecuitItem(false);
        reset();
    } else {
        action1(monsterId);
    }
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::recruitCoolDown);
}

void RecruitLayer::noteGains(const Reply& reply) {
    const PlayerInfo* after = reply.record<PlayerInfo>("playerInfo");
    // Without a player record in the reply m_gains stays as it is, and reset has nothing new to
    // announce.
    if (!after) return;
    m_gains = {.levelUp = after->getRecruitLevel() > player()->getRecruitLevel(),
               .experience = std::abs(after->getRecruitExp() - player()->getRecruitExp()),
               .summon = reply.get("feedBack").asInt()};
}

void RecruitLayer::apiFailed(HttpResponse* response) {
    // The counter showed the points less the cost, which a recruit that never arrived has not spent.
    updateInfo();
    reset();
    ResultManager::sharedInstance()->handleFailed(response, false, false);
}

void RecruitLayer::action1(int monsterId) {
    setBusy(true);  // a request that was sent again finds the screen idle
    m_backdrop->setZOrder(kCoveringZ);
    const auto stop = [this] { recruitStop(); };
    // A hero's card flies to its place in the list, while returned points fly to the counter in
    // the status line.
    if (monsterId > 0) {
        m_effects->playSuccess(masterData()->getMonsterInfo(monsterId),
                               {.onFlight = [this] { return revealNewEntry(); }, .onEnd = stop});
        return;
    }
    const auto revealCounter = [this] {
        // The backdrop must go back before the flight, or the counter would be hidden when the
        // points arrive.
        m_backdrop->setZOrder(kBackdropZ);
        return m_status->getSummonWorldPosition();
    };
    m_effects->playFailure({.onFlight = revealCounter, .onLanding = [this] { m_status->bumpSummon(); }, .onEnd = stop});
}

Vec2 RecruitLayer::revealNewEntry() {
    m_backdrop->setZOrder(kBackdropZ);
    // The reply is already stored, so the count includes the new hero, who is taken to be last: a
    // count of 8 gives index 7. The clamp keeps the index at 0 or above and inside the table.
    const int index = std::clamp(playerData()->getPlayerRecruitCount(), 1, m_table->getCellCount()) - 1;
    // Scrolls first, because the world position on the next line depends on the offset.
    scrollToEntry(index);
    return m_table->getContainer()->toWorldSpace(m_table->getCellOrigin(index) + kCell.center());
}

void RecruitLayer::recruitStop() {
    updateInfo();
    // Keeps the offset that revealNewEntry set, so the new hero appears where the card landed.
    updateRecuitItem(true);
    // Unlocks the screen before the tutorial is checked, as its recruit step does nothing while
    // busy.
    reset();
    GuideManager::sharedInstance()->checkGuide3();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void RecruitLayer::reset() {
    setBusy(false);
    // Taking the gains out empties the member, so they are announced once. After a refused or
    // failed request there are none.
    const Gains gains = std::exchange(m_gains, {});
    if (gains.levelUp) m_status->announceLevelUp();
    if (gains.experience > 0) m_status->announceExperience(gains.experience);
    if (gains.summon != 0) m_status->announceSummon(gains.summon);
}

void RecruitLayer::showRecruitResult(const PlayerHero* hero) {
    getRecruitSuccessLayer()->updateInfo(hero);
    GuideManager::sharedInstance()->checkGuide4();
}

// ---- The tutorial

void RecruitLayer::guide3_4Touched() {
    if (m_busy) return;
    AudioManager::playUIRecruitEffect();
    // The tutorial recruits kind 1 and skips the price check and the early change of the counter.
    if (requireListRoom()) recruitGo(1, true);
}

void RecruitLayer::guide3_6Adjust() {
    // The tutorial's own recruit, which the next step opens: heroes it never gives would scroll that one out of view.
    const auto entry = std::ranges::find_if(m_entries, isTutorialRecruit,
                                            [](const auto& candidate) { return candidate->getMonsterId(); });
    const int index = static_cast<int>(entry - m_entries.begin());
    // When nothing matches, the index equals the list's size, so the end has to be ruled out
    // before scrolling. The first five entries need no scrolling.
    if (entry != m_entries.end() && index >= kCellsInView) scrollToEntry(index);
}

void RecruitLayer::guide3_7Touched() {
    const auto entry = std::ranges::find_if(m_entries, isTutorialRecruit,
                                            [](const auto& candidate) { return candidate->getMonsterId(); });
    // When nothing matches, the index is one past the last entry, which openEntry ignores.
    openEntry(static_cast<int>(entry - m_entries.begin()));
}

// ---- The other buttons

void RecruitLayer::disbandAllTouched() {
    AudioManager::playUIOpenEffect();
    getRecruitDisbandLayer()->activate();
}

void RecruitLayer::returnTouched() {
    AudioManager::playUICloseEffect();
    if (m_fromHub) TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::recruit);
}

void RecruitLayer::gotoShop3() {
    TransitionScene::switchDirectlyTo(SceneIdentifier::shop, SceneIdentifier::recruit, {{"originalType", 3}});
}
