/*
 * Presents the weekday dungeon event as a full-screen panel with a poster, a scrolling row of
 * possible rewards and a battle button for each of four grades. The event record may be null; the
 * panel is then still drawn, but without weekdays, rewards and energy costs. A battle tap stores
 * the chosen dungeon in m_dungeonId, checks energy and level, fetches the resources and only then
 * changes to the battle scene, so the later steps read the dungeon from that member.
 */
#include "Scene/Event/Dungeon/MainActivityDungeon2Layer.h"

#include "Manager/AudioManager.h"
#include "Manager/Resources/BattleNeeds.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/StringUtil.h"
#include "Widget/Dialog/RulesDialog.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/ScreenLayer.h"
#include "Widget/Tips/IconTips.h"
#include "Widget/TopBanner.h"

namespace {

constexpr int kGrades = 4;
constexpr Size kRewardViewSize{500, 100};
constexpr float kRewardStep = 100;
/// What the dungeon's boss casts.
constexpr int kBossSkills[] = {9511, 9211};

// Null when there is no event or it has no entry for the grade, so callers test one pointer for
// both cases. The contains test comes first because at throws for a missing key. The map keeps
// ownership of the cell.
const ActivityDungeonSetCell* gradeOf(const ActivityDungeon2Params* event, int grade) {
    return event && event->getDungeonSetMap().contains(grade) ? event->getDungeonSetMap().at(grade).get() : nullptr;
}

}  // namespace

// The rules dialog behind the help button. It lays out its texts once in the constructor and has
// nothing to update.
class MainActivityDungeon2Rule : public DialogLayer {
public:
    static MainActivityDungeon2Rule* create() { return make<MainActivityDungeon2Rule>(); }
    MainActivityDungeon2Rule() : DialogLayer(2) {
        // A copy, so the shifted title applies to this dialog and not to others that use kNarrow.
        DialogFrame frame = frames::kNarrow;
        frame.titleOffset.x = 130;
        addFrame(frame, "activity_dungeon_2_rule_title.png");
        ui::sprite(panel(), "activity_dungeon_2_rule_2.png", {30, 432}).anchor(Anchor::topLeft);
        float top = 390;
        for (const char* rule : {"STRING_ACTICITY_DUNGEON_2_TIPS_2", "STRING_ACTICITY_DUNGEON_2_TIPS_3",
                                 "STRING_ACTICITY_DUNGEON_2_TIPS_4"}) {
            // Each paragraph is placed at the current top, and its height then moves top down for
            // the next. If the first is 40 high, the second starts at 350.
            top -= ui::paragraph(panel(), tr(rule), 18, 366, {30, top})->getHeight();
        }
    }
};

MainActivityDungeon2Layer::MainActivityDungeon2Layer() : EventPanel({"activity_dungeon_2-0"}, 1, TipSide::above) {
    const ActivityDungeon2Params* event = playerData()->getActivityDungeon2();
    // Comes before the other steps because it calls addPanel, and they draw on panel().
    addScreenFrame();
    addPoster(event);
    addRewards(event);
    Node* board = ui::sprite(panel(), "activity_dungeon_2_bg_2.png", {870, 285});
    for (int grade = 1; grade <= kGrades; ++grade) addGrade(board, grade);
}

void MainActivityDungeon2Layer::addScreenFrame() {
    Node* background = addPanel("image/ui/common_bg_1.jpg");
    ScreenLayer::addBorderTo(background);
    // The banner follows the corner of the background picture, while the return button below
    // follows the corner of the visible screen.
    const Rect box = background->getBoundingBox();
    ui::place(this, TopBanner::create(TopBanner::plain), {box.minX(), box.maxY()})
        .scale(ui::scaleFactor())
        ->setTouchPriority(getTouchPriority());
    ui::button(ui::menu(this, controlPriority()), "btn_return.png", ui::visiblePoint(Anchor::topLeft) + Vec2(76, -37),
               {this, &MainActivityDungeon2Layer::closeTouched});
}

void MainActivityDungeon2Layer::closeTouched() {
    // Puts away an open tip before the base class closes the panel.
    tips()->hide();
    EventPanel::closeTouched();
}

void MainActivityDungeon2Layer::addPoster(const ActivityDungeon2Params* event) {
    Node* poster = ui::sprite(panel(), "image/ui/activity_dungeon_2_bg_1.jpg", {398, 372});
    ui::button(menu(), "activity_dungeon_2_help.png", poster->getPosition() + Vec2(250, 75),
               {this, &MainActivityDungeon2Layer::helpTouched});
    ui::sprite(poster, "activity_dungeon_2_label_title.png", {92, 340});
    Node* caption = ui::sprite(poster, "activity_dungeon_2_label_tips_2.png", {280, 340});
    const std::string days = event ? events::weekdayNames(event->getEffectWeek()) : "";
    ui::label(poster, days, 20, ui::rightOf(caption)).anchor(Anchor::left);
}

