#pragma once

#include "Manager/StringManager.h"
#include "Prelude.h"
#include "Util/Colors.h"
#include "Web/Network/ReplyWatch.h"
#include "Widget/Button/GameMenu.h"
#include "Widget/Button/MenuItemScaleImage.h"
#include "Widget/Button/RadioMenu.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Kit/Layout.h"
#include "Widget/KrLabelTTF.h"
#include "Widget/List/ScrollView.h"
#include "Widget/List/TableView.h"
#include "Widget/Overlay/TipsLayer.h"

#include <optional>

/// Builders that make a node, add it to a parent and let its looks be set in the same line:
///
///     m_price = ui::bitmapLabel(plate, "0", {95, 16}).scale(0.85f).color(GAME_YELLOW);
///     ui::button(menu(), "btn_commit.png", {250, 46}, {this, &MarketCommitLayer::commitTouched});
namespace ui {

inline constexpr const char* kUiFont = "font/ui_font.fnt";
inline constexpr const char* kAlertPicture = "common_alert_bg.png";
inline constexpr Insets kAlertInsets{50, 30};

/// A node that has just been added. It converts to a pointer to the node.
template <class T>
class Placed {
public:
    explicit Placed(T* node) : m_node(node) {}

    operator T*() const { return m_node; }
    T* operator->() const { return m_node; }
    T* get() const { return m_node; }

    Placed anchor(Vec2 anchor) const { return with(&T::setAnchorPoint, anchor); }
    Placed scale(float scale) const { return with(&T::setScale, scale); }
    Placed scale(float x, float y) const { return with(&T::setScaleX, x).with(&T::setScaleY, y); }
    Placed rotation(float degrees) const { return with(&T::setRotation, degrees); }
    Placed z(int order) const { return with(&T::setZOrder, order); }
    Placed tag(int tag) const { return with(&T::setTag, tag); }
    Placed color(Color3 color) const { return with(&T::setColor, color); }
    Placed opacity(int opacity) const { return with(&T::setOpacity, opacity); }
    Placed visible(bool visible) const { return with(&T::setVisible, visible); }
    Placed hidden() const { return visible(false); }
    /// For a sprite: mirrors it left to right.
    Placed flipped() const { return with(&T::setFlipX, true); }
    /// For a button.
    Placed enabled(bool enabled) const { return with(&T::setEnabled, enabled); }
    /// For a TrueType label.
    Placed wrap(float width, HAlign alignment = HAlign::left) const {
        return with(&T::setDimensions, Size(width, 0)).with(&T::setAlignment, alignment);
    }
    Placed shadow() const { return with(&T::setEnableShadow, true); }
    Placed stroke() const { return with(&T::setEnableStroke, true); }

private:
    template <class Setter, class Value>
    Placed with(Setter setter, Value value) const {
        (m_node->*setter)(value);
        return *this;
    }

    T* m_node;
};

/// What a builder adds to: any node, or for a scroll view its container.
struct Parent {
    Parent(Node* parent) : node(parent) {}
    Parent(ScrollPane* pane) : node(pane->getContainer()) {}
    template <class T>
    Parent(const Placed<T>& placed) : Parent(placed.get()) {}
    template <class T>
    Parent(const Ref<T>& owned) : Parent(owned.get()) {}

