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

protected:
    /// A standard look, whole: panel, trimmings, title (unless its picture is empty) and close button.
    Node* addFrame(const DialogFrame& frame, const std::string& titlePicture = {});
    /// The same with the panel stretched to a size.
    Node* addFrame(const DialogFrame& frame, Size size, const std::string& titlePicture = {});

    /// Only a panel, `rise` above the middle of the visible area.
    Node* addPanel(const std::string& picture, float rise = 0);
    Node* addStretchedPanel(const std::string& picture, Size size, float rise = 0, Insets insets = {20, 20});
    Node* addAlertPanel(Size size, float rise = 0);

    /// At a distance from the panel's top right corner.
    MenuItem* addCloseButton(Vec2 inset = {23, 24});

    Node* panel() const { return m_panel; }
    /// On the panel, at z 10.
    Menu* menu() const { return m_menu; }

private:
    Node* usePanel(Node* panel, float rise);
    Node* finishFrame(const DialogFrame& frame, const std::string& titlePicture);

    Node* m_panel = nullptr;
    Menu* m_menu = nullptr;
};
