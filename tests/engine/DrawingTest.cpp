/*
 * Draws small scenes into an offscreen GL context and checks single pixels or pixel counts of the
 * captured picture. A test fills the scene, calls shoot(), then reads through at() and
 * countPixels(), which see the last capture only, so a changed scene needs another shoot().
 * SetUp() creates the context before it loads the sheet, and TearDown() fails a test that left
 * text in errors. Sprites without an explicit anchor are placed by their centre: a 10 x 10 patch
 * at {5, 5} covers 0 to 10 on both axes.
 */
#include "StageFixture.h"
#include "support/OffscreenGl.h"

using namespace engine;

namespace {

// Colour channels may be off by 2, which absorbs rounding, but alpha must match exactly.
MATCHER_P(IsColor, expected, testing::PrintToString(expected)) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && arg.a == expected.a;
}

/// The stage with an ES 2.0 context that needs no display.
class Drawing : public StageFixture {
protected:
    void SetUp() override {
        replaceOffscreenContext();
        writeSheet();
        SpriteFrameCache::addSheet("art/sheet.plist");
        // Each cell becomes 20 x 20 pixels, so the picture is 40 x 40 with red at the top left;
        // the quarter a pixel hits reveals turning, mirroring and clipping.
        writePicture("art/quarters.png", {{kRed, kGreen}, {kBlue, kWhite}}, 20);
    }

    void TearDown() override { EXPECT_EQ(errors, ""); }

    void shoot() { m_shot = director.capture(); }

    /// The pixel of the last shot whose bottom left corner is the point, y up.
    Color4 at(int x, int y) const { return m_shot.getPixel(x, m_shot.getHeight() - 1 - y); }

    // Upper bounds are excluded, so {0, 0, 40, 40} visits 1600 pixels, and colours must match
    // exactly.
    int countPixels(const Rect& area, Color4 color) const {
        int count = 0;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
                count += at(x, y) == color;
        }
        return count;
    }

    /// A 10 x 10 sprite of one colour.
    Sprite* patch(Color4 color) {
        // Naming the file after the colour keeps patches of different colours from overwriting
        // each other's picture.
        const std::string file = "art/" + testing::PrintToString(color) + ".png";
        writePicture(file, {{color}});
        return Sprite::create(file);
    }

private:
    Image m_shot;
};

TEST_F(Drawing, FollowsZOrderInOneCallForOneSheet) {
    Node* parent = scene->add(Sprite::create("f0.png"), {0, 0}, Anchor::bottomLeft);
    parent->add(Sprite::create("f2.png"), {6, 0}, Anchor::bottomLeft, 1);
    parent->add(Sprite::create("f1.png"), {0, 6}, Anchor::bottomLeft, -1);
    // Centred on the parent with the highest order, this sprite would turn the red pixel at (3, 8)
    // blue if it were drawn.
    parent->addCentered(Sprite::create("f2.png"), 2)->setVisible(false);
    const auto callsBefore = Renderer::getDrawCallCount();
    shoot();
    EXPECT_EQ(Renderer::getDrawCallCount() - callsBefore, 1);
    EXPECT_EQ(at(3, 8), kRed);
    EXPECT_EQ(at(8, 3), kBlue);
    EXPECT_EQ(at(3, 12), kGreen);
    EXPECT_EQ(at(30, 30), kBlack);
}

TEST_F(Drawing, TheFrameAfterALongPauseIsAnOrdinaryOneAndAStoppedOneDoesNothing) {
    std::vector<float> steps;
    scene->schedule("measure", 0, [&](float dt) { steps.push_back(dt); });
    director.setAnimationInterval(0.03125);
    director.runFrame(0.125f);
    // The 60 second pause reaches the schedule as one interval. Both expected steps are binary
    // fractions, so the floats compare exactly.
    director.runFrame(60);
    director.stopAnimation();
    director.runFrame(0.125f);
    director.startAnimation();
    EXPECT_THAT(steps, testing::ElementsAre(0.125f, 0.03125f));
}

