/*
 * Draws the hint banner at the top of the hub and leads the player to the screen a hint is about.
 * PreferenceManager holds the ids of the hints that are due, and the layer keeps no hint of its
 * own: each refresh, tap and close asks for the current one again. A tap or a close first reports
 * the hint to PreferenceManager and then redraws, which brings up the next hint or hides the
 * banner. Visibility is worked out anew in each update, from whether there is a hint and whether
 * the hall of heroes is up.
 */
#include "Scene/Hub/MainTipsLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/TipsRecords.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kBannerPriority = -160;
constexpr int kClosePriority = -3100;

// The player levels at which the castellan's skills open. The first three share one place in the list.
constexpr int PLAYER_TIPS_OPEN_LEVEL_0 = 7;
constexpr int PLAYER_TIPS_OPEN_LEVEL_1 = 20;
constexpr int PLAYER_TIPS_OPEN_LEVEL_2 = 40;
constexpr int PLAYER_TIPS_OPEN_LEVEL_3 = 15;
constexpr int PLAYER_TIPS_OPEN_LEVEL_4 = 25;
constexpr int PLAYER_TIPS_OPEN_LEVEL_5 = 35;

/// The last of the hints that are due, or null.
const MstTipsInfo* currentHint() {
    const std::vector<int> ids = PreferenceManager::sharedInstance()->getTipIds();
    // Null here is the normal state of having nothing to point to, so each caller tests the result
    // before using it.
    return ids.empty() ? nullptr : masterData()->getMstTipsInfo(ids.back());
}

}  // namespace

// Takes its text by value, so the replacement works on a copy and the hint's stored name stays as
// it is. "Smithy_open" becomes "Smithy" and "open" on two lines.
std::string MainTipsLayer::getText(std::string name) {
    Util::replaceString(name, "_", "\n");
    return name;
}

MainTipsLayer::MainTipsLayer(MajorScene* scene) : m_scene(scene) {
    assets::loadSheet("image/ui/tips-0");
    addBanner();
    ui::button(ui::menu(this, kClosePriority), "tips_close.png", ui::visiblePoint(Anchor::top) + Vec2(155, -88),
               {this, &MainTipsLayer::onClickClose})
        .scale(0.7f);
}

void MainTipsLayer::addBanner() {
    m_button = ui::button(ui::menu(this, kBannerPriority), "bk_tips.png", ui::visiblePoint(Anchor::top) - Vec2(0, 120),
                          {this, &MainTipsLayer::onClick});
    Sprite* border = ui::sprite(m_button, "icon_border.png", {60, m_button->getHeight() / 2 - 5});
    ui::sprite(border, "bk_green.png");
    // Two pictures share the border, one set by frame name and one by BasePic. Both start hidden,
    // and updateTipsInfo shows the one that suits the hint's type.
    m_framePicture = ui::sprite(border, "bk_green.png").scale(0.77f).hidden();
    m_filePicture = ui::remotePicture(border, "", border->getContentCenter()).hidden();
    m_text = ui::label(m_button, "", 20, ui::fromTopLeft(m_button, {110, 55})).anchor(Anchor::left);
    m_text->setAlignment(HAlign::left);
    ui::sprite(m_button, "icon_shock.png", ui::fromTopLeft(m_button, {33, 11}));
    ui::sprite(m_button, "btn_go.png", {m_button->getWidth() - 55, 25});
}

// Returns a page index counted from 0, not a dungeon's id. With four dungeons to a page, a match
// at index 5 gives 5 / 4 = 1, the second page. Without a match the result is 0, which cannot be
// told apart from the first page.
int MainTipsLayer::getDungeonId(int openLevel) {
    constexpr int kDungeonsPerPage = 4;
    const std::vector<DungeonInfo*> dungeons = masterData()->getDungeonInfoArray();
    const auto found = std::ranges::find(dungeons, openLevel, &DungeonInfo::getOpenLevel);
    return found == dungeons.end() ? 0 : static_cast<int>(found - dungeons.begin()) / kDungeonsPerPage;
}

std::string MainTipsLayer::getDungeonTitle(int openLevel) {
    const std::vector<DungeonInfo*> dungeons = masterData()->getDungeonInfoArray();
    const auto found = std::ranges::find(dungeons, openLevel, &DungeonInfo::getOpenLevel);
    return found == dungeons.end() ? "" : (*found)->getTitle();
}

