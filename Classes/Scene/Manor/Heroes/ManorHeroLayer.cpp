/*
 * Runs the heroes' hall, a screen with a grid of hero portraits that can be filtered by occupation
 * and a list of the collection's bonuses beside it. A filter button records the chosen occupation
 * and calls updateInfo, which repaints the buttons and rebuilds the grid from the master data. The
 * bonus list is built once, and its rows refresh themselves. Tapping a portrait opens the detail
 * dialog and activating a bonus opens the payment question; each dialog is made on first need and
 * filled again before it is shown.
 */
#include "Scene/Manor/Heroes/ManorHeroLayer.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Manor/Heroes/ManorHeroBonus.h"
#include "Scene/Manor/Heroes/ManorHeroDetailLayer.h"
#include "Scene/Manor/ManorRules.h"
#include "Util/Codes.h"
#include "Util/RecordLists.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/ScrollView.h"

namespace {

// cocos2d serves smaller numbers first, so the detail dialog at -150 gets a touch before this
// screen does.
constexpr int kTouchPriority = -140;
// Besides meaning no filter, 0 is the index of the first filter button, so a button's index equals
// the occupation it shows.
constexpr int kEveryOccupation = 0;

// Occupation 2 gives manor_hero_btn_2.png when chosen and manor_hero_btn_2_b.png when not.
std::string filterPicture(int occupation, bool chosen) {
    return fmt::format("manor_hero_btn_{}{}.png", occupation, chosen ? "" : "_b");
}

/// Gives the list room for so many rows and one more, and shows its top.
void showRows(ScrollView* list, int rows, float rowHeight) {
    // The size is set before scrolling, because the top depends on the container's height, and
    // hideOutside comes last so that it judges the rows at their final place. Two rows of 130 make
    // a container 391 high.
    list->setContainerSize({list->getViewSize().width, (rows + 1) * rowHeight + 1});
    list->scrollToTop();
    list->hideOutside();
}

}  // namespace

ManorHeroLayer::ManorHeroLayer() : ScreenLayer(kTouchPriority) {
    addBackground();
    addTopBanner();
    addTitle("manor_hero_lbl_hero.png");
    Node* board =
        ui::sprite(background(), "image/ui/manor_hero_bg.jpg", background()->getContentCenter() - Vec2(0, 68));
    addFilters(board);
    m_portraits = addList(board, {board->getWidth() / 2 - 520, 5, 700, 440});
    addBonuses(board);
    addBorder(kBorderHeight, {.lineScaleY = 0.82f, .cornerY = -10});
    addReturnButton({this, &ManorHeroLayer::returnTouched});
    // Needs the filter buttons and the portrait list, so it runs after both have been built. It
    // also marks the first chosen filter, as the buttons all start with the unchosen picture.
    updateInfo();
}

void ManorHeroLayer::addFilters(Node* board) {
    // Made before the portrait grid, which is drawn over them; they still take the touches there before its cards.
    Menu* filters = ui::menu(board, controlPriority());
    // Indexed by occupation in the loop below, so the order must follow the values in Occupation,
    // with the handler for no filter in front.
    constexpr std::array kFilters{&ManorHeroLayer::onClickAll, &ManorHeroLayer::onClickSoldier,
                                  &ManorHeroLayer::onClickMaster, &ManorHeroLayer::onClickHunter,
                                  &ManorHeroLayer::onClickSacrifice};
    for (int occupation = kEveryOccupation; occupation <= Occupation::priest; ++occupation) {
        // A staircase: each button 120 right of and 24 below the one before.
        const Vec2 place(70 + 120 * occupation, 312 - 24 * occupation);
        m_filters.push_back(ui::button(filters, filterPicture(occupation, false), place, {this, kFilters[occupation]})
                                .anchor(Anchor::bottom));
    }
}

void ManorHeroLayer::onClickAll() {
    showOccupation(kEveryOccupation);
}

void ManorHeroLayer::onClickSoldier() {
    showOccupation(Occupation::warrior);
}

void ManorHeroLayer::onClickMaster() {
    showOccupation(Occupation::mage);
}

void ManorHeroLayer::onClickHunter() {
    showOccupation(Occupation::hunter);
}

void ManorHeroLayer::onClickSacrifice() {
    showOccupation(Occupation::priest);
}

