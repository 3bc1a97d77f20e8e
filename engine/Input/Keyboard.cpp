/*
 * Passes hardware keys to all registered listeners and typed text to the one focused field. The
 * focus is a weak reference, so a destroyed field simply counts as no focus.
 */
#include "engine/Input/Keyboard.h"

#include "engine/Ui/TextField.h"

namespace engine {

Keyboard& Keyboard::shared() {
    // Never destroyed, because listeners remove themselves while the process exits.
    static auto* const keyboard = new Keyboard;
    return *keyboard;
}

void Keyboard::addListener(KeypadListener* listener) {
    // Keeps each listener in the list once; adding it again moves it to the end.
    removeListener(listener);
    m_listeners.push_back(listener);
}

void Keyboard::removeListener(KeypadListener* listener) {
    std::erase(m_listeners, listener);
}

void Keyboard::pressBack() {
    press(&KeypadListener::onBackKey);
}

void Keyboard::pressMenu() {
    press(&KeypadListener::onMenuKey);
}

void Keyboard::press(void (KeypadListener::*key)()) {
    // Listeners may add or remove others while a key is handled, so a copy is walked and one
    // removed meanwhile, perhaps already destroyed, is skipped.
    for (KeypadListener* listener : std::vector(m_listeners)) {
        if (std::count(m_listeners.begin(), m_listeners.end(), listener) != 0) (listener->*key)();
    }
}

TextField* Keyboard::getFocus() const {
    return static_cast<TextField*>(m_focus.get());
}

void Keyboard::type(const std::string& utf8) {
    if (TextField* field = getFocus()) field->insert(utf8);
}

void Keyboard::pressBackspace() {
    if (TextField* field = getFocus()) field->deleteBackward();
}

void Keyboard::pressReturn() {
    endEditing();
}

void Keyboard::endEditing() {
    if (TextField* field = getFocus()) field->endEditing();
}

}  // namespace engine
