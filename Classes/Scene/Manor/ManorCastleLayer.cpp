/*
 * Builds the castle dialog and runs its two actions, upgrading the castle and collecting the tax.
 * The constructor lays out fixed captions beside empty value labels, which updateCastleInfo and
 * updateTaxInfo fill from the player's stored records once the dialog has opened. A button sends a
 * request, and its success handler stores the reply before anything reads the records again, so
 * the labels follow the store and not the raw reply. A collection redraws the tax block and plays
 * an effect while the menu is disabled; an upgrade closes the dialog and runs the tutorial checks.
 */
#include "Scene/Manor/ManorCastleLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Manor/ManorFrame.h"
#include "Scene/Manor/ManorRules.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

// Loaded in the constructor, removed and loaded again before each showing in showRate, and removed
// for good in the destructor.
constexpr const char* kEffectFile = "effect/ui_effect/suishouforvfx.ExportJson";
constexpr float kTextLeft = 196;

Label* addCaption(Node* block, const char* key, Vec2 left) {
    return ui::label(block, tr(key), 20, left, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left);
}

// The text may stay empty: labels kept in members are filled by the updates, while the two benefit
// lines get their words at once and are not touched again.
Label* addValue(Node* block, Vec2 left, const std::string& text = {}, float fontSize = 20) {
    return ui::label(block, text, fontSize, left, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
}

/// A caption and the value that follows it.
Label* addFact(Node* block, const char* captionKey, float y) {
    // The value is placed from the caption's right edge, so it moves along when a translation is
    // longer or shorter.
    return addValue(block, ui::rightOf(addCaption(block, captionKey, {kTextLeft, y}), 8));
}

/// The same with a coin between the two.
Label* addCoinFact(Node* block, const char* captionKey, Vec2 left) {
    const Node* caption = addCaption(block, captionKey, left);
    const Node* coin = ui::sprite(block, "icon_coin.png", ui::rightOf(caption, 6)).anchor(Anchor::left).scale(0.75f);
    return addValue(block, ui::rightOf(coin, 4));
}

// The master row for the player's VIP level, which carries the limit of tax collections. It can be
// null, and both callers stop in that case.
const VipInfo* playerVip() {
    return masterData()->getVipInfo(playerData()->getPlayerInfo()->getVipLevel());
}

}  // namespace

ManorCastleLayer::ManorCastleLayer() : DialogLayer(2) {
    assets::loadArmature(kEffectFile);
    addFrame(frames::kCastle);
    addUpgradeBlock();
    addTaxBlock();
    addTaxBanner();
}

ManorCastleLayer::~ManorCastleLayer() {
    assets::removeArmature(kEffectFile);
}

// The icon is a child of its plate and the plate a child of the block, so the three move together.
// Buttons do not belong to the block: they go into menu() with positions of their own, which must
// be changed along with y.
Node* ManorCastleLayer::addBlock(float y, const std::string& icon) {
    Node* block = ui::sprite(panel(), "manor_castle_info_bg.png", ui::midline(panel(), y));
    ui::sprite(ui::sprite(block, "manor_castle_icon_bg.png", {108, 108}), icon);
    return block;
}

void ManorCastleLayer::addUpgradeBlock() {
    Node* block = addBlock(351, "manor_icon_1.png");
    m_level = addFact(block, "STRING_MANOR_CASTLE_TIPS_1", 173);
    m_progress = addFact(block, "STRING_MANOR_CASTLE_TIPS_2", 140);
    m_condition = addValue(block, {kTextLeft, 104});
    // Both benefit lines start where the caption ends; the second is set 26 lower.
    const Vec2 benefits = ui::rightOf(addCaption(block, "STRING_MANOR_CASTLE_TIPS_3", {kTextLeft, 70}), 8);
    addValue(block, benefits, tr("STRING_MANOR_CASTLE_TIPS_4_1"), 16);
    addValue(block, benefits - Vec2(0, 26), tr("STRING_MANOR_CASTLE_TIPS_4_2"), 16);
    m_buildButton =
        ui::button(menu(), "manor_btn_build.png", {721, 349}, {this, &ManorCastleLayer::buildCastleTouched});
}

