/*
 * Shows how a mission ended. A victory plays as a chain: the reply goes into the store, the panel
 * slides in, the building's bar drains from full to its real percentage, and only then does
 * `reveal` bring in the stars, the rewards and the return button. A defeat sets up its hints and
 * buttons straight away. The constructor disables the menu, and the entrance of the return button
 * enables it again on both paths.
 */
#include "Scene/Battle/Mission/MissionResultLayer.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Mission/DefenceBattleLayer.h"
#include "Scene/Battle/Result/Spoils.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr Color4 kShade{0, 0, 0, 189};
constexpr int kTipsZ = 100;
/// Behind the screen's own swallowing, so the equipment tooltip never takes a touch.
constexpr int kEquipmentTipPriority = -200;
/// The panel and the rows slide this far into their places.
constexpr Vec2 kSlide{1000, 0};
constexpr float kSlideSeconds = 0.5f;
constexpr float kDrainPercentPerSecond = 40;
/// The building's bar is watched for at least this long.
constexpr float kLeastDrainSeconds = 0.5f;

struct Star {
    Vec2 position;
    const char* empty;
    const char* lit;
    bool emptyMirrored = false;
    bool litMirrored = false;
};

// The outer stars share their pictures: the left one mirrors the empty picture, the right one the
// lit picture.
constexpr Star kStars[] = {
    {.position = {-137, 30}, .empty = "battle_star_1_1.png", .lit = "battle_star_1_2.png", .emptyMirrored = true},
    {.position = {0, 56}, .empty = "battle_star_2_1.png", .lit = "battle_star_2_2.png"},
    {.position = {137, 30}, .empty = "battle_star_1_1.png", .lit = "battle_star_1_2.png", .litMirrored = true},
};

}  // namespace

void MissionResultLayer::MissionResultOnWin(DefenceBattleLayer* battle, const Reply& reply) {
    auto* result = make<MissionResultLayer>(battle);
    // This has to come before `missionSucceed`, which reads the mission's id from `m_battle`. The
    // building's health is read once, here, and the bar and the stars both use that value.
    result->updateInfoWin(battle);
    result->show();
    result->missionSucceed(reply);
}

void MissionResultLayer::MissionResultOnLose(DefenceBattleLayer* battle) {
    auto* result = make<MissionResultLayer>(battle);
    result->updateInfoLose(battle);
    result->show();
    result->missionFailed();
}

void MissionResultLayer::MissionResultOff() {
    // No pointer to the screen is kept; its tag finds it in the running scene, so it has to be
    // closed before the scene changes.
    if (Scene* scene = Director::shared().getRunningScene()) scene->removeChildByTag(kOrder);
}

MissionResultLayer::MissionResultLayer(DefenceBattleLayer* battle) : BattleResultLayer(battle->getScreen(), kShade) {
    menu()->setEnabled(false);
}

void MissionResultLayer::updateInfoWin(DefenceBattleLayer* battle) {
    m_battle = battle;
    m_healthPercent = battle->calcHpPercent();
}

void MissionResultLayer::updateInfoLose(DefenceBattleLayer* battle) {
    m_battle = battle;
}

// ---- Victory

void MissionResultLayer::missionSucceed(const Reply& reply) {
    // For an unknown mission the defaults stand: it shows stars and counts up to 0 experience and
    // 0 coins.
    if (const MissionInfo* mission = masterData()->getMissionInfo(m_battle->getMissionId())) {
        m_rated = mission->getType() != MissionInfo::unrated;
        m_exp = mission->getRewardExp();
        m_coin = mission->getRewardCoin();
    }
    addBanner();
    addPanel();
    // The rows are built between the two stores. Whatever they look up in the store, they find the
    // mission and the player already updated, but the items, equipment and tasks as they were
    // before the reply. Changing the order changes what they find.
    reply.store(keys::playerMission, keys::playerInfo);
    addRows(reply);
    reply.store(keys::playerItemArray, keys::playerEquipmentArray, keys::playerBagItemArray, keys::playerDailyTask,
                keys::playerMainTask);
}

void MissionResultLayer::addBanner() {
    // At scale 0 the banner is invisible until `reveal` passes it to `celebrate`.
    m_banner = ui::node(this).scale(0);
    if (m_rated) {
        for (const Star& star : kStars) ui::sprite(m_banner, star.empty, star.position)->setFlipX(star.emptyMirrored);
    }
    ui::sprite(m_banner, "battle_result_win.png", {0, m_rated ? -40 : 0});
}

void MissionResultLayer::addPanel() {
    // The panel starts 1000 to the left of its place, and the move below brings it back by the
    // same amount.
    Sprite* panel = ui::sprite(this, "battle_result_bg.png", wideAt(-90, 44) - kSlide);
    m_buildingBar = ui::bar(panel, "battle_result_build_hp_bar.png", {73, 39}, 100).anchor(Anchor::left);
    ui::sprite(panel, "battle_result_build_icon.png", {51, 51});
    m_buildingLabel =
        ui::bitmapLabel(panel, "100%", m_buildingBar->getBoundingBox().center()).anchor(Anchor::right).scale(0.9f);
    m_expLabel = ui::bitmapLabel(panel, "", {494, 38}).anchor(Anchor::left).hidden();
    m_coinLabel = ui::bitmapLabel(panel, "", {620, 38}).anchor(Anchor::left).hidden();
    // The draining starts only after the slide, so the player sees the bar from its full length
    // on.
    panel->runAction(sequence(moveBy(kSlideSeconds, kSlide),
                              call([this] { schedule(&MissionResultLayer::updateBuildingBar, 1.0f / 60); })));
}

