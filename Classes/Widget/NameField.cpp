/*
 * Connects the edit box's events to the name and edited callbacks. Trimming and server names both
 * go through `replaceName`, which sets the text and reports it, so the listener's name stays in
 * step with the box. When editing ends, the name is reported before the edited callback runs.
 */
#include "Widget/NameField.h"

#include "Manager/Reply.h"
#include "Manager/StringManager.h"
#include "Web/WebApi.h"
#include "Widget/KrLabelTTF.h"

NameField::NameField(Size size, float fontSize, int maxLength, int touchPriority) : TextField(size) {
    setFont(GAME_FONT, fontSize);
    setPlaceholder(tr("STRING_SELECT_TIPS_3"));
    setMaxLength(maxLength);
    setTouchPriority(touchPriority);
    setOnChange([this](const std::string& text) {
        if (m_onName) m_onName(text);
    });
    setOnBegin([this] { dropLeadingSpaces(m_keptName ? m_keptName() : getText()); });
    setOnEnd([this] {
        dropLeadingSpaces(getText());
        if (m_onEdited) m_onEdited();
    });
}

void NameField::dropLeadingSpaces(std::string name) {
    // A name of spaces alone becomes empty: the search returns `npos`, and erasing that many
    // characters clears the string.
    replaceName(name.erase(0, name.find_first_not_of(' ')));
}

void NameField::replaceName(const std::string& name) {
    setText(name);
    if (m_onName) m_onName(name);
}

void NameField::requestRandomName(int gender) {
    WebApi::randName(gender, {this, &NameField::randNameSeccessed, Reply::failed});
}

void NameField::randNameSeccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (reply && reply->has("randName")) replaceName(reply->get("randName").asString());
}
