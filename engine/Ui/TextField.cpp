#include "engine/Ui/TextField.h"

#include "engine/Action/Actions.h"
#include "engine/Input/Keyboard.h"
#include "engine/Nodes/Layer.h"
#include "engine/Text/TextLayout.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 22;
constexpr float kSideMargin = 5;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr char32_t kMaskCharacter = U'\u2022';

/// Calls a copy, because the callback may replace itself.
template <class Callback, class... Args>
void notify(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

TextField::TextField(Size size) : m_window(add(Node::create())) {
    setAnchorPoint(Anchor::center);
    Node::setContentSize(size);
    m_window->setClipping(true);
    m_caret = m_window->add(LayerColor::create({}, {}));
    m_caret->setVisible(false);
    setFont({}, kDefaultFontSize);
    enableTouch(0);
}

TextField* TextField::create(Size size) {
    return make<TextField>(size);
}

void TextField::setText(const std::string& text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void TextField::setFont(const std::string& font, float size) {
    m_window->removeChild(m_label);
    m_label = m_window->add(TextLabel::create({}, font, size, {}, HAlign::left), {0, 0}, Anchor::left);
    refresh();
}

void TextField::setPlaceholderFont(const std::string& font, float size) {
    if (m_placeholderLabel) m_window->removeChild(m_placeholderLabel);
    m_placeholderLabel = m_window->add(TextLabel::create({}, font, size, {}, HAlign::left), {0, 0}, Anchor::left);
    refresh();
}

void TextField::setFontColor(Color3 color) {
    m_fontColor = color;
    refresh();
}

void TextField::setPlaceholderColor(Color3 color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setMasked(bool masked) {
    m_masked = masked;
    refresh();
}

void TextField::setContentSize(Size size) {
    Node::setContentSize(size);
    refresh();
}

void TextField::refresh() {
    const bool hinting = m_text.empty() && !isEditing();
    const std::string shown = m_masked ? encodeUtf8(std::u32string(decodeUtf8(m_text).size(), kMaskCharacter)) : m_text;
    const bool hintingHere = hinting && !m_placeholderLabel;
    m_label->setText(hintingHere ? m_placeholder : shown);
    m_label->setColor(hintingHere ? m_placeholderColor : m_fontColor);
    if (m_placeholderLabel) {
        m_placeholderLabel->setText(m_placeholder);
        m_placeholderLabel->setColor(m_placeholderColor);
        m_placeholderLabel->setVisible(hinting);
        m_placeholderLabel->setPosition({kSideMargin, getHeight() / 2});
    }
    m_window->setContentSize(getContentSize());

    // While editing, the end of a long text stays in view.
    const float overflow = isEditing() ? std::max(m_label->getWidth() + 2 * kSideMargin - getWidth(), 0.0f) : 0;
    m_label->setPosition({kSideMargin - overflow, getHeight() / 2});
    m_caret->setColor(m_fontColor);
    m_caret->setContentSize({kCaretWidth, m_label->getFontSize()});
    m_caret->setPosition(m_label->getPosition() + Vec2(m_label->getWidth(), -m_caret->getHeight() / 2));
}

// ---- Editing

bool TextField::isEditing() const {
    return Keyboard::shared().getFocus() == this;
}

void TextField::beginEditing() {
    if (isEditing()) return;
    Keyboard::shared().endEditing();
    Keyboard::shared().m_focus = this;
    m_caret->runAction(forever(sequence(showSelf(), delay(kCaretBlinkSeconds), hideSelf(), delay(kCaretBlinkSeconds))));
    refresh();
    notify(m_onBegin);
}

void TextField::endEditing() {
    if (!isEditing()) return;
    Keyboard::shared().m_focus = nullptr;
    m_caret->stopAllActions();
    m_caret->setVisible(false);
    refresh();
    if (isRunning()) notify(m_onEnd);
}

void TextField::insert(const std::string& utf8) {
    std::u32string characters = decodeUtf8(m_text);
    for (const char32_t character : decodeUtf8(utf8)) {
        if (m_maxLength > 0 && std::ssize(characters) >= m_maxLength) break;
        const bool allowed =
            m_inputMode == InputMode::numeric ? character >= '0' && character <= '9' : character >= ' ';
        if (allowed) characters += character;
    }
    edit(encodeUtf8(characters));
}

void TextField::deleteBackward() {
    std::u32string characters = decodeUtf8(m_text);
    if (!characters.empty()) characters.pop_back();
    edit(encodeUtf8(characters));
}

void TextField::edit(const std::string& text) {
    if (text == m_text) return;
    setText(text);
    notify(m_onChange, text);
}

void TextField::onKeyboardWillShow(const Rect&) {}

void TextField::onKeyboardWillHide() {}

void TextField::onExit() {
    Node::onExit();
    endEditing();
}

bool TextField::onTouchBegan(Touch& touch) {
    return isVisibleInTree() && containsWorldPoint(touch.getLocation()) && !isClippedAt(touch.getLocation());
}

void TextField::onTouchEnded(Touch& touch) {
    if (isVisibleInTree() && containsWorldPoint(touch.getLocation())) beginEditing();
}

}  // namespace engine
