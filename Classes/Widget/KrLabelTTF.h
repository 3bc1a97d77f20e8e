#pragma once

#include "Prelude.h"

inline constexpr const char* GAME_FONT = "STHeitiK-Medium";

/// A label in the game's TrueType font. A width in `dimensions` wraps the text.
class KrLabelTTF : public TextLabel {
public:
    static KrLabelTTF* create(const std::string& text, float fontSize, bool shadow = false, bool stroke = false);
    static KrLabelTTF* create(const std::string& text, float fontSize, Size dimensions, HAlign alignment,
                              bool shadow = false, bool stroke = false);
    static KrLabelTTF* create(const std::string& text, float fontSize, Size dimensions, HAlign alignment,
                              VAlign verticalAlignment, bool shadow = false, bool stroke = false);

    using TextLabel::TextLabel;

    /// Turning either off does not take back what is already drawn.
    void setEnableShadow(bool enabled);
    void setEnableStroke(bool enabled);
    /// The stroke follows the text's colour, and so thickens the text.
    void setColor(Color3 color) override;

private:
    bool m_stroke = false;
};
