#pragma once

#include "Prelude.h"

/// A text field that works out how far the view would have to rise to clear the soft keyboard. It moves nothing.
class EditBox : public TextField {
public:
    using TextField::TextField;

    void onKeyboardWillShow(const Rect& keyboard) override;
    void onKeyboardWillHide() override {}
    float getAdjustment() const { return m_adjustment; }

private:
    float m_adjustment = 0;
};