void ManorCastleLayer::addTaxBlock() {
    Node* block = addBlock(129, "manor_icon_2.png");
    m_tax = addCoinFact(block, "STRING_MANOR_CASTLE_TIPS_5", {kTextLeft, 170});
    // Caption, coin and value of the next tax hang on one node, so that updateTaxInfo can hide
    // them together.
    m_nextTaxLine = ui::node(block);
    m_nextTax = addCoinFact(m_nextTaxLine, "STRING_MANOR_CASTLE_TIPS_6", {444, 170});
    m_remaining = addFact(block, "STRING_MANOR_CASTLE_TIPS_7", 96);
    addCaption(block, "STRING_MANOR_CASTLE_TIPS_8", {kTextLeft, 56});
    m_tokens = ui::label(block, "", 20, {795, 32}).anchor(Anchor::right);
    ui::button(menu(), "manor_btn_tax.png", {721, 128}, {this, &ManorCastleLayer::getTaxTouched});
}

void ManorCastleLayer::addTaxBanner() {
    m_taxBanner = ui::sprite(this, "manor_tax_bg.png", ui::visibleCenter() - Vec2(0, 24)).z(5).hidden();
    // Without this the fades in showRate would change the plate alone and leave its label and the
    // number at full opacity.
    m_taxBanner->setCascadeOpacity(true);
    const Vec2 middle = m_taxBanner->getContentCenter();
    // The label ends at the middle and the number begins 10 to its right, so a longer number grows
    // away from the label.
    ui::sprite(m_taxBanner, "manor_tax_label.png", middle).anchor(Anchor::right);
    m_collected = ui::bitmapLabel(m_taxBanner, "", middle + Vec2(10, 0), "font/ui_font_2.fnt").anchor(Anchor::left);
}

void ManorCastleLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateCastleInfo();
}

// Does nothing while the store has no castle record. At the highest level the condition line
// becomes a green notice and the build button disappears; below it, showCondition fills the line
// and decides whether the button works.
void ManorCastleLayer::updateCastleInfo() {
    const PlayerManorBuild* castle = playerData()->getPlayerManorBuild();
    if (!castle) return;
    const int level = castle->getCastleLevel();
    m_level->setText(fmt::format("{} {}", level, tr("STRING_LEVEL_2")));
    m_buildButton->setVisible(level != manor::kHighestCastleLevel);
    if (level == manor::kHighestCastleLevel) {
        m_condition->setText(tr("STRING_LEVEL_MAX_CASTLE"));
        m_condition->setColor(GAME_FLAG_GREEN);
    } else {
        showCondition(level);
    }
    updateTaxInfo();
}

// At castle level 1, a player of level 12 sees 12/16 in the colour for too little, and the button
// is disabled; from level 16 on it is enabled. Without a condition the labels and the button stay
// as they are.
void ManorCastleLayer::showCondition(int castleLevel) {
    const auto condition = manor::castleCondition(castleLevel, playerData()->getPlayerInfo()->getPlayerLevel());
    if (!condition) return;
    const bool met = condition->isMet();
    const std::string status = tr(met ? "STRING_MANOR_CASTLE_TIPS_2_5" : "STRING_MANOR_CASTLE_TIPS_2_4");
    m_progress->setText(fmt::format("{} {}/{}", status, condition->have, condition->needed));
    m_condition->setText(tr(condition->textKey));
    for (Label* label : {m_progress, m_condition}) label->setColor(ui::enoughColor(met));
    m_buildButton->setEnabled(met);
}

// Runs as a part of updateCastleInfo and also alone after a collection, so it looks up the castle
// record itself.
void ManorCastleLayer::updateTaxInfo() {
    const PlayerManorBuild* castle = playerData()->getPlayerManorBuild();
    if (!castle) return;
    const int level = castle->getCastleLevel();
    m_tax->setText(std::to_string(PlayerManorBuild::getTax(level)));
    m_nextTaxLine->setVisible(level != manor::kHighestCastleLevel);
    m_nextTax->setText(std::to_string(PlayerManorBuild::getTax(level + 1)));

    const VipInfo* vip = playerVip();
    if (!vip) return;
    const int limit = vip->getTaxTokenLimit();
    const int made = castle->getTaxTimes();
    // Shows what is left, not what is used: 2 collections out of 5 give 3/5. A limit of 0 shows
    // the word for infinite instead.
    m_remaining->setText(limit == 0 ? tr("STRING_INFINITE") : fmt::format("{}/{}", limit - made, limit));
    m_remaining->setColor(ui::enoughColor(!manor::isAtTaxLimit(made, limit)));

    const int tokens = ownedCount(manor::kTaxTokenItem);
    // Tokens asked for one collection, then tokens owned. The colour follows the same comparison
    // that getTaxTouched makes before it sends a request.
    m_tokens->setText(tr("STRING_MANOR_CASTLE_TIPS_9", castle->getTaxToken(), tokens));
    m_tokens->setColor(ui::enoughColor(tokens >= castle->getTaxToken()));
}

