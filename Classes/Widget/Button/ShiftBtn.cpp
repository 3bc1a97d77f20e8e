/*
 * Cycles through a fixed set of pictures, with one of them attached as a child at a time.
 * `m_images` holds references to them all, so a picture taken off the button lives on until its
 * next turn.
 */
#include "Widget/Button/ShiftBtn.h"

ShiftBtn* ShiftBtn::create(const std::vector<std::string>& pictures, MenuCallback callback) {
    return make<ShiftBtn>(pictures, std::move(callback));
}

ShiftBtn::ShiftBtn(const std::vector<std::string>& pictures, MenuCallback callback) {
    initWithInfo(pictures, std::move(callback));
}

bool ShiftBtn::initWithInfo(const std::vector<std::string>& pictures, MenuCallback callback) {
    setCallback(std::move(callback));
    for (const std::string& picture : pictures) m_images.emplace_back(Sprite::create(picture));
    setIdx(0);
    return true;
}

void ShiftBtn::activate() {
    // The index moves first, so the callback already reads the new one from `getIdx`. With three
    // pictures, a press at index 2 leads to 3 % 3 = 0.
    setIdx(m_index + 1);
    MenuItem::activate();
}

void ShiftBtn::setIdx(unsigned index) {
    if (m_images.empty()) return;
    m_index = static_cast<int>(index % m_images.size());
    showImage();
}

void ShiftBtn::showImage() {
    if (m_shown) m_shown->removeFromParent();
    m_shown = add(m_images[m_index].get(), {0, 0}, Anchor::bottomLeft);
    setContentSize(m_shown->getContentSize());
}
