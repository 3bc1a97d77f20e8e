/*
 * Shows the days of the seven-day event as a scrolling table that opens at the player's current
 * day. The rows are built from playerData by makeRow, and updateInfo reloads them when the panel
 * has opened and whenever kUpdateSevenDay is posted, as SevenDayCell does after a claim. The panel
 * listens for that notice between onEnter and onExit only, so a change made outside that time
 * shows at the next opening.
 */
#include "Scene/Event/SevenDay/MainSevenDayLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/SevenDay/SevenDayCell.h"
#include "Widget/Dialog/RulesDialog.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kTipsZ = 102;
constexpr float kHeadingLine = 30;

// Without an event the count is 0, and the table has no rows.
int dayCount() {
    const SevenDayParams* event = playerData()->getSevenDayParams();
    return event ? static_cast<int>(event->getSevenDayMap().size()) : 0;
}

}  // namespace

class SevenDayRuleLayer : public RulesDialog {
public:
    static SevenDayRuleLayer* create() { return make<SevenDayRuleLayer>(); }
    SevenDayRuleLayer() : RulesDialog(3, "seven_lbl_tips_title.png", {350, 450}, 20) {
        raiseControlsAfterPopIn();
        // The texts begin 50 below the top, however tall the heading picture is.
        Node* heading = make<Node>();
        heading->setContentSize({page()->getViewSize().width, kHeadingLine});
        // Hung by its top left corner from the node's upper edge, so a picture taller than 30
        // reaches out below the node without changing its height.
        ui::sprite(heading, "seven_lbl_tips.png", {0, kHeadingLine}).anchor(Anchor::topLeft);
        page()->append(heading);
        page()->addTexts("STRING_SEVEN_DAY_RULE_TIPS_%d", 1, 3);
    }

    void closeTouched() override { onClickClose(); }
    // The call must name the base class: a plain closeTouched() would come back here through the
    // override without end.
    void onClickClose() { RulesDialog::closeTouched(); }
};

MainSevenDayLayer::MainSevenDayLayer() : EventPanel({"sign_up-0", "seven_day-0"}, 0) {
    tips()->setZOrder(kTipsZ);
    addPanel(frames::kEvent.picture);
    addCloseButton(frames::kEvent.closeInset);
    addTitle();
    // The view is 380 high and a row 135, so a little less than three rows show at once.
    m_table = ui::table(panel(), {18, 15, SevenDayCell::kSize.width, 380}, controlPriority(),
                        {SevenDayCell::kSize, dayCount, [this](int index) { return makeRow(index); }});
    ui::sprite(panel(), "seven_icon_seprate.png", {448, 205});
    ui::button(menu(), "seven_icon_ask.png", ui::fromTopLeft(panel(), {70, 85}),
               {this, &MainSevenDayLayer::onClickHelp});
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_table, controlPriority());
}

void MainSevenDayLayer::addTitle() {
    Sprite* plate = ui::sprite(panel(), "bk_title.png", ui::belowTop(panel(), 85));
    ui::sprite(plate, "icon_decoration.png", ui::fromTopLeft(plate, {0, 0})).anchor(Anchor::topLeft);
    ui::sprite(plate, "icon_decoration.png", ui::fromTopRight(plate, {0, 0})).anchor(Anchor::topRight).flipped();
    ui::sprite(plate, "stars.png");
    ui::sprite(plate, "seven_lbl_title.png");
    ui::sprite(panel(), "seven_icon_decrate.png", ui::fromTopRight(panel(), {130, 85}));
}

Node* MainSevenDayLayer::makeRow(int index) {
    const SevenDayParams* event = playerData()->getSevenDayParams();
    // Rows count from 0 and the map's days from 1. A day that the map lacks gives a null model,
    // and the row stays blank; at() without this check would throw.
    const bool isListed = event && event->getSevenDayMap().contains(index + 1);
    constexpr int kRowTag = 100;
    auto* row = make<SevenDayCell>(*this);
    row->setTouchPriority(controlPriority());
    row->setMainSevenDayLayer(this);
    row->setTag(kRowTag);
    row->updateInfo(index, isListed ? event->getSevenDayMap().at(index + 1).get() : nullptr,
                    playerData()->getSevenDayRecord(index + 1));
    return row;
}

void MainSevenDayLayer::onEnter() {
    EventPanel::onEnter();
    Notifications::observe(Topic::kUpdateSevenDay, this, &MainSevenDayLayer::updateInfo);
}

void MainSevenDayLayer::onExit() {
    Notifications::removeAll(this);
    EventPanel::onExit();
}

void MainSevenDayLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    updateInfo();
}

void MainSevenDayLayer::updateInfo() {
    m_table->reloadData();
    // Past the list's end too, so that even the last day's row comes to the top.
    const float skipped = (playerData()->getPlayerInfo()->getSignUp() - 1) * SevenDayCell::kSize.height;
    // The shift is added to the offset that the reload leaves, so the reload has to come first. On
    // day 3 it is (3 - 1) * 135 = 270, the height of the two rows before it; on day 1 it is 0.
    m_table->setContentOffset(m_table->getContentOffset() + Vec2(0, skipped));
}

void MainSevenDayLayer::onClickClose() {
    AudioManager::playUIOpenEffect();
    // The tooltip belongs to the panel's tips, so it is put away together with the panel.
    tips()->hide();
    deactivate();
}

void MainSevenDayLayer::onClickHelp() {
    AudioManager::playUIOpenEffect();
    showDialog(ui::lazyChild(this, m_rules));
}
