/*
 * Draws a picture as a grid of nine quads whose corners keep their size while the middle row and
 * column stretch. The borders are cut twice, first to fit the picture and then to fit the node,
 * and matching cells of the two grids are drawn onto each other.
 */
#include "engine/Sprite/NineSlice.h"

#include "engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr int kSlices = 3;

/// Where the slices along one axis begin and end. Borders that do not fit shrink, leaving `leastMiddle`.
std::array<float, kSlices + 1> cuts(float length, float border, float leastMiddle) {
    // A length of 40 with borders of 30 and a least middle of 1 gives borders of 19.5, so the cuts
    // are 0, 19.5, 20.5 and 40. A negative border becomes 0, which leaves everything to the
    // middle.
    border = std::clamp(border, 0.0f, std::max(length - leastMiddle, 0.0f) / 2);
    return {0, border, length - border, length};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchorPoint(Anchor::center);
}

NineSlice::NineSlice(const std::string& picture, Insets insets) : NineSlice() {
    setPicture(picture, insets);
}

NineSlice* NineSlice::create(const std::string& picture, Insets insets) {
    return make<NineSlice>(picture, insets);
}

NineSlice* NineSlice::create(const std::string& picture, Insets insets, Size size) {
    NineSlice* slice = create(picture, insets);
    slice->setContentSize(size);
    return slice;
}

void NineSlice::setPicture(const std::string& picture, Insets insets) {
    m_frame = SpriteFrame::resolve(picture);
    const Size size = getPictureSize();
    const bool byThirds = insets.horizontal == 0 && insets.vertical == 0;
    // Rounded down to whole pixels: a width of 100 gives borders of 33 and a middle of 34.
    m_insets = byThirds ? Insets{std::floor(size.width / kSlices), std::floor(size.height / kSlices)} : insets;
    if (getContentSize() == Size()) Node::setContentSize(size);
}

Size NineSlice::getPictureSize() const {
    return m_frame ? m_frame->getSize() : Size();
}

std::string NineSlice::getPictureName() const {
    return m_frame ? m_frame->getName() : std::string();
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame) return;
    const Rect source = m_frame->getRect();
    const auto sourceX = cuts(source.size.width, m_insets.horizontal, 1);
    const auto sourceY = cuts(source.size.height, m_insets.vertical, 1);
    // Starts from the border already fitted to the picture, so that it is drawn unscaled where
    // there is room. Here the middle may vanish: a width of 50 with borders of 30 gives 25, 0 and
    // 25.
    const auto x = cuts(getWidth(), sourceX[1], 0);
    const auto y = cuts(getHeight(), sourceY[1], 0);
    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            const Rect area(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            // Rows count upward in the node but texels run downward, so row 0 takes the strip that
            // ends at the bottom edge of the source.
            const Rect texels(source.minX() + sourceX[column], source.maxY() - sourceY[row + 1],
                              sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]);
            renderer.drawQuad({m_frame->getTexture()}, state, area, texels);
        }
    }
}

}  // namespace engine
