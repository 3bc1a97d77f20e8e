/*
 * Shows the settings panel, with a switch for sound, three switches for reminders and a button
 * that opens the gift code dialog. The stored preferences are the one source of truth: a click
 * writes the new state there first, and the button's picture is then worked out from what was
 * stored. Reminder kinds count from 1, while the arrays that hold their texts, handlers and
 * buttons count from 0.
 */
#include "Scene/Hub/Profile/MainSettingLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/PushManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hub/Profile/InputDialogs.h"
#include "Widget/Kit/Build.h"

namespace {

/// For the reminder kinds 1 to 3.
constexpr std::array kReminderTexts{"STRING_SETTING_TIP1", "STRING_SETTING_TIP2", "STRING_SETTING_TIP3"};

PreferenceManager* settings() {
    return PreferenceManager::sharedInstance();
}

// Reads the stored setting, so a caller that has just changed it must save before asking for the
// picture.
const char* audioPicture() {
    return settings()->isAudioOn() ? "btn_audio_on.png" : "btn_audio_off.png";
}

const char* reminderPicture(int kind) {
    return settings()->getPushOn(kind) ? "btn_on.png" : "btn_off.png";
}

}  // namespace

MainSettingLayer::MainSettingLayer() : DialogLayer(1) {
    addPanel("image/ui/common_bg_4.png");
    ui::sprite(panel(), "bk_setting_huawen.png", ui::belowTop(panel(), 4));
    ui::sprite(panel(), "lbl_sys_setting.png", ui::fromTopLeft(panel(), {100, 35}));
    addTopRow();
    addReminders();
    addCloseButton({24, 20});
    raiseMenuAfterPopIn();
}

void MainSettingLayer::addTopRow() {
    ui::sprite(panel(), "bk_setting_top.png", ui::belowTop(panel(), 105));
    m_audio = ui::button(menu(), audioPicture(), ui::belowTop(panel(), 105, -100),
                         {this, &MainSettingLayer::onClickTurnAudio});
    ui::button(menu(), "btn_active_code.png", ui::belowTop(panel(), 105, 100),
               {this, &MainSettingLayer::onClickActiveCode});
}

// Each kind takes its text, its handler and its button from index kind - 1, so the three arrays
// must keep the same length and order. Kind 1 stands 275 below the panel's top, kind 2 at 355 and
// kind 3 at 435.
void MainSettingLayer::addReminders() {
    constexpr std::array kHandlers{&MainSettingLayer::onClickTurnEngeryTwelve,
                                   &MainSettingLayer::onClickTurnEngerySixteen, &MainSettingLayer::onClickShop};
    ui::sprite(ui::sprite(panel(), "bk_setting_title.png", ui::belowTop(panel(), 200)), "lbl_push_msg.png");
    for (int kind = 1; kind <= std::ssize(kReminderTexts); ++kind) {
        const Vec2 place = ui::belowTop(panel(), 195 + 80 * kind, 130);
        ui::label(panel(), tr(kReminderTexts[kind - 1]), 18, place - Vec2(70, 0)).anchor(Anchor::right);
        m_reminders[kind - 1] = ui::button(menu(), reminderPicture(kind), place, {this, kHandlers[kind - 1]});
    }
}

void MainSettingLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void MainSettingLayer::onClickTurnAudio() {
    AudioManager::playUIOpenEffect();
    // The new state is the opposite of the stored one. It is saved before the picture changes,
    // because audioPicture reads it back.
    const bool on = !settings()->isAudioOn();
    settings()->setAudioOn(on);
    if (on) {
        AudioManager::playMapMusic();
    } else {
        AudioManager::stopBackgroundMusic();
    }
    m_audio->changeImage(audioPicture());
}

void MainSettingLayer::onClickActiveCode() {
    AudioManager::playUIOpenEffect();
    ActiveCodeLayer::CommitOn();
}

void MainSettingLayer::toggleReminder(int kind) {
    // These switches click twice as loud as other buttons.
    AudioManager::playUIOpenEffect();
    AudioManager::playUIOpenEffect();
    // Read once up front, since the stored value changes below. If kind 2 was on, its push is
    // removed, false is saved, and m_reminders[1] then shows btn_off.png.
    const bool wasOn = settings()->getPushOn(kind);
    if (wasOn) {
        PushManager::sharedInstance()->removePush(kind);
    } else {
        PushManager::sharedInstance()->addPush(kind);
    }
    settings()->setPushOn(kind, !wasOn);
    m_reminders[kind - 1]->changeImage(reminderPicture(kind));
}
