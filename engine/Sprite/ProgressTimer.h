#pragma once

#include "engine/Sprite/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a clock's sweep. Anchored at its centre; starts at 0 %.
/// The sprite's own colour, opacity, blend and shader apply, and so do the timer's colour and opacity.
class ProgressTimer : public Node {
public:
    /// A bar grows from the left, unless `setBar` says otherwise; a radial one sweeps clockwise from twelve o'clock.
    enum class Type { bar, radial };

    ProgressTimer(Sprite* sprite, Type type);
    static ProgressTimer* create(Sprite* sprite, Type type);
    static ProgressTimer* createBar(const std::string& picture, float percentage = 0);

    /// Makes it a bar that grows outward from `midpoint` (fractions of the size) along the axes whose `changeRate` is
    /// 1: (0, 0) and (1, 0) from the left, (1, 0) and (1, 0) from the right, (0, 0) and (0, 1) from the bottom.
    void setBar(Vec2 midpoint, Vec2 changeRate);

    /// Held within 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }
    std::string getPictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vec2> getBarOutline() const;
    std::vector<Vec2> getRadialOutline() const;

    Ref<Sprite> m_sprite;
    Type m_type;
    Vec2 m_midpoint{0, 0};
    Vec2 m_changeRate{1, 0};
    float m_percentage = 0;
};

}  // namespace engine
