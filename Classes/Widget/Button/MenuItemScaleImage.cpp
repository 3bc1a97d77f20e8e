/*
 * Implements picture buttons that animate their own scale, and a variant that can be shown as
 * selected. The press and bounce scales are worked out from a stored resting scale, which
 * `setScale` updates. The image is a child at the button's corner and decides the button's size,
 * while the selected look only swaps its picture and shows a border.
 */
#include "Widget/Button/MenuItemScaleImage.h"

#include "Widget/GraySprite.h"

namespace {
constexpr int kPressActionTag = static_cast<int>(0xC0C05002);
constexpr float kPressedScale = 0.85f;
constexpr float kBounceScale = 1.2f;
}  // namespace

MenuItemScaleImage* MenuItemScaleImage::create(const std::string& picture, MenuCallback callback, bool gray) {
    return make<MenuItemScaleImage>(picture, std::move(callback), gray);
}

MenuItemScaleImage::MenuItemScaleImage(const std::string& picture, MenuCallback callback, bool gray) {
    initWithImage(picture, std::move(callback), gray);
}

bool MenuItemScaleImage::initWithImage(const std::string& picture, MenuCallback callback, bool gray) {
    setCallback(std::move(callback));
    m_restingScale = 1;
    m_grayWhenDisabled = gray;
    // Only a `GraySprite` can be turned grey by `setEnabled`, so the flag has to be known when the
    // image is made.
    setImage(gray ? GraySprite::create(picture) : Sprite::create(picture));
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void MenuItemScaleImage::setImage(Node* image) {
    if (!image) return;
    if (m_image) m_image->removeFromParent();
    m_image = add(image, {0, 0}, Anchor::bottomLeft);
    setContentSize(image->getContentSize());
}

void MenuItemScaleImage::changeImage(const std::string& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_image)) sprite->setPicture(picture);
}

void MenuItemScaleImage::reset() {
    stopActionByTag(kPressActionTag);
    // The base method is enough, since the resting scale itself does not change.
    MenuItem::setScale(m_restingScale);
}

void MenuItemScaleImage::setScale(float scale) {
    MenuItem::setScale(scale);
    m_restingScale = scale;
}

void MenuItemScaleImage::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    // This ends every action on the button, including those that a caller has started. The target
    // comes from the resting scale and not from the current one, so quick presses do not add up: a
    // button resting at 2 shrinks to 1.7, bounces to 2.4 and returns to 2.
    stopAllActions();
    runAction(scaleTo(0.03f, m_restingScale * kPressedScale), kPressActionTag);
}

void MenuItemScaleImage::unselected() {
    // The base state is cleared before the check, so a button disabled during a press does not
    // stay selected; it only skips the bounce.
    MenuItem::unselected();
    if (!isEnabled()) return;
    stopAllActions();
    runAction(sequence(scaleTo(0.03f, m_restingScale * kBounceScale), scaleTo(0.02f, m_restingScale)));
}

void MenuItemScaleImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    auto* sprite = dynamic_cast<GraySprite*>(m_image);
    if (m_grayWhenDisabled && sprite) sprite->setIsGray(!enabled);
}

MenuItemSelectImage* MenuItemSelectImage::create(const std::string& normal, const std::string& selected,
                                                 MenuCallback callback, bool gray) {
    return make<MenuItemSelectImage>(normal, selected, std::move(callback), gray);
}

MenuItemSelectImage::MenuItemSelectImage(const std::string& normal, const std::string& selected, MenuCallback callback,
                                         bool gray) {
    initWithImage(normal, selected, std::move(callback), gray);
}

bool MenuItemSelectImage::initWithImage(const std::string& normal, const std::string& selected, MenuCallback callback,
                                        bool gray) {
    // This comes first, because the border is sized from the button: an image of 100 by 80 gets a
    // border of 102 by 82.
    MenuItemScaleImage::initWithImage(normal, std::move(callback), gray);
    m_normalPicture = normal;
    m_selectedPicture = selected;
    m_border = addCentered(NineSlice::create("icon_border_select.png", {50, 30}, {getWidth() + 2, getHeight() + 2}));
    m_border->setVisible(false);
    return true;
}

void MenuItemSelectImage::select(bool selected) {
    m_border->setVisible(selected);
    changeImage(selected ? m_selectedPicture : m_normalPicture);
}

void MenuItemSelectImage::setBorderSize(Size size) {
    m_border->setContentSize(size);
}