TEST_F(Drawing, PicturesAreUprightAndMirrorWithTheirMargins) {
    scene->add(Sprite::create("art/quarters.png"), {20, 20});
    scene->add(Sprite::create("art/quarters.png"), {120, 20})->setRotation(90);
    scene->add(Sprite::create("trimmed.png"), {215, 15});
    // Mirroring includes the transparent margin: the red moves from 10 left of the centre to 10
    // right of it.
    scene->add(Sprite::create("trimmed.png"), {315, 15})->setFlipX(true);
    TextureCache::setDefaultPixelFormat(PixelFormat::rgba4444);
    // 255 and 136 are 15 * 17 and 8 * 17, values that four bits per channel hold without loss.
    scene->add(patch({255, 136, 0, 255}), {405, 5});
    shoot();
    EXPECT_EQ(at(10, 30), kRed);
    EXPECT_EQ(at(130, 30), kRed);
    EXPECT_EQ(at(205, 25), kRed);
    EXPECT_EQ(at(305, 25), kBlack);
    EXPECT_EQ(at(325, 25), kRed);
    EXPECT_THAT(at(405, 5), IsColor(Color4{255, 136, 0, 255}));
}

TEST_F(Drawing, BlendPairsMixAsTheirFactorsSay) {
    using enum BlendFactor;
    // Half transparent (200, 100, 0), which is (100, 50, 0) premultiplied, over (100, 100, 100).
    const std::vector<std::pair<Blend, Color4>> cases{
        {{one, oneMinusSrcAlpha}, {150, 100, 50, 255}},      {{one, one}, {200, 150, 100, 255}},
        {{srcAlpha, oneMinusSrcAlpha}, {100, 75, 50, 255}},  {{srcColor, one}, {139, 110, 100, 255}},
        {{dstAlpha, oneMinusSrcAlpha}, {150, 100, 50, 255}}, {{dstColor, zero}, {39, 20, 0, 255}},
    };
    // The ground is put down with an alpha of 0, which the screen must ignore.
    Sprite* ground =
        scene->add(Sprite::createWithTexture(TextureCache::add("ground", Image(1, 1, {100, 100, 100, 0}))));
    // Replacing whatever lies below gives each capture the same grey ground, so the cases do not
    // build on each other.
    ground->setBlend({one, zero});
    ground->setScale(100);
    Sprite* sprite = scene->add(patch({200, 100, 0, 128}), {5, 5});
    // For {srcColor, one} red is 100 * 100 / 255 + 100 = 139. The dstAlpha case equals the first
    // one only if the screen's alpha counts as 1 despite the ground's 0.
    for (const auto& [blend, expected] : cases) {
        sprite->setBlend(blend);
        shoot();
        EXPECT_THAT(at(5, 5), IsColor(expected));
    }
}

TEST_F(Drawing, TintCascadesOnlyOnRequest) {
    Node* parent = scene->add(Node::create());
    parent->add(LayerColor::create(kWhite, {10, 10}));
    parent->setOpacity(128);
    parent->setColor({255, 0, 255});
    shoot();
    EXPECT_EQ(at(5, 5), kWhite);
    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    shoot();
    EXPECT_THAT(at(5, 5), IsColor(Color4{128, 0, 128, 255}));
}

TEST_F(Drawing, ClipsNestUnderAScaledAncestorInAnyFrame) {
    director.setFrameSize({568, 220});  // Half size, with 100 points cut off at the bottom.
    Node* zoom = scene->add(Node::create(), {100, 200});
    zoom->setScale(2);
    // A stage point lands on pixel (x / 2, (y - 100) / 2). The outer pane spans x 100 to 300; the
    // inner one starts at 100 + 2 * 60 = 220 and is cut at 300, with y from 220 to 260. That
    // leaves pixels 110 to 150 by 60 to 80, which is 40 * 20 = 800.
    ScrollPane* outer = zoom->add(ScrollPane::create({100, 100}));
    ScrollPane* inner = outer->getContainer()->add(ScrollPane::create({100, 20}), {60, 10});
    inner->getContainer()->add(LayerColor::create(kRed), {-500, -300});
    // Drawn after the panes and outside them, this layer shows up only if their clipping has been
    // lifted again.
    scene->add(LayerColor::create(kGreen, {10, 10}), {0, 100});
    shoot();
    EXPECT_EQ(countPixels({110, 60, 40, 20}, kRed), 800);
    EXPECT_EQ(countPixels({0, 0, 568, 220}, kRed), 800);
    EXPECT_EQ(at(2, 2), kGreen);
}

