/*
 * Draws the tutorial's speaker with her bubble, and the arrow that bobs beside a marked point.
 * Both start hidden and are reused from step to step, so each call that shows them sets their
 * place and look anew.
 */
#include "Scene/Guide/GuideSpeech.h"

#include "Manager/Resources/Assets.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr Vec2 kLeftBubbleOffset{-60, -60};
constexpr Vec2 kRightBubbleOffset{250, 0};
constexpr float kBobSeconds = 0.5f;
}  // namespace

GuideSpeech::GuideSpeech(float textWidth) {
    assets::loadSheet("image/ui/guide-0");
    assets::loadAplSheet("image/ui/guide_apl-0");
    m_figure = ui::sprite(this, "guide_guider.png", {});
    m_bubble = ui::sprite(this, "guide_info_bg_1.png", {});
    m_text = ui::paragraph(m_bubble, "", 22, textWidth, {15, 88});
    setVisible(false);
}

void GuideSpeech::say(const std::string& text, Side side, Vec2 figurePosition, float scale) {
    m_figure->setPosition(figurePosition);
    m_figure->setScale(scale);
    m_bubble->setScale(scale);
    // Must follow the figure's setPosition, since the bubble is placed by an offset from where the
    // figure stands.
    setDialogLeft(side == Side::left);
    setText(text);
    setVisible(true);
}

void GuideSpeech::hide() {
    setText("");
    setVisible(false);
}

void GuideSpeech::setDialogLeft(bool left) {
    m_figure->setFlipX(left);
    m_bubble->setPicture(left ? "guide_info_bg_2.png" : "guide_info_bg_1.png");
    m_bubble->setPosition(m_figure->getPosition() + (left ? kLeftBubbleOffset : kRightBubbleOffset));
}

GuideArrow::GuideArrow() : Sprite("guide_arrow.png") {
    setVisible(false);
}

void GuideArrow::point(Direction direction, Vec2 position, std::optional<float> bob) {
    const bool up = direction == Direction::up;
    const Vec2 way{0, bob.value_or(up ? kBob : -kBob)};
    // Without this, a second call would add its bob to the one still running. The bob moves by
    // `way` and back, so it does not drift from `position`.
    stopAllActions();
    setPosition(position);
    setFlipY(up);
    setVisible(true);
    runAction(forever(sequence(moveBy(kBobSeconds, way), moveBy(kBobSeconds, -way))));
}
