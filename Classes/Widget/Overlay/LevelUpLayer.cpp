#include "Widget/Overlay/LevelUpLayer.h"

#include "Manager/ActivateManager.h"
#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/SceneFlow.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Model/Player/RewardRecords.h"
#include "Web/Network/ReplyWatch.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"

namespace {

/// The next level whose reward is unclaimed.
int levelUpStep() {
    const PlayerRecord* record = playerData()->getPlayerRecord();
    return record ? record->getLevelUpStep() : 0;
}

std::string brokenAtFirstBlank(std::string text) {
    if (const auto blank = text.find(' '); blank != std::string::npos) text[blank] = '\n';
    return text;
}

/// One level has a lesson of its own, which this dialog begins.
void advanceTutorial(int level) {
    constexpr int kLessonLevel = 3;
    constexpr int kMilestone = 49;
    if (level == kLessonLevel) GuideManager::sharedInstance()->raiseGuideStep(kMilestone);
}

}  // namespace

void LevelUpLayer::LevelUpOn() {
    auto* dialog = make<LevelUpLayer>();
    ReplyWatch::successOf(*dialog);
    dialog->updateInfo();
    dialog->popIn();
}

void LevelUpLayer::LevelUpOff() {
    removeFromScene(ZORDER_COMMIT);
}

LevelUpLayer::LevelUpLayer() : Overlay(ZORDER_COMMIT) {
    m_background =
        ui::sprite(this, "image/ui/level_up_bg.png", ui::visibleCenter() + Vec2(0, 20)).scale(ui::scaleFactor());
    ui::button(ui::menu(m_background, getTouchPriority()), "btn_get.png", ui::midline(m_background, 54),
               {this, &LevelUpLayer::commitTouched});
}

void LevelUpLayer::onEnter() {
    Overlay::onEnter();
    ActivateManager::sharedInstance()->registerActivate(ACTIVATE_TYPE::levelUp);
}

void LevelUpLayer::onExit() {
    ActivateManager::sharedInstance()->logoutActivate(ACTIVATE_TYPE::levelUp);
    Overlay::onExit();
}

void LevelUpLayer::updateInfo() {
    const int level = std::min(playerLevel(), levelUpStep());
    const LevelUpRewardInfo* reward = masterData()->getLevelUpRewardInfo(level);
    if (!reward) return;
    ui::bitmapLabel(m_background, std::to_string(level), {534, 427}, "font/ui_font_5.fnt");
    ui::label(m_background, brokenAtFirstBlank(reward->getDescription()), 18, ui::midline(m_background, 307),
              GAME_DEFAULT_CONTENT_COLOR_1)
        .wrap(460, HAlign::center);
    ui::place(m_background, RewardRow::create(ui::slotsOf(*reward), {.everyCount = true}),
              ui::midline(m_background, 140));
    advanceTutorial(level);
}

void LevelUpLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    if (playerLevel() >= levelUpStep())
        WebApi::levelUpReward({this, &LevelUpLayer::levelUpRewardSuccessed, Reply::failed});
    removeFromParent();  // at once, or a quick reply would find it up and drop the next level's dialog
}

void LevelUpLayer::levelUpRewardSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    SceneFlow& flow = SceneFlow::current();
    if (GuideManager::sharedInstance()->checkGuide() && flow.runningScreen() == SceneIdentifier::missions) {
        flow.switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::missions, {});
    }
}