void MainActivityDungeon2Layer::addRewards(const ActivityDungeon2Params* event) {
    ui::sprite(panel(), "activity_dungeon_2_label_tips_1.png", {203, 146});
    ui::sprite(panel(), "arrow_left.png", {135, 85});
    ui::sprite(panel(), "arrow_right.png", {665, 85});
    ScrollView* view =
        ui::scrollView(panel(), {{150, 35}, kRewardViewSize}, controlPriority(2), ScrollDirection::horizontal);

    const std::vector<Goods> rewards = event ? events::possibleRewards(*event) : std::vector<Goods>();
    // Never narrower than the view: 3 rewards need 300 and still get 500, while 8 get 800 and can
    // be scrolled.
    view->setContainerSize({std::max(rewards.size() * kRewardStep, kRewardViewSize.width), kRewardViewSize.height});
    // The loop below pairs icons and rewards by index, so the result has to keep the order of the
    // rewards, with null in the place of a missing icon.
    const std::vector<BaseIcon*> icons = events::addRewards(
        view->getContainer(), rewards, {.place = events::inRow({50, 50}, kRewardStep), .countOfNone = false});
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // The goods are copied into the callback, because the rewards vector is local and gone by
        // the time of a tap.
        if (BaseIcon* icon = icons[index]) onTap(icon, [this, icon, goods = rewards[index]] { showTip(icon, goods); });
    }
}

/// Centred over the icon, once its height has been kept within the screen; the tip may reach past the sides.
void MainActivityDungeon2Layer::showTip(const BaseIcon* icon, const Goods& goods) {
    // Any kind other than equipment is looked up as an item.
    Node* tip =
        goods.type == GoodsKind::equipment ? tips()->showEquipment(goods.id, icon) : tips()->showItem(goods.id, icon);
    if (!tip) return;
    const Rect box = icon->getWorldBoundingBox();
    const Rect visible = ui::visibleRect();
    const float height = tip->getBoundingBox().size.height;
    // On a screen from 0 to 640, a tip 200 high keeps y between 100 and 540, so an icon centred at
    // 85 gives 100. The tip must not be taller than the visible area, since std::clamp needs its
    // lower bound not to exceed the upper one.
    const float y = std::clamp(box.center().y, visible.minY() + height / 2, visible.maxY() - height / 2);
    // Half the tip and half the icon are added to raise the tip above the icon: with y at 100, a
    // tip of 200 and an icon of 100, the result is 250. The sum is in world coordinates and is
    // converted to those of the tips node.
    tip->setPosition(tips()->toNodeSpace({box.center().x, y + height / 2 + box.size.height / 2}));
}

void MainActivityDungeon2Layer::addGrade(Node* board, int grade) {
    // Rows run downwards from grade 1, at 458, 329, 200 and 71.
    const float y = 458 - 129.0f * (grade - 1);
    ui::sprite(board, StringUtil::format("activity_dungeon_2_label_flag_%d.png", grade), {84, y});
    ui::sprite(board, StringUtil::format("activity_dungeon_2_label_grade_%d.png", grade), {84, y - 40});
    // The button hangs in the menu and not on the board, so the board's origin is added to bring
    // it in line with the row's sprites. Its tag carries the grade to battleTouched.
    ui::button(menu(), "activity_dungeon_2_btn_battle.png", board->getBoundingBox().origin + Vec2(230, y + 16),
               {this, &MainActivityDungeon2Layer::battleTouched})
        .tag(grade);
    ui::label(board, tr("STRING_ACTICITY_DUNGEON_2_TIPS_1"), 18, {215, y - 30}, GAME_DEFAULT_TIPS_COLOR_3);
    if (const ActivityDungeonSetCell* needs = gradeOf(playerData()->getActivityDungeon2(), grade)) {
        ui::bitmapLabel(board, std::to_string(needs->getEnergy()), {275, y - 30});
    }
}

MainActivityDungeon2Rule* MainActivityDungeon2Layer::getMainActivityDungeon2Rule() {
    // The dialog is made on first use and kept in m_rules for later taps.
    return ui::lazyChild(this, m_rules);
}

void MainActivityDungeon2Layer::helpTouched() {
    AudioManager::playUIOpenEffect();
    showDialog(getMainActivityDungeon2Rule());
}

void MainActivityDungeon2Layer::battleTouched(MenuItem* button) {
    AudioManager::playUIOpenEffect();
    const int grade = button->getTag();
    // Grade and weekday together decide the dungeon. It is kept in the member because
    // checkResource and battleStart take no argument.
    m_dungeonId = events::weekdayDungeonId(grade);
    const ActivityDungeon2Params* event = playerData()->getActivityDungeon2();
    if (!event) return;
    if (const ActivityDungeonSetCell* needs = gradeOf(event, grade)) {
        // Energy is checked before the level, so a player who lacks both hears about the energy
        // first.
        if (!ui::requireEnergy(needs->getEnergy())) return;
        if (playerData()->getPlayerInfo()->getPlayerLevel() < needs->getLevel()) {
            return ui::tip("STRING_ACTICITY_DUNGEON_2_TIPS_5", needs->getLevel());
        }
    }
    checkResource();
}

void MainActivityDungeon2Layer::checkResource() {
    // An id without a master row stops here, before anything is fetched.
    if (!masterData()->getDungeonInfo(m_dungeonId)) return;
    BattleNeeds needs;
    needs.addHeroes(playerData()->getPlayerHeroBattleArray());
    needs.addDungeon(m_dungeonId);
    // Added to the set rather than assigned, so skills already collected for the heroes and the
    // dungeon stay in it.
    needs.skills.insert(std::begin(kBossSkills), std::end(kBossSkills));
    // The battle starts from this callback and not from the tap. It goes through weakCall because
    // the panel may be closed while the fetch is still running.
    needs.fetch(weakCall(this, &MainActivityDungeon2Layer::battleStart));
}

void MainActivityDungeon2Layer::battleStart() {
    TransitionScene::switchTo(SceneIdentifier::dungeonBattle, SceneIdentifier::dungeons, {{"dungeonId", m_dungeonId}});
}