TEST_F(Drawing, ShadersGreyAndRaiseColours) {
    Sprite* gray = scene->add(patch(kGreen), {5, 5});
    gray->setShader(Shader::find(Shader::kGray));
    // The expected grey of 150 is 0.587 * 255 at full strength, so this shader disregards the
    // sprite's opacity.
    gray->setOpacity(10);
    // The red offset is added before the light multiplies: (50 + 0.2 * 255) * 2 = 202, while green
    // reaches 400 and is capped at 255. A negative light ends at black, and a fully transparent
    // pixel gains no colour.
    const auto raise = [this](Color4 color, float light, int x) {
        Sprite* sprite = scene->add(patch(color), {x, 5});
        sprite->setShader(Shader::find(Shader::kAddColor));
        sprite->setUniform("f_colorR", 0.2f);
        sprite->setUniform("f_colorL", light);
    };
    raise({50, 200, 0, 255}, 2, 15);
    raise({50, 200, 0, 255}, -1, 25);
    raise(kClear, 1, 35);
    scene->add(patch(kRed), {45, 5})
        ->setShader(Shader::create("void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"));
    shoot();
    EXPECT_THAT(at(5, 5), IsColor(Color4{150, 150, 150, 255}));
    EXPECT_THAT(at(15, 5), IsColor(Color4{202, 255, 0, 255}));
    EXPECT_EQ(at(25, 5), kBlack);
    EXPECT_EQ(at(35, 5), kBlack);
    EXPECT_EQ(at(45, 5), kBlue);
}

TEST_F(Drawing, CutOutAndTexturesSurviveALostContext) {
    scene->add(Sprite::create("art/quarters.png"), {20, 20});
    RenderTexture* mask = scene->add(RenderTexture::create({40, 40}), {20, 20});
    mask->paint(LayerColor::create(kGreen));
    Sprite* hole = patch(kWhite);
    hole->setPosition({10, 30});
    // Where the patch is opaque, these factors multiply the mask's colour and alpha by 0, which
    // opens a hole onto the red quarter below.
    hole->setBlend({BlendFactor::zero, BlendFactor::oneMinusSrcAlpha});
    mask->paint(hole);
    scene->add(patch(kBlue), {600, 300})->setShader(Shader::find(Shader::kGray));
    // Nothing is painted or loaded again between the rounds, so the second one passes only if
    // textures, mask content and shaders are restored in the new context.
    for (int context = 0; context < 2; ++context) {
        shoot();
        EXPECT_EQ(at(10, 30), kRed);
        EXPECT_EQ(at(10, 10), kGreen);
        EXPECT_THAT(at(600, 300), IsColor(Color4{29, 29, 29, 255}));
        replaceOffscreenContext();
    }
}

