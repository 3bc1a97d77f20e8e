/*
 * Builds a dialog's panel and menu and holds back chosen controls until the pop-in has ended. Both
 * forms of `addFrame` make the panel first, then trim it and add the close button, which needs the
 * panel and menu that `usePanel` sets. Priorities noted by `raiseAfterPopIn` wait in a list that
 * `onactivatedEnd` hands out.
 */
#include "Widget/Dialog/DialogLayer.h"

#include "Manager/AudioManager.h"
#include "Widget/Kit/Build.h"

void DialogLayer::closeTouched() {
    AudioManager::playUICloseEffect();
    deactivate();
}

void DialogLayer::onactivatedEnd() {
    ActivateLayer::onactivatedEnd();
    // The exchange empties the list, so a later showing changes no priority unless a control was
    // added again. A control destroyed in the meantime has a null weak pointer and is skipped.
    for (const auto& [control, priority] : std::exchange(m_heldPriorities, {})) {
        if (control) control->setTouchPriority(priority);
    }
}

void DialogLayer::raiseAfterPopIn(Node* control, int priority) {
    control->setTouchPriority(Menu::kDefaultPriority);
    m_heldPriorities.emplace_back(control, priority);
}

Node* DialogLayer::addFrame(const DialogFrame& frame, const std::string& titlePicture) {
    addPanel(frame.picture, frame.rise);
    return finishFrame(frame, titlePicture);
}

Node* DialogLayer::addFrame(const DialogFrame& frame, Size size, const std::string& titlePicture) {
    addStretchedPanel(frame.picture, size, frame.rise);
    return finishFrame(frame, titlePicture);
}

Node* DialogLayer::finishFrame(const DialogFrame& frame, const std::string& titlePicture) {
    frame.decorate(m_panel, titlePicture);
    addCloseButton(frame.closeInset);
    return m_panel;
}

Node* DialogLayer::addPanel(const std::string& picture, float rise) {
    return usePanel(Sprite::create(picture), rise);
}

Node* DialogLayer::addStretchedPanel(const std::string& picture, Size size, float rise, Insets insets) {
    return usePanel(NineSlice::create(picture, insets, size), rise);
}

Node* DialogLayer::addAlertPanel(Size size, float rise) {
    return usePanel(NineSlice::create(ui::kAlertPicture, ui::kAlertInsets, size), rise);
}

Node* DialogLayer::usePanel(Node* panel, float rise) {
    m_panel = ui::place(this, panel, ui::visibleCenter() + Vec2(0, rise)).scale(m_panelScaled ? ui::scaleFactor() : 1);
    // At z 10 the menu lies above the trimmings, which `DialogFrame::decorate` puts at z 2.
    m_menu = ui::menu(m_panel, controlPriority()).z(10);
    return m_panel;
}

MenuItem* DialogLayer::addCloseButton(Vec2 inset) {
    // `closeTouched` is virtual, so a subclass's override answers this button.
    return ui::button(m_menu, "tips_close.png", ui::fromTopRight(m_panel, inset), {this, &DialogLayer::closeTouched});
}
