/*
 * Runs a screen switch from behind a loading picture. Creating the layer stores the target, source
 * and parameters and clears per-screen state; entering it settles the music and the tool bar,
 * draws the picture and queues the preparation as an action. `process` then builds the target
 * through its table row. A built scene replaces this one in a further action, while a failed build
 * leads to an alert that starts a new switch back.
 */
#include "Scene/Transition/TransitionLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Player/TipsRecords.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/ScreenTable.h"
#include "Scene/Transition/TransitionManager.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kTouchPriority = 999;
constexpr int kPictureCount = 7;

bool playsOwnMusic(SceneIdentifier screen) {
    using enum SceneIdentifier;
    return std::set{missionBattle, dungeonBattle, statisticsBattle, guildBossBattle, tutorialDungeonBattle}.contains(
        screen);
}

bool beginsInSilence(SceneIdentifier screen) {
    return playsOwnMusic(screen) || screen == SceneIdentifier::expeditionBattle ||
           screen == SceneIdentifier::guildLeagueBattle;
}

void addTip(Sprite* picture) {
    constexpr const char* kFont = "font/tips_font.fnt";
    const TipsInfo* tip = masterData()->getRandTipsInfo();
    if (!tip) return;
    ui::bitmapLabel(picture, tr("STRING_TIPS_0"), {570, 200}, kFont).anchor(Anchor::topLeft);
    ui::bitmapLabel(picture, tip->getDescription(), {570, 140}, kFont).anchor(Anchor::topLeft);
}

/// The screen to fall back to: a battle cannot be taken up again.
SceneIdentifier wayBack(SceneIdentifier source) {
    // `initWithData` has already resolved `current` through the player data, so meeting it here
    // means that no screen was recorded there. Otherwise a battle or a source without a row leads
    // to the hub.
    if (source == SceneIdentifier::current) return SceneIdentifier::intro;
    const ScreenRow* row = findScreen(source);
    return row && row->kind != ScreenRow::Kind::battle ? source : SceneIdentifier::hub;
}

}  // namespace

bool stopsMusic(SceneIdentifier target, SceneIdentifier source) {
    // The hub is judged by where the player comes from: `expeditionBattle` to hub gives true, shop
    // to hub gives false and lets the music run on. Other targets are judged by themselves.
    if (target == SceneIdentifier::hub) return beginsInSilence(source) || source == SceneIdentifier::hub;
    return beginsInSilence(target);
}

bool returnsToMapMusic(SceneIdentifier target, SceneIdentifier source) {
    // Going from one battle with its own music to another gives false, so the map music does not
    // cut in between them.
    return playsOwnMusic(source) && !playsOwnMusic(target);
}

TransitionLayer* TransitionLayer::createWithData(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    return make<TransitionLayer>(target, source, std::move(params));
}

TransitionLayer::TransitionLayer(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    initWithData(target, source, std::move(params));
}

bool TransitionLayer::initWithData(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    m_target = target;
    // The player data still names the screen being left, because `processDelayReplaceScene`
    // records the target only at the very end.
    m_source = source == SceneIdentifier::current ? playerData()->getSceneIdentifier() : source;
    m_params = std::move(params);
    enableTouch(kTouchPriority);
    NewItemLogManager::sharedInstance()->clear();
    masterData()->reset();
    playerData()->setBattleType(BattleType::none);
    return true;
}

void TransitionLayer::onEnter() {
    Layer::onEnter();
    m_progressBar = ui::bar(this, "image/debug/progress_bar.png", ui::midline(this, 100)).scale(0.6f, 1);
    if (stopsMusic(m_target, m_source)) AudioManager::stopBackgroundMusic();
    updateToolBar(m_target, m_source);
    startLoading();
}

void TransitionLayer::updateProgressTimer() {
    ++m_stepsDone;
    // The check keeps a total of 0 out of the division. With a total of 4, each call would add 25.
    if (m_stepTotal > 0) m_progressBar->setPercentage(m_progressBar->getPercentage() + 100.0f / m_stepTotal);
    if (m_stepsDone != m_stepTotal) return;
    processBattle();
}

void TransitionLayer::startLoading() {
    assets::loadCommonSheets();
    const std::string picture = fmt::format("image/ui/loading_{}.jpg", Util::rand(1, kPictureCount + 1));
    Sprite* backdrop = ui::sprite(this, picture, ui::visibleCenter());
    ui::sprite(this, "loading_decoration_1.png", ui::visiblePoint(Anchor::topLeft)).anchor(Anchor::topLeft);
    ui::sprite(this, "loading_decoration_2.png", ui::visiblePoint(Anchor::bottomRight)).anchor(Anchor::bottomRight);
    ui::sprite(this, "loading_decoration_3.png", ui::visiblePoint(Anchor::topRight)).anchor(Anchor::topRight);
    addTip(backdrop);
    // Queued rather than called, since the preparation blocks until the target is built and would
    // otherwise run inside `onEnter`, before the picture could be shown.
    runAction(call([this] { delayProcess(); }));
}

void TransitionLayer::delayProcess() {
    process(m_target);
}

void TransitionLayer::process(SceneIdentifier screen) {
    if (Scene* scene = prepare(screen)) {
        processReplaceScene(scene);
    } else {
        offerWayBack();
    }
}

Scene* TransitionLayer::prepare(SceneIdentifier screen) const {
    const ScreenRow* row = findScreen(screen);
    // Looked up before the purge, so an unknown screen returns without touching the caches.
    if (!row) return nullptr;
    assets::purgeUnused();
    if (row->kind == ScreenRow::Kind::ordinary) {
        // The hub is built without the switch's parameters.
        if (screen == SceneIdentifier::hub) return TransitionManager::sharedInstance()->createScene(screen, {});
        return TransitionManager::sharedInstance()->createScene(screen, m_params);
    }
    // `createScene` returns null for rows that are not ordinary, so these are run directly. They
    // therefore neither get the common sheets from it nor count towards its periodic purge.
    return markScreen(row->process(m_params), screen);
}

void TransitionLayer::loadModelSpriteFrames(int modelId) {
    assets::loadModelSpriteFrames(modelId);
}

void TransitionLayer::processLoadBuff() {
    assets::processLoadBuff();
}

void TransitionLayer::processReplaceScene(Scene* scene) {
    // Comes after the target has been built, so this request follows any music that the screen's
    // own process function started.
    if (returnsToMapMusic(m_target, m_source)) AudioManager::playMapMusic();
    // The `Ref` in the lambda keeps the new scene alive until the action runs, as the director
    // does not hold it yet.
    runAction(call([this, next = Ref<Scene>(scene)] { processDelayReplaceScene(next); }));
}

void TransitionLayer::processDelayReplaceScene(Scene* scene) {
    Director::shared().replaceScene(scene);
    playerData()->setSceneIdentifier(m_target);
}

void TransitionLayer::offerWayBack() const {
    logError("screen {} cannot be built", static_cast<int>(m_target));
    assets::loadCommonSheets();  // the purge has dropped the alert's pictures
    // The failed target becomes the source of the way back, which undoes what `onEnter` did for
    // it. If `missionBattle` fails on the way from the shop, its silence ends because
    // `returnsToMapMusic` is true for the return; a failed switch out of the hub gets the tool bar
    // shown again.
    AlertLayer::AlertOn(tr("STRING_ERROR_SCREEN_FAILED"),
                        [back = wayBack(m_source), failed = m_target] { TransitionScene::switchTo(back, failed); });
}