// Levels 7, 20 and 40 give place 3, while 15, 25 and 35 give 4, 5 and 6. The places therefore do
// not rise with the level, and a level that is not listed falls back to 3.
int MainTipsLayer::getOffsetId(int level) {
    switch (level) {
    case PLAYER_TIPS_OPEN_LEVEL_3: return 4;
    case PLAYER_TIPS_OPEN_LEVEL_4: return 5;
    case PLAYER_TIPS_OPEN_LEVEL_5: return 6;
    case PLAYER_TIPS_OPEN_LEVEL_0:
    case PLAYER_TIPS_OPEN_LEVEL_1:
    case PLAYER_TIPS_OPEN_LEVEL_2:
    default: return 3;
    }
}

void MainTipsLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    Notifications::observe(Topic::kUpdateTipsInfo, this, &MainTipsLayer::updateTipsInfo);
    // Draws once by hand, since a notice posted while the layer was not observing has not reached
    // it.
    updateTipsInfo();
}

void MainTipsLayer::onExit() {
    Notifications::removeAll(this);
    Layer::onExit();
}

void MainTipsLayer::keepOutOfTheWay() {
    setVisible(m_hasHint && !m_scene->showsManorHeroLayer());
}

void MainTipsLayer::updateTipsInfo() {
    const MstTipsInfo* hint = currentHint();
    // Set before keepOutOfTheWay, which reads it.
    m_hasHint = hint != nullptr;
    keepOutOfTheWay();
    // Without a hint the old picture and text stay in place, but the layer is already hidden by
    // now.
    if (!hint) return;

    const int type = hint->getType();
    const bool showsFile = type == TipType::kSmithy || type == TipType::kCastellanSkill || type == TipType::kVipLevel;
    m_filePicture->setVisible(showsFile);
    m_framePicture->setVisible(!showsFile);
    if (showsFile) {
        m_filePicture->setPic(hint->getResource(), 255, BasePic::WhileLoading::blank);
    } else {
        m_framePicture->setPicture(hint->getResource());
    }
    m_button->setTag(hint->getId());
    m_text->setText(getText(hint->getName()));
}

void MainTipsLayer::onClick() {
    AudioManager::playUIOpenEffect();
    const MstTipsInfo* hint = currentHint();
    // The range check relies on the TipType values for the kinds that follow handles lying between
    // these two. A hint outside the range is neither reported nor followed by a tap.
    if (hint && hint->getType() >= TipType::kFormationPlace && hint->getType() <= TipType::kStarChest) {
        // Reported before it is followed, because following may switch to another screen.
        PreferenceManager::sharedInstance()->updateTipsById(hint->getId());
        follow(*hint);
    }
    // A hint followed inside the town leaves the banner up; with its old text, the next tap would lead to the next
    // hint's screen.
    updateTipsInfo();
}

void MainTipsLayer::follow(const MstTipsInfo& hint) {
    constexpr int kSkillPanel = 3;
    constexpr int kVipPages = 4;
    const auto leaveFor = [](SceneIdentifier screen, const SceneParams& params) {
        TransitionScene::switchDirectlyTo(screen, SceneIdentifier::hub, params);
    };
    // Its meaning depends on the type: an opening level for skills and dungeons, a mission id for
    // star chests.
    const int extra = hint.getExtra();
    switch (hint.getType()) {
    case TipType::kFormationPlace: return leaveFor(SceneIdentifier::heroes, {{"open_formation_layer", true}});
    case TipType::kSmithy: return m_scene->guideBlackSimith();
    case TipType::kCastellanSkill:
        return leaveFor(SceneIdentifier::heroes,
                        {{"original_panel", kSkillPanel}, {"skill_offset", getOffsetId(extra)}});
    case TipType::kDungeon: return leaveFor(SceneIdentifier::dungeons, {{"page_num", getDungeonId(extra)}});
    case TipType::kVipLevel:
        // Pages count from 0, so an extra of 1 opens page 0 and an extra of 3 opens page 2.
        return leaveFor(SceneIdentifier::shop, {{"originalType", kVipPages}, {"page_num", extra - 1}});
    case TipType::kLevelReward: return m_scene->activateMainSignLayer(true);
    case TipType::kStarChest:
        return leaveFor(SceneIdentifier::missions, {{"topMissionId", extra}, {"grade", hint.getGender()}});
    }
}

void MainTipsLayer::onClickClose() {
    AudioManager::playUIOpenEffect();
    // Unlike a tap, closing reports a hint of any type, so even one that a tap ignores can be
    // dismissed.
    if (const MstTipsInfo* hint = currentHint()) PreferenceManager::sharedInstance()->updateTipsById(hint->getId());
    updateTipsInfo();
}
