#pragma once

#include "Prelude.h"

/// The box of the alert, the questions and the floating tip, in the middle of the visible area. Its size is fixed.
class MessagePanel : public NineSlice {
public:
    struct Layout {
        Size size;
        /// The middle of the message.
        Vec2 textPosition;
        float textWidth;
        float fontSize;
    };

    explicit MessagePanel(const Layout& layout);

    /// A message of one line is centred, and one that wraps is left-aligned.
    void setMessage(const std::string& text);
    void centerMessage() { m_message->setAlignment(HAlign::center); }

private:
    TextLabel* m_message;
};