    Node* node;
};

// ---- Any node

/// Adds a node that was made elsewhere. It keeps its own z-order.
template <class T>
Placed<T> place(Parent parent, T* node, Vec2 position = {}) {
    return Placed<T>(parent.node->add(node, position, node->getZOrder()));
}

Placed<Node> node(Parent parent, Vec2 position = {});

/// The child in `slot`, which is made from `args` and added on first use. It keeps its own z-order.
template <class T, class... Args>
T* lazyChild(Node* parent, T*& slot, Args&&... args) {
    if (!slot) slot = place(parent, make<T>(std::forward<Args>(args)...));
    return slot;
}

// ---- Pictures, each a sprite frame's name or a file's path

Placed<Sprite> sprite(Parent parent, const std::string& picture, Vec2 position);
/// In the middle of the parent.
Placed<Sprite> sprite(Parent parent, const std::string& picture);
Placed<GraySprite> graySprite(Parent parent, const std::string& picture, Vec2 position);
/// From a colour image and its alpha mask, by their base name.
Placed<Sprite> aplSprite(Parent parent, const std::string& baseName, Vec2 position);
/// A picture that may have to be downloaded; it shows when it arrives. An empty path leaves it for `setPic`.
Placed<BasePic> remotePicture(Parent parent, const std::string& path, Vec2 position);
/// The picture stretched to `size` inside its borders.
Placed<NineSlice> stretched(Parent parent, const std::string& picture, Size size, Vec2 position,
                            Insets insets = {20, 20});
/// The box of alerts and tooltips.
Placed<NineSlice> alertBox(Parent parent, Size size, Vec2 position);
/// A bar that fills from the left.
Placed<ProgressTimer> bar(Parent parent, const std::string& picture, Vec2 position, float percentage = 0);
/// An armature of a loaded export, playing one of its movements.
Placed<Armature> armature(Parent parent, const std::string& name, Vec2 position, int movement = 0);

// ---- Texts

Placed<KrLabelTTF> label(Parent parent, const std::string& text, float fontSize, Vec2 position,
                         Color3 color = GAME_WHITE);
/// Left-aligned text that wraps at `width` and hangs from its top left corner.
Placed<KrLabelTTF> paragraph(Parent parent, const std::string& text, float fontSize, float width, Vec2 topLeft,
                             Color3 color = GAME_DEFAULT_CONTENT_COLOR_1);
Placed<BitmapLabel> bitmapLabel(Parent parent, const std::string& text, Vec2 position,
                                const std::string& font = kUiFont);

/// Green for an amount that suffices, red for one that does not.
constexpr Color3 enoughColor(bool enough) {
    return enough ? GAME_FLAG_GREEN : GAME_FLAG_RED;
}

/// Shows the text of a key as a floating tip. In the handler of a reply, it tells of a success.
template <class... Args>
void tip(std::string_view key, const Args&... args) {
    ReplyWatch::success(fmt::format("tip {}", key));
    TipsLayer::TipsOn(tr(key, args...));
}

/// The same for a text that tells why a request did not succeed.
template <class... Args>
void failureTip(std::string_view key, const Args&... args) {
    TipsLayer::TipsOn(tr(key, args...));
}

// ---- Buttons. A callback is `{this, &X::method}` or a lambda; either takes the button or nothing.

Placed<Menu> menu(Parent parent, int touchPriority = Menu::kDefaultPriority);
/// For buttons inside a list.
Placed<GameMenu> gameMenu(Parent parent, int touchPriority = Menu::kDefaultPriority);
/// For tabs.
Placed<RadioMenu> radioMenu(Parent parent, int touchPriority = Menu::kDefaultPriority);

Placed<MenuItemScaleImage> button(Menu* menu, const std::string& picture, Vec2 position, MenuCallback callback);
/// A button that is grey while it is disabled.
Placed<MenuItemScaleImage> grayButton(Menu* menu, const std::string& picture, Vec2 position, MenuCallback callback);
/// A button that shows its second picture while it is pressed or chosen.
Placed<MenuItemSprite> tab(Menu* menu, const std::string& normal, const std::string& selected, Vec2 position,
                           MenuCallback callback);

// ---- Lists and fields. `frame` is in the parent's space. Lists do not swallow their touches.

/// The rows of a table, all of one size.
struct Rows {
    Size size;
    std::function<int()> count;
    /// A new node, which is centred in its row if it has a size and else put at the row's bottom left corner.
    std::function<Node*(int index)> make;
    std::function<void(int index)> onTap = {};
    /// As `onTap`, with the table's cell that holds the row.
    std::function<void(Node* cell)> onCellTap = {};
    /// When given, every row stands on its lower left corner at this point of its cell, whatever its size.
    std::optional<Vec2> corner = {};
};

/// A table that is empty until its `reloadData` or `reloadKeepingOffset`.
Placed<TableView> table(Parent parent, Rect frame, int touchPriority, const Rows& rows,
                        TableView::Order order = TableView::Order::topDown);
Placed<ScrollView> scrollView(Parent parent, Rect frame, int touchPriority,
                              ScrollDirection direction = ScrollDirection::vertical);
/// An edit box in the game font.
Placed<TextField> textField(Parent parent, Size size, Vec2 position, int touchPriority, float fontSize = 20);

}  // namespace ui
