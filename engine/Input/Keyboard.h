#pragma once

#include "engine/Base/Object.h"

#include <string>
#include <vector>

namespace engine {

class TextField;

/// Receives the device's hardware keys.
class KeypadListener {
public:
    virtual ~KeypadListener() = default;
    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

/// Hands hardware keys to their listeners and typed text to the field that is being edited.
class Keyboard {
public:
    static Keyboard& shared();

    /// The listener is not owned; it stays alive until it is removed.
    void addListener(KeypadListener* listener);
    void removeListener(KeypadListener* listener);
    void pressBack();
    void pressMenu();

    /// The field that is being edited, or null.
    TextField* getFocus() const;
    /// These four do nothing when no field is being edited.
    void type(const std::string& utf8);
    void pressBackspace();
    void pressReturn();
    void endEditing();

private:
    friend class TextField;

    Keyboard() = default;
    void press(void (KeypadListener::*key)());

    std::vector<KeypadListener*> m_listeners;
    Weak<Object> m_focus;
};

}  // namespace engine
