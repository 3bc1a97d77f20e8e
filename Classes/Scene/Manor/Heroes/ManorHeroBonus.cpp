/*
 * Shows a bonus that the player can unlock by collecting heroes, and the dialog that asks for its
 * price in coins. The row enables its button when enough heroes are collected and hands a click to
 * a callback given by its owner. The dialog is told the bonus and the row before it opens, sends
 * the request on confirm, stores the reply and then has the row redraw itself.
 */
#include "Scene/Manor/Heroes/ManorHeroBonus.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Manor/ManorRules.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

ManorHeroItem::ManorHeroItem(const ManorHero& bonus, int touchPriority, std::function<void(ManorHeroItem*)> onActivate)
    : Sprite("image/ui/manor_hero_scroll.png"), m_bonus(&bonus), m_onActivate(std::move(onActivate)) {
    const auto addLine = [this](const std::string& text, float rise) {
        return ui::label(this, text, 20, getContentCenter() + Vec2(0, rise), GAME_DEFAULT_CONTENT_COLOR_1);
    };
    m_requirement = addLine("", 70);
    m_gain = addLine("", 40);
    m_progress = addLine("", 0);

    // At the screen's own menu priority: at -151 the buttons would take touches through the hero detail dialog
    // (level 2, -150) that covers them.
    m_button = ui::grayButton(ui::gameMenu(this, touchPriority), "manor_hero_btn_active.png", ui::midline(this, 50),
                              {this, &ManorHeroItem::onClickActive});
    // Comes last because it writes to the three labels and switches the button, which must exist
    // by then.
    updateInfo(&bonus);
}

// Null leaves the row unchanged. The attribute to show depends on the player's gender as well as
// on the bonus, and its number completes the text key: attribute 3 would use
// STRING_MANOR_HERO_TIPS_5_3.
void ManorHeroItem::updateInfo(const ManorHero* bonus) {
    if (!bonus) return;
    m_bonus = bonus;
    const int attribute = manor::shownAttribute(bonus->getAttId(), playerData()->getPlayerInfo()->getGender());
    m_requirement->setText(tr("STRING_MANOR_HERO_TIPS_3", bonus->getHeroNum()));
    m_gain->setText(tr(fmt::format("STRING_MANOR_HERO_TIPS_5_{}", attribute), bonus->getAttValue()));
    updateInfo();
}

void ManorHeroItem::updateInfo() {
    const int collected = manor::collectedHeroCount();
    const bool activated = playerData()->getPlayerManorHeroById(m_bonus->getId()) != nullptr;
    m_progress->setText(tr("STRING_MANOR_HERO_TIPS_4", collected, m_bonus->getHeroNum()));
    if (activated) m_button->changeImage("manor_hero_btn_actived.png");
    // For a bonus that needs 10 heroes the button is off at 7 and on at 10, and it goes off again
    // once the bonus is activated.
    m_button->setEnabled(!activated && collected >= m_bonus->getHeroNum());
}

void ManorHeroItem::onClickActive() {
    AudioManager::playUIOpenEffect();
    m_onActivate(this);
}

ManorHeroTips::ManorHeroTips() : DialogLayer(3) {
    addAlertPanel({460, 200});
    ui::label(panel(), tr("STRING_MANOR_HERO_TIPS_6"), 20, {180, 150}, GAME_DEFAULT_CONTENT_COLOR_1);
    ui::sprite(panel(), "icon_coin.png", {100, 110});
    m_price = ui::label(panel(), "", 20, {130, 110}).anchor(Anchor::left);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 45, -80), {this, &ManorHeroTips::onClickSure});
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 45, 80), {this, &ManorHeroTips::onClickCancel});
}

// The id is kept even when it has no master row. The price then stays as it was, and onClickSure
// does nothing for such an id.
void ManorHeroTips::updateInfo(int manorHeroId) {
    m_bonusId = manorHeroId;
    if (const ManorHero* bonus = masterData()->getManorHero(manorHeroId))
        m_price->setText(fmt::format("x{}", bonus->getCoinNum()));
}

void ManorHeroTips::onClickSure() {
    const ManorHero* bonus = masterData()->getManorHero(m_bonusId);
    // When requireCoins says no, nothing is sent and the dialog stays open.
    if (!bonus || !ui::requireCoins(bonus->getCoinNum())) return;
    WebApi::activateManorHero(bonus->getId(), {this, &ManorHeroTips::activeSuccess, &ManorHeroTips::apiFailed});
}

void ManorHeroTips::activeSuccess(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    // A reply that cannot be read leaves the dialog open; a refusal closes it like a success.
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return;
    if (envelope["code"].asInt() == ResultManager::kSuccessCode) {
        Reply(envelope["data"]).store(keys::playerInfo.withNotices(), keys::playerManorHero);
        // Must follow the store, because the row looks up its bonus among the player's stored ones
        // to decide whether it is activated. No row need be set.
        if (m_item) m_item->updateInfo();
    } else {
        results->handle(envelope["code"].asInt(), envelope["msg"].asString(), true);
    }
    deactivate();
}

void ManorHeroTips::apiFailed() {
    Reply::failed();
    deactivate();
}
