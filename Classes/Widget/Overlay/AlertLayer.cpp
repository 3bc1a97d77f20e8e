#include "Widget/Overlay/AlertLayer.h"

#include "Manager/AudioManager.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/MessagePanel.h"

namespace {
constexpr MessagePanel::Layout kLayout{
    .size = {460, 200}, .textPosition = {234, 130}, .textWidth = 440, .fontSize = 26};
}

void AlertLayer::AlertOn(const std::string& text, std::function<void()> onOk) {
    auto* alert = make<AlertLayer>();
    alert->updateInfo(text, std::move(onOk));
    alert->popIn();
}

void AlertLayer::AlertOff() {
    removeFromScene(ZORDER_ALERT);
}

AlertLayer::AlertLayer() : Overlay(ZORDER_ALERT), m_panel(add(make<MessagePanel>(kLayout))) {
    // The menu registers after the layer, so it is asked first at the same priority.
    Menu* menu = ui::menu(m_panel, getTouchPriority());
    ui::button(menu, "btn_commit.png", ui::midline(m_panel, 46), {this, &AlertLayer::commitTouched});
}

void AlertLayer::updateInfo(const std::string& text, std::function<void()> onOk) {
    m_panel->setMessage(text);
    m_onOk = std::move(onOk);
}

void AlertLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    if (m_onOk) m_onOk();
    // Not `AlertOff`: that takes the scene's first child of the tag, which may be a tip or an older alert, whose
    // callback would then never run while this one stayed up to run its own a second time.
    removeFromParent();
}