ScrollView* ManorHeroLayer::addList(Node* board, Rect frame) {
    ScrollView* list = ui::scrollView(board, frame, controlPriority());
    // Content is hidden again on each scroll, so what has moved out of the view stops showing and
    // what has moved in appears.
    list->setOnScroll([list] { list->hideOutside(); });
    return list;
}

void ManorHeroLayer::addBonuses(Node* board) {
    constexpr float kRowHeight = 215;
    ScrollView* list = addList(board, {board->getWidth() - 272, 5, 262, 490});
    const std::vector<ManorHero*> bonuses = masterData()->getManoHeroArray();
    const int count = static_cast<int>(bonuses.size());
    for (int index = 0; index < count; ++index) {
        // The row passes itself to the callback, so the payment dialog knows which row to refresh
        // after a success.
        auto* item = make<ManorHeroItem>(*bonuses[index], controlPriority(), [this](ManorHeroItem* ready) {
            activateManorHeroTips(ready->getBonus().getId(), ready);
        });
        item->setManorHeroLayer(this);
        // Positions count up from the bottom, so the first bonus gets the greatest height. With
        // three bonuses they stand at 645, 430 and 215.
        ui::place(list, item, {0, (count - index) * kRowHeight}).anchor(Anchor::bottomLeft);
    }
    showRows(list, count, kRowHeight);
}

void ManorHeroLayer::returnTouched() {
    // Without a major scene set, the return button does nothing.
    if (m_majorScene) m_majorScene->deactivateManorHeroLayer();
}

void ManorHeroLayer::showOccupation(int occupation) {
    m_occupation = occupation;
    updateInfo();
}

// Can be called at any time after construction: it keeps the chosen occupation and draws the grid
// afresh, which also picks up newly collected heroes.
void ManorHeroLayer::updateInfo() {
    constexpr int kColumns = 5;
    constexpr Size kCell{130, 130};
    const int occupation = m_occupation;
    for (int index = 0; index < std::ssize(m_filters); ++index)
        m_filters[index]->changeImage(filterPicture(index, index == occupation));

    const auto heroes = filtered(masterData()->getHeroArray(), [occupation](const HeroInfo* hero) {
        return occupation == kEveryOccupation || hero->getOccupationId() == occupation;
    });
    // The division drops a part row, and the extra row in showRows makes room for it. Twelve
    // heroes give 2 here: the top row starts at a height of 260, the next at 130, and the last two
    // heroes stand at 0.
    const int rows = static_cast<int>(heroes.size()) / kColumns;
    // The old cards are children of the scroll view's container, not of the view itself, so the
    // container is what has to be emptied.
    m_portraits->getContainer()->removeAllChildren();
    for (int index = 0; const HeroInfo* hero : heroes) {
        const Vec2 corner = ui::gridPosition(index++, kColumns, {70, rows * kCell.height}, kCell);
        LittleHeroViewItem* card =
            ui::place(m_portraits, LittleHeroViewItem::create(), corner).anchor(Anchor::bottomLeft);
        // The second argument is true for a hero that is not yet collected.
        card->updateInfo(hero->getId(), !manor::isCollected(hero->getId()));
        onTap(card, [this, card] { onClickItem(card); });
    }
    showRows(m_portraits, rows, kCell.height);
}

void ManorHeroLayer::onClickItem(const LittleHeroViewItem* card) {
    activateManorHeroDetailLayer(card->getMonsterId());
}

// The hero is looked up first, so an unknown id neither creates the dialog nor opens it.
void ManorHeroLayer::activateManorHeroDetailLayer(int heroId) {
    const MonsterInfo* hero = masterData()->getMonsterInfo(heroId);
    if (!hero) return;
    ui::lazyChild(this, m_detail);
    m_detail->setManorHeroLayer(this);
    m_detail->updateInfo(*hero);
    m_detail->activate();
}

void ManorHeroLayer::activateManorHeroTips(int manorHeroId, ManorHeroItem* item) {
    ui::lazyChild(this, m_question);
    // One dialog serves the whole bonus list, so the bonus and its row are both set at each
    // opening; otherwise the question would still refer to the row before.
    m_question->updateInfo(manorHeroId);
    m_question->setManorHeroItem(item);
    m_question->activate();
}
