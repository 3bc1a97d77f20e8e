/*
 * Builds the expedition's dialogs and its chest tip. The constructors lay out the fixed parts, and
 * updateInfo or show fills in what changes, so one object can be shown again with other data. The
 * opponent's dialog keeps its opponent from updateInfo until it closes, and its fight button hands
 * that opponent and the expedition's id to the scene for the choice of heroes.
 */
#include "Scene/Expedition/ExpeditionDialogs.h"

#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Scene/Expedition/ExpeditionHeroCard.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Scene/Expedition/ExpeditionScene.h"
#include "Widget/Button/MenuItemScaleImage.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Kit/Build.h"

// ---- The opponent

ExpeditionOpponentTips::ExpeditionOpponentTips() : DialogLayer(2) {
    DialogFrame frame = frames::kSmall;
    frame.closeInset = {24, 22};
    addFrame(frame, Size(780, 350));
    raiseMenuAfterPopIn();
    addPortrait();
    m_name = ui::label(panel(), "", 22, {230, 280}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    m_stage = ui::label(panel(), "", 22, {230, 240}).anchor(Anchor::left);
    // The hero cards have a node of their own, so that updateInfo can remove them all without
    // touching the rest of the panel.
    m_heroes = ui::node(panel(), {90, 110});
    m_fightButton = ui::button(menu(), "expedition_btn_fight.png", ui::fromTopRight(panel(), {120, 100}),
                               {this, &ExpeditionOpponentTips::onClickFight});
}

void ExpeditionOpponentTips::addPortrait() {
    Node* frame = ui::sprite(panel(), "hero_border_2.png", {100, 260}).scale(1.2f);
    m_portrait = ui::place(frame, Sprite::create(), frame->getContentCenter()).hidden();
    Node* plate = ui::sprite(frame, "expedition_icon_level_bg.png", {14, 14});
    // The plate hangs on the frame and takes on its scale: the level is drawn at 0.8 * 1.2 = 0.96
    // of the font's size.
    m_level = ui::bitmapLabel(plate, "", plate->getContentCenter()).scale(0.8f).color(GAME_YELLOW);
}

// The opponent must not be null, as it is read without a check. The stage is only read during the
// call.
void ExpeditionOpponentTips::updateInfo(ExpeditionOpponent* opponent, const PlayerExpedition& stage) {
    m_opponent = opponent;
    m_expeditionId = stage.getExpeditionId();
    // Hidden before the request, so that the last opponent's portrait does not stay up while the
    // new one loads. Hiding it afterwards could undo an answer that had already come.
    m_portrait->setVisible(false);
    m_fightButton->setVisible(!stage.isDone());
    m_fightButton->setEnabled(!stage.isDone());
    m_portraitRequest.ask(pictures::portrait(opponent->getFigure()), this,
                          [this](Texture* texture) { showPic(texture); });
    m_level->setText(std::to_string(opponent->getLevel()));
    m_name->setText(opponent->getName());
    const int nodeCount = static_cast<int>(playerData()->getPlayerExpeditionArray().size());
    m_stage->setText(expeditionRules::stageText(m_expeditionId, nodeCount));

    m_heroes->removeAllChildren();
    // The cards stand 120 apart, at 0, 120, 240 and so on from the node. Health is looked up by
    // the hero's id, not by position. Giving a place for the fallen mark also keeps the card of a
    // dead hero from being dimmed as a whole.
    for (int index = 0; const Ref<PlayerHero>& hero : opponent->getHeroArray()) {
        auto* card = make<ExpeditionHeroCard>(hero.get(), stage.getBloodOfHero(hero->getId()),
                                              ExpeditionHeroCard::Marks{.caption = {15, -16}, .fallen = Vec2(50, 70)});
        m_heroes->add(card, {120 * index++, 0});
    }
}

void ExpeditionOpponentTips::showPic(Texture* texture) {
    // Without a texture the portrait stays hidden and the frame empty.
    if (!texture) return;
    m_portrait->setTexture(texture);
    m_portrait->setVisible(true);
}

void ExpeditionOpponentTips::onClickClose() {
    deactivate();
    m_opponent = nullptr;
}

void ExpeditionOpponentTips::onClickFight() {
    // Once the dialog has closed, m_opponent is null and a tap does nothing.
    if (m_scene && m_opponent) m_scene->activateExpeditionHeroLayer(m_opponent, m_expeditionId);
}

// ---- Chests

ExpeditionRewardLayer::ExpeditionRewardLayer() : DialogLayer(10) {
    addPanel(frames::kSmall.picture, frames::kSmall.rise);
    frames::kSmall.decorate(panel(), {});
    raiseMenuAfterPopIn();
    ui::sprite(panel(), "expedition_lbl_reward.png", ui::belowTop(panel(), 10)).z(20);
    m_spoils = ui::node(panel());
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 50), [this] { closeTouched(); });
}

void ExpeditionRewardLayer::updateInfo(const ExpeditionReward* reward) {
    // Returns before anything is removed, so the contents of the last chest stay.
    if (!reward) return;
    const auto addCount = [this](int count, Vec2 left) {
        return ui::label(m_spoils, fmt::format("x{}", count), 22, left).anchor(Anchor::left);
    };
    m_spoils->removeAllChildren();
    ui::sprite(m_spoils, "icon_coin.png", {70, 200});
    addCount(reward->getCoinCount(), {90, 200});
    // Decides two things: whether the medals are shown at all, and how rewardPosition arranges the
    // items.
    const bool withMedals = reward->getMedalCount() != 0;
    if (withMedals) {
        ui::sprite(m_spoils, "expediton_are_medal.png", {220, 200});
        addCount(reward->getMedalCount(), {250, 200});
    }
    for (int index = 0; const Goods& goods : reward->getItems()) {
        const Vec2 place = expeditionRules::rewardPosition(index++, withMedals);
        // An item that the table does not know gets no picture, but it still uses up its place and
        // shows its count.
        if (const ItemInfo* item = masterData()->getItemInfo(goods.id))
            ui::remotePicture(m_spoils, pictures::item(item->getIconNum()), place).scale(0.8f);
        addCount(goods.count, place + Vec2(30, 0)).color({233, 221, 169});
    }
}

RewardTips::RewardTips() : NineSlice(ui::kAlertPicture, ui::kAlertInsets) {
    setContentSize({200, 150});
    ui::sprite(this, "icon_coin.png", {50, 90});
    m_coins = ui::label(this, "", 22, {80, 90}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    ui::sprite(this, "expedition_icon_que.png", {50, 40});
    // This row is fixed; show changes the number of coins alone.
    ui::label(this, tr("STRING_EXPEDITION_TIP_0"), 22, {80, 40}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
}

void RewardTips::show(int coins) {
    m_coins->setText(std::to_string(coins));
    setVisible(true);
}

// ---- The rules

ExpeditionRuleLayer::ExpeditionRuleLayer() : RulesDialog(10, "expedition_lbl_rule_title.png", {350, 280}, 190) {
    raiseControlsAfterPopIn();
    // The first text starts 50 below the page's top, and the page ends 10 below the last one.
    page()->addHeading("expedition_lbl_rule.png", 30);
    // The number replaces the %d, from 1 to 6, so another rule needs both its string and a higher
    // last number here.
    page()->addTexts("STRING_EXPEDITION_RULE_TIPS_%d", 1, 6);
    page()->addGap(6);
}
