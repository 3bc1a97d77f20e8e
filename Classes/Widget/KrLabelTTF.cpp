/*
 * Builds text labels with an optional shadow and outline. The shorter `create` overloads fill in
 * defaults and forward to the longest one, which makes the label and then applies both effects.
 * The stroke setting is remembered, because a later colour change has to redo the outline.
 */
#include "Widget/KrLabelTTF.h"

namespace {
constexpr Vec2 kShadowOffset{0, -1.5f};
constexpr float kStrokeWidth = 0.5f;
}  // namespace

KrLabelTTF* KrLabelTTF::create(const std::string& text, float fontSize, bool shadow, bool stroke) {
    return create(text, fontSize, Size(), HAlign::center, shadow, stroke);
}

KrLabelTTF* KrLabelTTF::create(const std::string& text, float fontSize, Size dimensions, HAlign alignment, bool shadow,
                               bool stroke) {
    return create(text, fontSize, dimensions, alignment, VAlign::top, shadow, stroke);
}

KrLabelTTF* KrLabelTTF::create(const std::string& text, float fontSize, Size dimensions, HAlign alignment,
                               VAlign verticalAlignment, bool shadow, bool stroke) {
    auto* label = make<KrLabelTTF>(text, GAME_FONT, fontSize, dimensions, alignment, verticalAlignment);
    label->setEnableShadow(shadow);
    label->setEnableStroke(stroke);
    return label;
}

void KrLabelTTF::setEnableShadow(bool enabled) {
    if (enabled) enableShadow(kShadowOffset);
}

void KrLabelTTF::setEnableStroke(bool enabled) {
    m_stroke = enabled;
    if (enabled) enableStroke(getColor(), kStrokeWidth);
}

void KrLabelTTF::setColor(Color3 color) {
    TextLabel::setColor(color);
    // The base call recolours the text alone, so the outline is applied again here or it would
    // keep the old colour.
    if (m_stroke) enableStroke(color, kStrokeWidth);
}