TEST_F(Drawing, NineSliceKeepsItsBorders) {
    writePicture("art/frame.png", {{kRed, kGreen, kRed}, {kBlue, kWhite, kBlue}, {kGreen, kGreen, kGreen}});
    scene->add(NineSlice::create("art/frame.png", {10, 10}, {200, 100}), {100, 50});
    shoot();
    // Only the two upper corners are red, and unstretched they hold 2 * 10 * 10 = 200 pixels.
    EXPECT_EQ(countPixels({0, 0, 200, 100}, kRed), 200);
    EXPECT_EQ(at(195, 95), kRed);
    EXPECT_EQ(at(5, 50), kBlue);
    EXPECT_EQ(at(100, 50), kWhite);
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    // A quarter of the picture is a strip of 400 pixels across two colours, 200 of each.
    scene->add(ProgressTimer::createBar("art/quarters.png", 25), {20, 20});
    scene->add(ProgressTimer::createBar("art/quarters.png", 25), {120, 20})->setBar({1, 0}, {1, 0});
    // The share grows clockwise from the top, so at 75 percent just the top left quarter is
    // missing.
    scene->add(ProgressTimer::create(Sprite::create("art/quarters.png"), ProgressTimer::Type::radial), {220, 20})
        ->setPercentage(75);
    shoot();
    EXPECT_EQ(countPixels({0, 0, 40, 40}, kRed), 200);
    EXPECT_EQ(countPixels({100, 0, 40, 40}, kGreen), 200);
    EXPECT_EQ(at(230, 30), kGreen);
    EXPECT_EQ(at(210, 10), kBlue);
    EXPECT_EQ(at(210, 30), kBlack);
}

TEST_F(Drawing, CjkTextHasRealGlyphsAndAShadow) {
    // On a blue ground the black shadow can be told from an empty screen.
    scene->add(LayerColor::create(kBlue));
    TextLabel* label =
        scene->add(TextLabel::create("一丨", "", 100, {300, 0}, HAlign::right), {0, 0}, Anchor::bottomLeft);
    label->setColor({255, 0, 0});
    label->enableShadow({0, -4});
    shoot();
    // One flat stroke, then one upright stroke: no stand-in box looks like either.
    EXPECT_EQ(countPixels({0, 0, 100, 120}, kRed), 0);
    EXPECT_THAT(countPixels({150, 0, 1, 120}, kRed), testing::AllOf(testing::Gt(3), testing::Lt(12)));
    EXPECT_GT(countPixels({150, 0, 1, 120}, kBlack), 1);
    EXPECT_GT(countPixels({250, 0, 1, 120}, kRed), 70);
}

TEST_F(Drawing, BitmapTextArmaturesParticlesAndLinesAreDrawn) {
    struct Underline : Node {
        void draw(Renderer& renderer, const DrawState& state) override {
            renderer.drawLine(state, {0, 200}, {50, 200}, kGreen, 2);
        }
    };
    folder.write("art/a.fnt",
                 "common lineHeight=20\npage file=\"sheet.png\"\nchar id=65 x=20 y=0 width=10 height=10 xadvance=30");
    folder.write("art/a.ExportJson", R"({"armatures": [{"name": "a", "bones": [{"name": "b"}],
        "movements": [{"duration": 1, "tracks": {"b": [{"frame": "quarters.png", "x": 100}]}}]}]})");
    writePlist("art/a.plist", "<key>texture</key><string>quarters.png</string><key>speed</key><real>0</real>"
                              "<key>endColor</key><string>255 255 255 255</string>");
    ArmatureCache::addFile("art/a.ExportJson");
    // The second glyph starts at the advance of 30. It is 10 high at the top of a line of 20, so y
    // 15 is blue and y 5 stays black.
    scene->add(BitmapLabel::create("AA", "art/a.fnt"), {0, 0}, Anchor::bottomLeft);
    scene->add(Armature::create("a"), {20, 20})->play();
    Node* carrier = scene->add(Node::create(), {300, 20});
    carrier->add(ParticleSystem::create("art/a.plist"));
    scene->add(make<Underline>());
    tick();
    // Particles stay where they were emitted, so the tick must come before this move for red to
    // appear near x 300.
    carrier->setPositionX(400);
    shoot();
    EXPECT_EQ(at(35, 15), kBlue);
    EXPECT_EQ(at(35, 5), kBlack);
    EXPECT_EQ(at(110, 30), kRed);
    EXPECT_EQ(at(296, 24), kRed);
    EXPECT_EQ(countPixels({0, 190, 100, 20}, kGreen), 100);
}

}  // namespace
