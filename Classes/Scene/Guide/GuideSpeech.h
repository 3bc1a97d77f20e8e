#pragma once

#include "Prelude.h"

/// The guide and her speech bubble. She is silent and hidden until she says something.
class GuideSpeech : public Node {
public:
    /// Where the bubble is. The guide always faces it.
    enum class Side { left, right };

    /// Also loads the tutorial's pictures.
    explicit GuideSpeech(float textWidth);

    void say(const std::string& text, Side side, Vec2 figurePosition, float scale = 1);
    void setText(const std::string& text) { m_text->setText(text); }
    void hide();
    void setDialogLeft(bool left);

private:
    Sprite* m_figure;
    Sprite* m_bubble;
    Label* m_text;
};

/// The tutorial's arrow, which bobs towards what it points at.
class GuideArrow : public Sprite {
public:
    enum class Direction { down, up };

    /// How far it bobs.
    static constexpr float kBob = 30;

    GuideArrow();

    /// Shows the arrow at `position`. It bobs by `bob` along y, by default the way that it points.
    void point(Direction direction, Vec2 position, std::optional<float> bob = {});
};
