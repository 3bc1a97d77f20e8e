#pragma once

#include "Widget/Overlay/Overlay.h"

class NameField;

/// A small dialog with a title, room for one edit box, and confirm and cancel buttons.
class InputDialog : public Overlay {
protected:
    explicit InputDialog(const std::string& titlePicture);

    virtual void commitTouched() = 0;
    /// Closes the dialog and shows the network alert.
    void apiFailed();

    /// The frame of the edit box, `dx` from the middle.
    Sprite* addInputFrame(float dx);
    Menu* menu() const { return m_menu; }
    Node* panel() const { return m_panel; }

private:
    void cancelTouched();

    Node* m_panel;
    Menu* m_menu;
};

/// Renames the castellan.
class ChangeNameLayer : public InputDialog {
public:
    static void CommitOn();
    ChangeNameLayer();

private:
    void randTouched();
    void commitTouched() override;
    void sendName();
    void changeNameSuccess(const char* body);

    NameField* m_name;
};

/// Redeems gift codes, and stays open for the next one.
class ActiveCodeLayer : public InputDialog {
public:
    static void CommitOn();
    ActiveCodeLayer();

private:
    void commitTouched() override;
    void activeSuccess(const char* body);

    TextField* m_code;
};
