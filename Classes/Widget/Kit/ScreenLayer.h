#pragma once

#include "Widget/Kit/TouchLayer.h"

class TopBanner;

/// How a screen's side lines are drawn. By default they are stretched to the border's height and the corner pieces
/// stand on the background's bottom edge.
struct BorderLook {
    std::optional<float> lineScaleY;
    float cornerY = 0;
};

/// The frame of a full-screen layer. A subclass calls the `add...` functions that it needs, `addBackground` first.
class ScreenLayer : public TouchLayer {
public:
    static constexpr float kBorderHeight = 460;

    /// A scene's own layer: it takes touches at priority 0 without swallowing, and its menu has the default priority.
    ScreenLayer();
    /// A panel that covers another screen: it is black behind, swallows touches at `touchPriority`, and its menu is one
    /// step ahead of that.
    explicit ScreenLayer(int touchPriority);

    /// Takes no touch while it is hidden.
    bool onTouchBegan(Touch& touch) override;

    /// What `addBorder` adds, for a dialog that fills the screen.
    static void addBorderTo(Node* background, float height = kBorderHeight, BorderLook look = {});

protected:
    /// For a screen whose menus are not to have the default priority; call it before adding anything.
    void setMenuPriority(int priority) { m_menuPriority = priority; }

    /// Hangs the picture, scaled, from the top middle of the visible area. Most content goes on it.
    Sprite* addBackground(const std::string& picture = "image/ui/common_bg_1.jpg");
    /// The title board on the background, holding a caption picture unless that is empty.
    Sprite* addTitle(const std::string& picture);
    /// The lines and corner pieces at the sides and the bottom of the background.
    void addBorder(float height = kBorderHeight, BorderLook look = {});
    /// The plain resource bar, at the top left.
    TopBanner* addTopBanner(int z = 101);
    /// The return button at the top left, in a menu of its own above the banner. It plays no sound itself.
    MenuItem* addReturnButton(MenuCallback callback);

    Sprite* background() const { return m_background; }
    /// A menu on the background, at z 10.
    Menu* menu() const { return m_menu; }

private:
    int m_menuPriority = Menu::kDefaultPriority;
    Sprite* m_background = nullptr;
    Menu* m_menu = nullptr;
};
