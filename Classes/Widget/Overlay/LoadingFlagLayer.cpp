#include "Widget/Overlay/LoadingFlagLayer.h"

#include "Manager/Resources/Assets.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kSpinnerFile = "effect/ui_effect/loadingforvfx.ExportJson";
constexpr float kSpinnerDelay = 0.3f;
}  // namespace

LoadingFlagLayer* LoadingFlagLayer::sharedInstance() {
    static const Ref<LoadingFlagLayer> instance = make<LoadingFlagLayer>();
    return instance;
}

void LoadingFlagLayer::loadingOn() {
    LoadingFlagLayer* layer = sharedInstance();
    if (layer->m_users++ > 0) return;
    // Cleared whether or not the spinner is still on a scene: one left from a scene that has gone would otherwise show
    // at once, beside the new one that starts 0.3 s later.
    layer->dismiss();
    layer->show();
    layer->scheduleOnce(&LoadingFlagLayer::startSpinner, kSpinnerDelay);
}

void LoadingFlagLayer::loadingOff() {
    LoadingFlagLayer* layer = sharedInstance();
    layer->m_users = std::max(0, layer->m_users - 1);
    if (layer->m_users == 0) layer->dismiss();
}

LoadingFlagLayer::LoadingFlagLayer() : Overlay(ZORDER_LOADING) {}

void LoadingFlagLayer::onEnter() {
    Overlay::onEnter();
    assets::loadArmature(kSpinnerFile);
}

void LoadingFlagLayer::onExit() {
    assets::removeArmature(kSpinnerFile);
    Overlay::onExit();
}

void LoadingFlagLayer::startSpinner() {
    ui::armature(this, "loadingforvfx", ui::visibleCenter())->setBlend(kBlendNormal);
}

// Also when the scene that held the spinner has gone meanwhile: a spinner left on the instance would show at once at
// the next request, and a second one 0.3 s later.
void LoadingFlagLayer::dismiss() {
    removeFromParent();
    removeAllChildren();
    unschedule(&LoadingFlagLayer::startSpinner);
}
