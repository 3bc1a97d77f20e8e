/*
 * Builds the frame of a full-screen layer from nodes hung on the background picture or on the
 * layer itself. `addBackground` sets `m_background` and `m_menu`, and the title and border need
 * the former, so it has to run before them; the banner and the return button do without it.
 * `m_menuPriority` is read as each piece is added, so a later change does not reach earlier
 * pieces.
 */
#include "Widget/Kit/ScreenLayer.h"

#include "Widget/Kit/Build.h"
#include "Widget/TopBanner.h"

namespace {
constexpr Size kBlackoutSize{2048, 1536};
/// From the background's middle to its side lines.
constexpr float kBorderReach = 474;
constexpr int kMenuZ = 10;
constexpr int kBorderZ = 100;
constexpr int kReturnZ = 102;
}  // namespace

ScreenLayer::ScreenLayer() {
    enableTouch(0, false);
}

// A lower number is ahead: a panel at -10 gives its menu -11, so its buttons are asked before the
// layer swallows the touch.
ScreenLayer::ScreenLayer(int touchPriority) : m_menuPriority(touchPriority - 1) {
    enableTouch(touchPriority);
    ui::place(this, LayerColor::create({0, 0, 0, 255}, kBlackoutSize), ui::visibleCenter() - kBlackoutSize.center())
        .z(-2);
}

bool ScreenLayer::onTouchBegan(Touch& touch) {
    // Visibility is tested first because the base claims every touch and runs the any-touch
    // callbacks.
    return isVisibleInTree() && TouchLayer::onTouchBegan(touch);
}

Sprite* ScreenLayer::addBackground(const std::string& picture) {
    m_background =
        ui::sprite(this, picture, ui::visiblePoint(Anchor::top)).anchor(Anchor::top).scale(ui::scaleFactor()).z(-1);
    // As a child of the background, the menu shares its scale, and its buttons are placed in the
    // picture's own coordinates.
    m_menu = ui::menu(m_background, m_menuPriority).z(kMenuZ);
    return m_background;
}

Sprite* ScreenLayer::addTitle(const std::string& picture) {
    Sprite* board =
        ui::sprite(m_background, "image/ui/common_border_title.png", m_background->getContentCenter() + Vec2(0, 218));
    if (!picture.empty()) ui::sprite(board, picture);
    return board;
}

void ScreenLayer::addBorder(float height, BorderLook look) {
    addBorderTo(m_background, height, look);
}

void ScreenLayer::addBorderTo(Node* background, float height, BorderLook look) {
    for (const float dx : {-kBorderReach, kBorderReach}) {
        Node* side =
            ui::sprite(background, "common_border_line_2.png", ui::midline(background, height / 2, dx)).z(kBorderZ);
        // Without a given scale, the line is stretched to fill `height`: a picture 230 high is
        // scaled by 2 for 460.
        side->setScaleY(look.lineScaleY.value_or(height / side->getHeight()));
        ui::sprite(background, "icon_decoration_3.png", ui::midline(background, look.cornerY, dx))
            .anchor(Anchor::bottom)
            .z(kBorderZ + 1);
    }
    ui::sprite(background, "common_border_line_3.png", ui::midline(background, -4)).z(kBorderZ);
}

TopBanner* ScreenLayer::addTopBanner(int z) {
    TopBanner* banner = TopBanner::create(TopBanner::plain);
    banner->setTouchPriority(m_menuPriority);
    return ui::place(this, banner, ui::visiblePoint(Anchor::topLeft)).scale(ui::scaleFactor()).z(z);
}

MenuItem* ScreenLayer::addReturnButton(MenuCallback callback) {
    // Hung on the layer because `m_menu` sits inside the background, which at z -1 lies below the
    // banner. Outside the background, the button also needs the scale factor itself.
    Menu* menu = ui::menu(this, m_menuPriority).z(kReturnZ);
    const Vec2 position = ui::visiblePoint(Anchor::topLeft) + Vec2(76, -37);
    return ui::button(menu, "btn_return.png", position, std::move(callback)).scale(ui::scaleFactor());
}