// The limit is checked before the tokens, so a player who has used up the collections is not led
// to the shop for more tokens. The tutorial's guide5_5Touched passes through the same checks.
void ManorCastleLayer::getTaxTouched() {
    AudioManager::playUIOpenEffect();
    const PlayerManorBuild* castle = playerData()->getPlayerManorBuild();
    const VipInfo* vip = playerVip();
    if (!castle || !vip) return;
    if (manor::isTaxLimitReached(castle->getTaxTimes(), vip->getTaxTokenLimit())) return ui::tip("STRING_MANOR_TIPS_3");
    if (ownedCount(manor::kTaxTokenItem) < castle->getTaxToken())
        return CommitLayer::CommitOn(tr("STRING_MANOR_TIPS_4"), weakCall(this, &ManorCastleLayer::gotoShop2));
    WebApi::getTax({this, &ManorCastleLayer::getTaxSuccessed, &ManorCastleLayer::apiFailed});
}

void ManorCastleLayer::gotoShop2() {
    constexpr int kDailyGoodsTab = 2;
    constexpr SceneIdentifier kNoScreen{2};
    TransitionScene::switchDirectlyTo(SceneIdentifier::shop, kNoScreen, {{"originalType", kDailyGoodsTab}});
}

void ManorCastleLayer::getTaxSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The gain is the difference of the stored totals around the reply: 1000 before and 1500 after
    // show 500. Read after store(), this would always give 0.
    const int coinsBefore = playerData()->getPlayerInfo()->getCoin();
    reply->store(keys::playerInfo, keys::playerItem, keys::playerBagItemArray, keys::playerManorBuild,
                 keys::playerDailyTask);
    // Posted after store(), so that a listener reading the store finds the new tasks.
    if (reply->has("playerDailyTask")) Notifications::post(Topic::kUpdateDailyTask);
    showRate(playerData()->getPlayerInfo()->getCoin() - coinsBefore, reply->get("rate").asInt());
    updateTaxInfo();
}

// Within this class only removeEffect enables the menu again, and it runs when the effect has
// finished. Whoever changes the effect must keep that callback, or the buttons stay dead.
void ManorCastleLayer::showRate(int coins, int rate) {
    menu()->setEnabled(false);
    assets::removeArmature(kEffectFile);
    assets::loadArmature(kEffectFile);
    Armature* effect =
        ui::armature(panel(), "suishouforvfx", ui::visibleCenter() + Vec2(0, 26), manor::taxMovement(rate));
    effect->setOnFinished([this, effect] { removeEffect(effect); });

    m_collected->setText(std::to_string(coins));
    // Ends the sequence of an earlier collection, which would otherwise go on hiding the banner
    // during this one.
    m_taxBanner->stopAllActions();
    // The earlier run ended with fadeOut, so fadeIn(0) is needed to bring the opacity back at
    // once. The banner waits 0.4 seconds, stands for 0.8 and fades for 0.5, 1.7 in all.
    m_taxBanner->runAction(sequence(delay(0.4f), showSelf(), fadeIn(0), delay(0.8f), fadeOut(0.5f), hideSelf()));
}

void ManorCastleLayer::removeEffect(Armature* effect) {
    effect->removeFromParent();
    menu()->setEnabled(true);
}

// The condition is not tested here: showCondition keeps the button disabled until it is met, and
// guide6_5Touched comes here without the button.
void ManorCastleLayer::buildCastleTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::buildCastle({this, &ManorCastleLayer::buildCastleSuccessed, &ManorCastleLayer::apiFailed});
}

void ManorCastleLayer::buildCastleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The new level must be in the store before kMajorCastleLevelUp is posted and the tutorial is
    // checked, since both may lead to code that reads it.
    reply->store(keys::playerManorBuild);
    deactivate();
    Notifications::post(Topic::kMajorCastleLevelUp);
    GuideManager::sharedInstance()->checkGuide6();
    GlobalScheduleManager::sharedInstance()->immediate();
    GuideManager::sharedInstance()->checkGuide13();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void ManorCastleLayer::apiFailed() {
    Reply::failed();
}
