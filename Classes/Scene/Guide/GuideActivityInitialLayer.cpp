/*
 * Covers the screen with a dark mask, a picture and a start button that lies one touch priority in
 * front of the layer. The button removes the layer, records that the picture has been seen and has
 * guide 3 checked again.
 */
#include "Scene/Guide/GuideActivityInitialLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Widget/Kit/Build.h"
#include "Widget/ZOrder.h"

GuideActivityInitialLayer* GuideActivityInitialLayer::create() {
    return make<GuideActivityInitialLayer>();
}

GuideActivityInitialLayer::GuideActivityInitialLayer() {
    assets::loadSheet("image/ui/activity_initial-0");
    assets::loadAplSheet("image/ui/activity_initial_apl-0");
    enableTouch(-ZORDER_ALERT);

    ui::sprite(this, "common_mask.png", ui::visibleCenter()).scale(10);
    Sprite* picture =
        ui::sprite(this, "image/ui/game_intro_layer.png", ui::visibleCenter() - Vec2(0, 6)).scale(ui::scaleFactor());
    ui::button(ui::menu(picture, getTouchPriority() - 1), "activity_initial_btn_start.png", {555, 56},
               {this, &GuideActivityInitialLayer::commitTouched});
}

void GuideActivityInitialLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    removeFromParent();
    // Recorded before checkGuide3, because noticeGuild may answer step 300 with this picture again
    // for as long as the preference is false.
    PreferenceManager::sharedInstance()->setActivityInitialGuide(true);
    GuideManager::sharedInstance()->checkGuide3();
}
