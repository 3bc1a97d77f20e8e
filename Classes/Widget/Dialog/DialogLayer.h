#pragma once

#include "Widget/Dialog/ActivateLayer.h"
#include "Widget/Dialog/DialogFrame.h"

/// A modal dialog on one panel, which is centred and scaled to the screen and has a menu one step ahead of the dialog.
/// A subclass begins its constructor with `addFrame` or one of the `add...Panel` functions.
class DialogLayer : public ActivateLayer {
public:
    using ActivateLayer::ActivateLayer;

    /// The close button: plays the close sound and hides the dialog.
    virtual void closeTouched();

    /// Gives the priorities that `raiseAfterPopIn` holds back. An override calls this one.
    void onactivatedEnd() override;

protected:
    /// A standard look, whole: panel, trimmings, title (unless its picture is empty) and close button.
    Node* addFrame(const DialogFrame& frame, const std::string& titlePicture = {});
    /// The same with the panel stretched to a size.
    Node* addFrame(const DialogFrame& frame, Size size, const std::string& titlePicture = {});

    /// For a dialog whose panel keeps its own size whatever the screen: call it before the panel is added.
    void keepPanelUnscaled() { m_panelScaled = false; }
    /// Only a panel, `rise` above the middle of the visible area.
    Node* addPanel(const std::string& picture, float rise = 0);
    Node* addStretchedPanel(const std::string& picture, Size size, float rise = 0, Insets insets = {20, 20});
    Node* addAlertPanel(Size size, float rise = 0);

    /// At a distance from the panel's top right corner.
    MenuItem* addCloseButton(Vec2 inset = {23, 24});

    Node* panel() const { return m_panel; }
    /// On the panel, at z 10.
    Menu* menu() const { return m_menu; }

    /// For a dialog whose control answers only once its first pop-in has ended: until then the control waits at the
    /// menus' default priority, behind the dialog's swallowing layer, and then it takes `priority`.
    void raiseAfterPopIn(Node* control, int priority);
    /// The same for the menu, which then takes the dialog's priority minus 1.
    void raiseMenuAfterPopIn() { raiseAfterPopIn(m_menu, controlPriority()); }

private:
    Node* usePanel(Node* panel, float rise);
    Node* finishFrame(const DialogFrame& frame, const std::string& titlePicture);

    Node* m_panel = nullptr;
    Menu* m_menu = nullptr;
    std::vector<std::pair<Weak<Node>, int>> m_heldPriorities;
    bool m_panelScaled = true;
};
