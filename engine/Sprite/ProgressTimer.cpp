/*
 * Draws part of a sprite's picture as a fan of triangles. The percentage is turned into an outline
 * in fractions of the picture, a rectangle for a bar or a polygon round the centre for a sweep,
 * and each outline point is then mapped to a place in the node and to a texel. The sprite is not
 * drawn itself; it lends its frame, flips, tint and material.
 */
#include "engine/Sprite/ProgressTimer.h"

#include "engine/Render/Renderer.h"
#include "engine/Render/Tint.h"

namespace engine {
namespace {

constexpr float kFull = 100;

/// The shown stretch of one axis of a bar, in fractions of its length.
std::pair<float, float> barExtent(float midpoint, float changeRate, float share) {
    // A change rate of 0 keeps the whole axis, and 1 shows just the share.
    const float length = std::lerp(1.0f, share, changeRate);
    // Centred on the midpoint, then pushed back inside: a share of 0.4 spans 0.3 to 0.7 from
    // midpoint 0.5, 0 to 0.4 from 0 and 0.6 to 1 from 1.
    const float start = std::clamp(midpoint - length / 2, 0.0f, std::max(1 - length, 0.0f));
    return {start, start + length};
}

/// Where a ray from the centre of the unit square, clockwise from twelve o'clock, leaves it.
Vec2 edgePoint(float degrees) {
    const Vec2 ray(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
    // Scales the longer component to one half, the distance from the centre to a side: 45 degrees
    // gives (1, 1) and 90 gives (1, 0.5).
    return Anchor::center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : m_type(type) {
    setAnchorPoint(Anchor::center);
    setSprite(sprite);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite, Type type) {
    return make<ProgressTimer>(sprite, type);
}

ProgressTimer* ProgressTimer::createBar(const std::string& picture, float percentage) {
    ProgressTimer* bar = create(Sprite::create(picture), Type::bar);
    bar->setPercentage(percentage);
    return bar;
}

void ProgressTimer::setBar(Vec2 midpoint, Vec2 changeRate) {
    m_type = Type::bar;
    m_midpoint = midpoint;
    m_changeRate = changeRate;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN, which fails the comparison, becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // Copied once; a later change of the sprite's size is not followed. Null keeps the old size.
    if (sprite) Node::setContentSize(sprite->getContentSize());
}

std::string ProgressTimer::getPictureName() const {
    return m_sprite ? m_sprite->getPictureName() : std::string();
}

std::vector<Vec2> ProgressTimer::getBarOutline() const {
    const auto [left, right] = barExtent(m_midpoint.x, m_changeRate.x, m_percentage / kFull);
    const auto [bottom, top] = barExtent(m_midpoint.y, m_changeRate.y, m_percentage / kFull);
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

std::vector<Vec2> ProgressTimer::getRadialOutline() const {
    const float sweep = 360 * m_percentage / kFull;
    std::vector<Vec2> outline{Anchor::center, Anchor::top};
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Strictly less, as the sweep's own end point is added below and would double a corner it
        // falls on. At 25 % the outline is the centre, the top, the 45 degree corner and the
        // middle of the right side.
        if (corner < sweep) outline.push_back(edgePoint(corner));
    }
    outline.push_back(edgePoint(sweep));
    return outline;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame* frame = m_sprite ? m_sprite->getFrame() : nullptr;
    if (!frame) return;
    const Rect area = frame->getArea();
    const Rect source = frame->getRect();
    const auto cornerAt = [&](Vec2 share) {
        // Flips change only which texel is shown, so a flipped picture still fills from the same
        // side.
        const Vec2 shown(m_sprite->isFlipX() ? 1 - share.x : share.x, m_sprite->isFlipY() ? 1 - share.y : share.y);
        return Corner{area.origin + Vec2(share.x * area.size.width, share.y * area.size.height),
                      {source.minX() + shown.x * source.size.width, source.maxY() - shown.y * source.size.height}};
    };

    const Material material{frame->getTexture(), m_sprite->getBlend(), m_sprite->getShader()};
    const DrawState tinted{state.transform, modulate(state.color, m_sprite->getColor()),
                           modulate(state.opacity, m_sprite->getOpacity())};
    const std::vector<Vec2> fan = m_type == Type::bar ? getBarOutline() : getRadialOutline();
    // Each triangle joins the first point to two neighbours, which is why the sweep's outline
    // begins with the centre. At 0 % its one triangle has no area.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        renderer.drawTriangle(material, tinted, {cornerAt(fan[0]), cornerAt(fan[i - 1]), cornerAt(fan[i])});
    }
}

}  // namespace engine
