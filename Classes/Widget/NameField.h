#pragma once

#include "Prelude.h"

/// The edit box for the castellan's name. It drops leading spaces when editing begins and ends.
class NameField : public TextField {
public:
    NameField(Size size, float fontSize, int maxLength, int touchPriority);

    /// Runs when editing has ended and the spaces are gone.
    void setOnEdited(std::function<void()> callback) { m_onEdited = std::move(callback); }
    /// Runs with the new text whenever the player types, the server gives a name or the leading spaces go.
    void setOnName(std::function<void(const std::string&)> callback) { m_onName = std::move(callback); }
    /// Editing then begins from this name rather than from the box, which may have been emptied while the name was
    /// kept.
    void setBeginsFrom(std::function<std::string()> keptName) { m_keptName = std::move(keptName); }
    /// Asks the server for a name, which then replaces the text.
    void requestRandomName(int gender);

private:
    void dropLeadingSpaces(std::string name);
    void randNameSeccessed(const char* body);
    void replaceName(const std::string& name);

    std::function<void()> m_onEdited;
    std::function<void(const std::string&)> m_onName;
    std::function<std::string()> m_keptName;
};
