/*
 * Shows an item's picture with a grade frame and a count on a border that is the icon sprite
 * itself. The parts are made when first needed, by their getters, so code that must not create one
 * tests the member instead. Pictures come through one request, which `updateInfo` and
 * `showPicRect` cancel so that a late answer cannot replace newer content.
 */
#include "Widget/Icon/BaseIcon.h"

#include "Widget/Kit/Build.h"

namespace {
// The grade frame lies under the picture, and the count above both.
constexpr int kGradeZ = 1;
constexpr int kPictureZ = 2;
constexpr int kCountZ = 3;
constexpr Vec2 kCountOffset{30, -32};
constexpr std::array kGradeFrames{"icon_border_white.png", "icon_border_green.png", "icon_border_blue.png",
                                  "icon_border_purple.png", "icon_border_orange.png"};
}  // namespace

BaseIcon* BaseIcon::create() {
    return make<BaseIcon>();
}

// Without its border frame an icon is still made, empty: no factory answers null, which every caller would follow.
BaseIcon::BaseIcon(IconType type) : Sprite("icon_border.png"), m_type(type) {}

void BaseIcon::updateInfo() {
    // An emptied icon takes no picture that was asked for before.
    m_request.cancel();
    // The parts are kept and only emptied, ready for the icon's next use.
    if (m_picture) m_picture->setTexture(nullptr);
    if (m_gradeFrame) m_gradeFrame->setTexture(nullptr);
    if (m_count) m_count->setText("");
}

void BaseIcon::setBg(const std::string& picture) {
    setPicture(picture);
    // The new border may differ in size, which moves the centre that the parts are placed by.
    placeParts();
}

void BaseIcon::setPic(const std::string& path) {
    // Else a reused icon whose new picture is slow, or never comes, goes on showing what it held before.
    if (m_picture && !m_request.wants(path)) m_picture->setTexture(nullptr);
    m_request.ask(path, this, [this](Texture* texture) { showPic(texture); });
}

void BaseIcon::showPic(Texture* texture) {
    if (!texture) m_request.cancel();
    getPic()->setTexture(texture);
    // The picture may have been made just now, so it is given the state last set by
    // `setPicEnable`.
    showEnabled(m_picture);
}

void BaseIcon::showPicRect(Texture* texture, Rect rect) {
    // A picture asked for before would replace this one when it came.
    m_request.cancel();
    // Without a texture the old picture stays, though the request is already gone.
    if (texture) getPic()->setTexture(texture, rect);
}

void BaseIcon::setGrade(int grade) {
    // Grades 1 to 5 take the frame at grade - 1, so 3 is blue; others clear the frame.
    if (grade >= 1 && grade <= std::ssize(kGradeFrames)) {
        getGradeFlag()->setPicture(kGradeFrames[grade - 1]);
    } else {
        getGradeFlag()->setTexture(nullptr);
    }
}

void BaseIcon::setPicEnable(bool enabled) {
    // Kept even for an icon that cannot turn grey, as `showEnabled` reads it later.
    m_picEnabled = enabled;
    if (!m_grayCapable) return;
    showEnabled(getPic());
    showEnabled(getGradeFlag());
}

void BaseIcon::showEnabled(Sprite* part) const {
    // The cast gives null for a plain sprite or a missing part, and nothing happens.
    if (auto* grayable = dynamic_cast<GraySprite*>(part)) grayable->setIsGray(!m_picEnabled);
}

void BaseIcon::setCount(int count) {
    setCountInfo(std::to_string(count));
}

void BaseIcon::setCountInfo(const std::string& text) {
    getCountLabel()->setText(text);
    // Each new text turns white again, so a colour must be set after it, as `setCurAndNeed` does.
    setCountColor(GAME_WHITE);
}

void BaseIcon::setCountColor(Color3 color) {
    getCountLabel()->setColor(color);
}

void BaseIcon::setCurAndNeed(int cur, int need) {
    setCountInfo(fmt::format("{}/{}", cur, need));
    // Having 3 of 5 reads "3/5" in the colour for too few; 5 of 5 counts as enough.
    setCountColor(ui::enoughColor(cur >= need));
}

Sprite* BaseIcon::getPic() {
    if (!m_picture) m_picture = addPart(kPictureZ);
    return m_picture;
}

Sprite* BaseIcon::getGradeFlag() {
    if (!m_gradeFrame) m_gradeFrame = addPart(kGradeZ);
    return m_gradeFrame;
}

Label* BaseIcon::getCountLabel() {
    if (!m_count) {
        // Anchored at its right end, a longer count grows to the left.
        m_count = ui::bitmapLabel(this, "", getContentCenter() + kCountOffset)
                      .scale(0.75f)
                      .anchor(Anchor::bottomRight)
                      .z(kCountZ);
    }
    return m_count;
}

Sprite* BaseIcon::addPart(int z) {
    // The kind of sprite is fixed here, so `m_grayCapable` has to be set before a part is first
    // asked for.
    return addCentered(m_grayCapable ? GraySprite::create() : Sprite::create(), z);
}

void BaseIcon::placeParts() {
    if (m_picture) m_picture->setPosition(getContentCenter());
    if (m_gradeFrame) m_gradeFrame->setPosition(getContentCenter());
    if (m_count) m_count->setPosition(getContentCenter() + kCountOffset);
}
