#include "Widget/Overlay/MessagePanel.h"

#include "Widget/Kit/Build.h"

MessagePanel::MessagePanel(const Layout& layout) : NineSlice(ui::kAlertPicture, ui::kAlertInsets) {
    setContentSize(layout.size);
    setPosition(ui::visibleCenter());
    setCascadeOpacity(true);
    m_message =
        ui::label(this, "", layout.fontSize, layout.textPosition, GAME_DEFAULT_CONTENT_COLOR_1).wrap(layout.textWidth);
}

void MessagePanel::setMessage(const std::string& text) {
    m_message->setText(text);
    m_message->setAlignment(m_message->getLines().size() > 1 ? HAlign::left : HAlign::center);
}
