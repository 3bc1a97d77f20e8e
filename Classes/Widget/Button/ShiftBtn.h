#pragma once

#include "Prelude.h"

/// A button that shows the next of its pictures with each press, and then runs its callback.
class ShiftBtn : public MenuItem {
public:
    static ShiftBtn* create(const std::vector<std::string>& pictures, MenuCallback callback);
    ShiftBtn(const std::vector<std::string>& pictures, MenuCallback callback);

    /// Takes the callback, makes a picture of each name and shows the first.
    bool initWithInfo(const std::vector<std::string>& pictures, MenuCallback callback);

    void activate() override;
    int getIdx() const { return m_index; }
    /// Wraps around, and runs no callback.
    void setIdx(unsigned index);

private:
    void showImage();

    std::vector<Ref<Sprite>> m_images;
    int m_index = 0;
    Sprite* m_shown = nullptr;
};
