#pragma once

#include "engine/Text/Label.h"

namespace engine {

/// An edit box, anchored at its centre, with no background of its own. A tap starts editing; return, or a touch
/// anywhere else, ends it before any button's handler runs. It takes no touch while it or an ancestor is hidden.
class TextField : public Node {
public:
    /// `numeric` takes only the digits 0 to 9.
    enum class InputMode { any, numeric };
    /// The key that a soft keyboard shows for ending the editing: its usual return key, or one marked done.
    enum class ReturnKey { normal, done };

    /// Swallows its touches, at priority 0 until `setTouchPriority`.
    explicit TextField(Size size);
    static TextField* create(Size size);

    const std::string& getText() const { return m_text; }
    /// Calls no callback and ignores the length limit and the mode.
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    /// The font of both the text and the placeholder, unless the placeholder has one of its own.
    void setFont(const std::string& font, float size);
    void setPlaceholderFont(const std::string& font, float size);
    /// White and grey at first.
    void setFontColor(Color3 color);
    void setPlaceholderColor(Color3 color);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    /// `normal` until set. The desktop keyboard has only its own return key, which ends the editing either way.
    void setReturnKey(ReturnKey key) { m_returnKey = key; }
    ReturnKey getReturnKey() const { return m_returnKey; }
    /// Shows a dot for each character.
    void setMasked(bool masked);

    void setOnBegin(std::function<void()> callback) { m_onBegin = std::move(callback); }
    void setOnChange(std::function<void(const std::string& text)> callback) { m_onChange = std::move(callback); }
    /// Called however the editing ends, except by the field leaving the scene.
    void setOnEnd(std::function<void()> callback) { m_onEnd = std::move(callback); }

    void beginEditing();
    void endEditing();
    bool isEditing() const;
    /// For `Keyboard`.
    void insert(const std::string& utf8);
    void deleteBackward();

    /// For platforms with a soft keyboard, whose rectangle is in world coordinates.
    virtual void onKeyboardWillShow(const Rect& keyboard);
    virtual void onKeyboardWillHide();

    void setContentSize(Size size) override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void edit(const std::string& text);
    void refresh();

    std::string m_text;
    std::string m_placeholder;
    Ref<Node> m_window;
    Ref<TextLabel> m_label;
    /// Null while the placeholder shows in the text's font.
    Ref<TextLabel> m_placeholderLabel;
    Ref<Node> m_caret;
    std::function<void()> m_onBegin;
    std::function<void(const std::string&)> m_onChange;
    std::function<void()> m_onEnd;
    Color3 m_fontColor{255, 255, 255};
    Color3 m_placeholderColor{166, 166, 166};
    InputMode m_inputMode = InputMode::any;
    ReturnKey m_returnKey = ReturnKey::normal;
    int m_maxLength = 0;
    bool m_masked = false;
};

}  // namespace engine