void MissionResultLayer::addRows(const Reply& reply) {
    // The heroes start on the right and the loot on the left, each by `kSlide`. The moves in
    // `reveal` undo exactly these offsets, so they have to change together.
    m_heroRow = ui::node(this, at(-365, -54) + kSlide);
    m_heroCards = spoils::addHeroCards(m_heroRow, {}, reply, m_exp);
    m_lootRow = ui::node(this, at(-365, -210) - kSlide);
    m_tips = IconTips::addTo(this, m_lootRow, kTipsZ, TipSide::right);
    m_tips->setHold(TipHold::free);
    m_tips->setEquipmentPriority(kEquipmentTipPriority);
    m_loot = spoils::addLoot(m_lootRow, {}, reply, m_tips, spoils::TipOpens::onRelease);
}

void MissionResultLayer::onTouchEnded(Touch& touch) {
    BattleResultLayer::onTouchEnded(touch);
    // A defeat has no loot and so no tips, which leaves `m_tips` null.
    if (m_tips) m_tips->showOver(touch.getLocation());
}

void MissionResultLayer::updateBuildingBar(float dt) {
    m_drainSeconds += dt;
    // The bar falls by 40 points a second and stops at the real value. At 75 percent it arrives
    // after 0.625 s and `reveal` follows without a wait. At 100 percent it arrives in the first
    // frame, and the rest of the half second is waited out below.
    const float shown = std::max(100 - kDrainPercentPerSecond * m_drainSeconds, m_healthPercent);
    m_buildingBar->setPercentage(shown);
    // The comparison is exact on purpose: at the end `std::max` returns `m_healthPercent` itself,
    // so the two are equal.
    if (shown > m_healthPercent) return m_buildingLabel->setText(fmt::format("{:.0f}%", shown));

    // The final figure is cut off, not rounded, so 66.7 ends as 66% and never claims more than is
    // left.
    m_buildingLabel->setText(fmt::format("{}%", static_cast<int>(shown)));
    // Without this the next frame would schedule `reveal` again.
    unschedule(&MissionResultLayer::updateBuildingBar);
    scheduleOnce(&MissionResultLayer::reveal, std::max(kLeastDrainSeconds - m_drainSeconds, 0.0f));
}

void MissionResultLayer::reveal() {
    // The lit stars are added to the banner from the callback, not together with the banner.
    celebrate(m_banner, [this] { lightStars(); });

    MenuItem* button =
        ui::button(menu(), "battle_btn_return.png", returnPlace(), withOpenSound([this] { returnTouched(); }));
    // Unlike the buttons of a defeat, it comes in at its full size.
    popIn(button, Entrance::atFullSize, 0.65f, 1, [this] {
        GuideManager::sharedInstance()->checkGuide2_2();
        // Taps count only from here on, once the button has come in and the guide has been
        // checked.
        menu()->setEnabled(true);
    });

    m_heroRow->runAction(moveBy(kSlideSeconds, -kSlide));
    spoils::showHeroCards(m_heroCards);
    spoils::countUp(m_expLabel, m_exp);
    spoils::countUp(m_coinLabel, m_coin);
    m_lootRow->runAction(moveBy(kSlideSeconds, kSlide));
    for (Node* icon : m_loot) icon->setVisible(true);
}

void MissionResultLayer::lightStars() {
    if (!m_rated) return;
    // `kStars` has three entries, so the count must not exceed 3. Each star starts 0.2 s after the
    // one before: the third waits 0.4 s and has shrunk from triple to normal size at 0.7 s.
    for (int i = 0; i < litStarsFor(m_healthPercent); ++i) {
        Sprite* star = ui::sprite(m_banner, kStars[i].lit, kStars[i].position).scale(3).hidden();
        star->setFlipX(kStars[i].litMirrored);
        // Until its turn the star stays hidden, or it would stand there at triple size during the
        // delay.
        star->runAction(sequence(delay(0.2f * i), showSelf(), scaleTo(0.3f, 1)));
    }
}

// ---- Defeat

void MissionResultLayer::missionFailed() {
    addDefeatBanner("battle_result_tips_0.png", ui::visiblePoint(Anchor::top));
    addDefeatHints(Entrance::fromNothing);
    addHintButtons(Entrance::fromNothing);
    addLateButton("battle_btn_again.png", againPlace(), Entrance::fromNothing, [this] { againTouched(); });
    const auto onShown = [this] {
        GuideManager::sharedInstance()->checkGuide7();
        menu()->setEnabled(true);
    };
    // Only the return button carries `onShown`, so its entrance is what makes the menu answer
    // after a defeat.
    addLateButton(
        "battle_btn_return.png", returnPlace(), Entrance::fromNothing, [this] { returnTouched(); }, onShown);
}

void MissionResultLayer::returnTouched() {
    m_battle->backCallback();
}

void MissionResultLayer::againTouched() {
    PlayerInfo::adjustDate();
    // If `requireEnergy` refuses, the result screen stays open and the player can still return.
    if (ui::requireEnergy(gameConstant(KEY_MISSION_PER_ENERGY_COST))) m_battle->playAgainCallback();
}

void MissionResultLayer::showAction(Node* node) {
    node->setVisible(true);
}

void MissionResultLayer::scaleAction(Node* node) {
    constexpr float kSeconds = 0.15f;
    node->runAction(scaleTo(kSeconds, 1));
}
