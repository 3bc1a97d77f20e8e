/*
 * Turns presses on hero cards into potion feedings and sends them in batches. A press opens a
 * Feeding in m_press; a tap adds one potion at the lift, and a long hold adds more through a
 * timer. Each potion is previewed on the card at once. A lift over the list moves the feeding to
 * m_waiting, from which a delayed call sends it, while a drag or a lift elsewhere takes it back.
 * The reply updates the stores, the hero's card and the bag.
 */
#include "Scene/Bag/BagExpPotionLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagExpPotionCell.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/List/CardGrid.h"

namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFeedSeconds = 0.3f;
constexpr float kSendSeconds = 0.7f;
constexpr const char* kFeedTimer = "feed";
constexpr Size kListSize{694, 366};

constexpr DialogFrame kFrame{.picture = frames::kList.picture,
                             .rise = frames::kList.rise,
                             .closeInset = frames::kList.closeInset,
                             .titlePlate = "common_border_title_2.png",
                             .titlePlateOffset = {-50, -60},
                             .titleOffset = frames::kWide.titleOffset};

// Judges by the stored hero, not by the preview, and is false for a missing hero.
bool canGainExp(const PlayerHero* hero) {
    return hero &&
           bag::canGainExp(hero->getLevel(), hero->getLevelExp(), playerData()->getPlayerInfo()->getPlayerLevel());
}

}  // namespace

BagExpPotionLayer::BagExpPotionLayer(MainBagLayer* bag) : DialogLayer(2), m_bag(bag) {
    addFrame(kFrame, "select_hero_label.png");
    m_list = ui::place(panel(), CardGrid::create(kListSize, 2, {348, 120}, controlPriority()),
                       ui::midline(panel(), 10, -kListSize.width / 2));
    m_list->setCardCorner({7, 0});
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_list, controlPriority());
}

void BagExpPotionLayer::setMainBagLayer(MainBagLayer* bag) {
    m_bag = bag;
}

void BagExpPotionLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateHero();
}

void BagExpPotionLayer::close() {
    if (ownedCount(m_itemId) == 0) m_bag->deactivateActivateLayer();
    DialogLayer::closeTouched();
}

void BagExpPotionLayer::updateHero() {
    // The press and the map go before the cells are rebuilt: a press names a hero whose cell is
    // looked up with at(), and the map holds plain pointers to the old cells.
    m_press.reset();
    m_cells.clear();
    std::vector<Node*> cells;
    for (const PlayerHero* hero : playerData()->getPlayerHeroSortArray()) {
        if (hero->getIsCastellan()) continue;
        BagExpPotionCell* cell = BagExpPotionCell::create();
        cell->updateInfo(hero);
        watchCell(cell);
        m_cells[hero->getId()] = cell;
        cells.push_back(cell);
    }
    m_list->setCards(cells);
}

void BagExpPotionLayer::watchCell(BagExpPotionCell* cell) {
    watch(cell, {.onPress =
                     [this, cell] {
                         // The potion's id is fixed when the press begins, and the count starts at
                         // 0, which is how the lift recognises a tap.
                         m_press = Press{.feeding = {cell->getPlayerHeroId(), m_itemId}};
                         // A lift does not stop the wait: a press soon after an earlier one may start feeding sooner.
                         runAction(sequence(delay(kHoldSeconds), call([this] { onTouchBegin(); })));
                     },
                 // Kept, the potions of a press dragged or lifted off the list would go to the next lift's hero.
                 .onDrag = [this](Vec2) { cancelPress(); },
                 // A press that is still there has not been lifted over the list.
                 .onRelease = [this] { cancelPress(); }});
}

void BagExpPotionLayer::onTouchBegin() {
    schedule(kFeedTimer, kFeedSeconds, [this](float dt) { onTouch(dt); });
}

void BagExpPotionLayer::onTouch(float) {
    // The press may have ended while the timer was running; the timer then ends itself at its next
    // tick.
    if (!m_press) return unschedule(kFeedTimer);
    // The cell is asked here, because only it knows the level reached with the previewed potions.
    if (!ui::require(!m_cells.at(m_press->feeding.heroId)->isLevelMax(), "STRING_BAG_TIPS_4"))
        return unschedule(kFeedTimer);
    useExpPotion(m_press->feeding.heroId);
}

