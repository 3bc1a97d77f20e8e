// What the scene graph and the renderer add to the driver's own work.

#include "Measuring.h"
#include "Prelude.h"
#include "engine/Render/Gl.h"
#include "engine/Render/Renderer.h"
#include "support/OffscreenGl.h"

#include <GLES2/gl2.h>

namespace {

constexpr int kSprites = 400;
constexpr int kSide = 96;
constexpr int kSheetColumns = 8;
constexpr int kSheetSide = kSide * kSheetColumns;
constexpr int kWidth = 1136;
constexpr int kHeight = 640;

Rect placeOf(int sprite) {
    // Scattered but repeatable, as both ways of drawing need the same places. Sprite 8 lands at x
    // = 1096 % 1040 = 56 and y = 472. Taking the side off the range keeps each quad wholly on the
    // canvas.
    return {sprite * 137 % (kWidth - kSide), sprite * 59 % (kHeight - kSide), kSide, kSide};
}

Rect cellOf(int sprite) {
    // Goes through the sheet row by row and starts again after 64 cells: sprite 70 gets column 6
    // and row 0, so its cell begins at (576, 0).
    return {sprite % kSheetColumns * kSide, sprite / kSheetColumns % kSheetColumns * kSide, kSide, kSide};
}

/// Translucent, so that every pixel is blended.
Texture* makeSheet() {
    std::vector<std::uint8_t> pixels(kSheetSide * kSheetSide * sizeof(Color4));
    // Every fourth byte is the alpha, 200; the colour bytes stay at 198 or less, so no colour
    // exceeds its alpha.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % sizeof(Color4) == 3 ? 200 : i % 199;
    return make<Texture>(Image(kSheetSide, kSheetSide, std::move(pixels)), "sheet");
}

Node* makeSprites(Texture* sheet) {
    Node* root = Node::create();
    for (int i = 0; i < kSprites; ++i)
        root->add(Sprite::createWithFrame(SpriteFrame::create(sheet, cellOf(i))), placeOf(i).center());
    return root;
}

/// The same quads from ready vertices, in one call. It goes on with the program and the state that the renderer left.
class BareLoop {
public:
    BareLoop() {
        for (int i = 0; i < kSprites; ++i) {
            const Rect place = placeOf(i);
            const Rect cell = cellOf(i);
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                m_positions.push_back(place.origin + corner * kSide);
                // The vertical direction is turned round, since a place is measured from the
                // bottom and a cell from the top: the lower left corner of sprite 0 takes the
                // texel (0, 96 / 768) = (0, 0.125).
                m_texels.push_back((cell.origin + Vec2(corner.x, 1 - corner.y) * kSide) / kSheetSide);
            }
        }
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glVertexAttribPointer(gl::position, 2, GL_FLOAT, GL_FALSE, 0, m_positions.data());
        glVertexAttribPointer(gl::texCoord, 2, GL_FLOAT, GL_FALSE, 0, m_texels.data());
        // All quads are plain white, so one constant colour replaces the array.
        glDisableVertexAttribArray(gl::color);
        glVertexAttrib4f(gl::color, 1, 1, 1, 1);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_positions.size()));
    }

private:
    std::vector<Vec2> m_positions;
    std::vector<Vec2> m_texels;
};

/// Counts all threads, since a software driver rasterises on its own.
template <class Drawing>
double millisecondsToFinish(Drawing draw) {
    const auto drawAndFinish = [&] {
        draw();
        // Waits for the drawing to end, so that its cost isn't counted in the next measurement.
        glFinish();
    };
    return millisecondsOf(drawAndFinish, CLOCK_PROCESS_CPUTIME_ID);
}

void sprites(benchmark::State& state) {
    replaceOffscreenContext();
    Texture canvas(Image(kWidth, kHeight), "canvas");
    const gl::Framebuffer framebuffer(canvas);
    const Ref<Node> root = makeSprites(makeSheet());
    const BareLoop bareLoop;
    const auto drawNodes = [&] {
        Renderer renderer(Renderer::Target::screen, {kWidth, kHeight}, {0, 0, kWidth, kHeight});
        root->render(renderer, {});
    };

    // The nodes go first, as the bare loop relies on the state they leave. The ratio means
    // something only if both produce the same pixels, so this is checked before anything is timed.
    drawNodes();
    const Image picture = framebuffer.readBottomUp();
    bareLoop.draw();
    if (framebuffer.readBottomUp().getPixels() != picture.getPixels()) state.SkipWithError("the pictures differ");

    std::vector<double> ratios;
    while (state.KeepRunning()) {
        const double withNodes = millisecondsToFinish(drawNodes);
        // Both are measured back to back, so a change in the machine's load tends to affect them
        // alike. A ratio of 2 means that the nodes took twice the bare loop's time.
        ratios.push_back(withNodes / millisecondsToFinish([&] { bareLoop.draw(); }));
    }
    // After `SkipWithError` the loop doesn't run, and there is no ratio to take a median of.
    if (!ratios.empty()) state.counters["sprites"] = median(ratios);
}

}  // namespace

BENCHMARK(sprites)->Iterations(100);