// The lift is dealt with before the base class sees the touch, so that a feeding already moved to
// m_waiting is out of reach of cancelPress.
void BagExpPotionLayer::onTouchEnded(Touch& touch) {
    if (m_press && isPressing(touch) && isHit(m_list, touch.getLocation())) {
        unschedule(kFeedTimer);
        onTouchEnd();
    }
    DialogLayer::onTouchEnded(touch);
}

void BagExpPotionLayer::onTouchEnd() {
    if (!ui::require(canGainExp(playerData()->getPlayerHeroById(m_press->feeding.heroId)), "STRING_BAG_TIPS_4")) return;
    // A hold that has already fed potions gets no extra one at the lift.
    if (m_press->feeding.count == 0) useExpPotion(m_press->feeding.heroId);
    const Feeding feeding = std::exchange(m_press, std::nullopt)->feeding;
    // The count is still 0 when no potion could be spared, and then nothing is queued.
    if (feeding.count == 0) return;
    m_waiting.push_back(feeding);
    // Each queued feeding gets one call after the same delay, so the calls match the order of the
    // queue and each finds its own feeding at the front.
    runAction(sequence(delay(kSendSeconds), call([this] { sendExpPotion(); })));
}

// Potions that were promised but not yet sent count as used. With 5 owned, 3 waiting and 1 in this
// press, 4 are promised and a fifth is granted; the next one would need 6 and is refused.
bool BagExpPotionLayer::useExpPotion(int heroId) {
    Feeding& feeding = m_press->feeding;
    if (feeding.itemId == 0) return false;
    int promised = feeding.count;
    for (const Feeding& earlier : m_waiting) promised += earlier.itemId == feeding.itemId ? earlier.count : 0;
    if (!ui::requireItems(feeding.itemId, promised + 1)) return false;
    ++feeding.count;
    updateHero(heroId);
    return true;
}

void BagExpPotionLayer::updateHero(int heroId) {
    if (const auto cell = m_cells.find(heroId); cell != m_cells.end()) cell->second->updateInfo(m_itemId);
}

void BagExpPotionLayer::updateHero(const PlayerHero* hero) {
    if (!hero) return;
    if (const auto cell = m_cells.find(hero->getId()); cell != m_cells.end()) cell->second->updatePlayerHero(hero);
}

void BagExpPotionLayer::cancelPress() {
    // Without a press, the empty default has a count of 0 and the method returns below. A press
    // that fed nothing has changed no preview, so it needs no repair either.
    const Feeding cancelled = std::exchange(m_press, std::nullopt).value_or(Press()).feeding;
    const PlayerHero* hero = playerData()->getPlayerHeroById(cancelled.heroId);
    if (cancelled.count == 0 || !hero) return;

    BagExpPotionCell* cell = m_cells.at(cancelled.heroId);
    // A preview cannot be subtracted, so the card goes back to the stored hero and the waiting
    // potions are played again. With 2 waiting and 3 in the cancelled press, the card ends with 2
    // previewed.
    cell->updateInfo(hero);
    for (const Feeding& earlier : m_waiting) {
        if (earlier.heroId != cancelled.heroId) continue;
        for (int potion = 0; potion < earlier.count; ++potion) cell->updateInfo(earlier.itemId);
    }
}

void BagExpPotionLayer::sendExpPotion() {
    const Feeding feeding = m_waiting.front();
    m_waiting.pop_front();
    // The stock may have shrunk since the preview, so no more than what is owned now is asked for.
    const int count = std::min(feeding.count, ownedCount(feeding.itemId));
    if (count == 0) return;
    WebApi::useExpPotionByCount(feeding.heroId, feeding.itemId, count,
                                {this, &BagExpPotionLayer::useExpPotionSuccessed, &BagExpPotionLayer::apiFailed});
}

void BagExpPotionLayer::useExpPotionSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerBagItemArray, keys::playerItem);
    if (PlayerHero* hero = reply->record<PlayerHero>("playerHero")) {
        // The record is stored first; the card then takes its experience as the base for further
        // previews.
        playerData()->setPlayerHero(hero);
        updateHero(hero);
    }
    // The bag is held weakly and may be gone by the time the reply arrives.
    if (!m_bag) return;
    m_bag->updateInfo(BAG_TYPE::refresh);
    m_bag->updateActivateLayer();
}

void BagExpPotionLayer::apiFailed() {
    Reply::failed();
}
