/*
 * Short builders that create one node, hang it under a parent and return it as a Placed, on which
 * calls such as anchor and color can be chained. All of them end in place, directly or through
 * another builder. Menus are placed without a position, and buttons and tabs take the menu they
 * belong to as their parent. Only the table has logic of its own: it turns a description of rows
 * into the callbacks of a TableView.
 */
#include "Widget/Kit/Build.h"

#include "Util/AplMaker.h"

namespace ui {

Placed<Node> node(Parent parent, Vec2 position) {
    return place(parent, Node::create(), position);
}

Placed<Sprite> sprite(Parent parent, const std::string& picture, Vec2 position) {
    return place(parent, Sprite::create(picture), position);
}

Placed<Sprite> sprite(Parent parent, const std::string& picture) {
    // The middle is taken from the parent's content size at this moment; a parent resized later
    // does not move the sprite.
    return sprite(parent, picture, parent.node->getContentCenter());
}

Placed<GraySprite> graySprite(Parent parent, const std::string& picture, Vec2 position) {
    return place(parent, GraySprite::create(picture), position);
}

Placed<Sprite> aplSprite(Parent parent, const std::string& baseName, Vec2 position) {
    return place(parent, AplMaker::createAplWith(baseName), position);
}

Placed<BasePic> remotePicture(Parent parent, const std::string& path, Vec2 position) {
    BasePic* picture = BasePic::create();
    // A new picture has nothing to show before its first.
    if (!path.empty()) picture->setPic(path, 255, BasePic::WhileLoading::keep);
    return place(parent, picture, position);
}

Placed<NineSlice> stretched(Parent parent, const std::string& picture, Size size, Vec2 position, Insets insets) {
    // The insets go before the size here, the reverse of this function's own parameters.
    return place(parent, NineSlice::create(picture, insets, size), position);
}

Placed<NineSlice> alertBox(Parent parent, Size size, Vec2 position) {
    return stretched(parent, kAlertPicture, size, position, kAlertInsets);
}

Placed<ProgressTimer> bar(Parent parent, const std::string& picture, Vec2 position, float percentage) {
    return place(parent, ProgressTimer::createBar(picture, percentage), position);
}

Placed<Armature> armature(Parent parent, const std::string& name, Vec2 position, int movement) {
    const auto placed = place(parent, Armature::create(name), position);
    // Started before the return, so the caller receives an armature that is already playing.
    placed->play(movement);
    return placed;
}

Placed<KrLabelTTF> label(Parent parent, const std::string& text, float fontSize, Vec2 position, Color3 color) {
    return place(parent, KrLabelTTF::create(text, fontSize), position).color(color);
}

Placed<KrLabelTTF> paragraph(Parent parent, const std::string& text, float fontSize, float width, Vec2 topLeft,
                             Color3 color) {
    // The width is fixed and the height of 0 sets no limit, so long text wraps and grows in lines.
    auto* label = KrLabelTTF::create(text, fontSize, {width, 0}, HAlign::left);
    // The anchor makes the given position the upper left corner, from which further lines extend
    // downwards.
    return place(parent, label, topLeft).anchor(Anchor::topLeft).color(color);
}

Placed<BitmapLabel> bitmapLabel(Parent parent, const std::string& text, Vec2 position, const std::string& font) {
    return place(parent, BitmapLabel::create(text, font), position);
}

Placed<Menu> menu(Parent parent, int touchPriority) {
    return place(parent, Menu::create(touchPriority));
}

Placed<GameMenu> gameMenu(Parent parent, int touchPriority) {
    return place(parent, GameMenu::create(touchPriority));
}

Placed<RadioMenu> radioMenu(Parent parent, int touchPriority) {
    return place(parent, make<RadioMenu>(touchPriority));
}

Placed<MenuItemScaleImage> button(Menu* menu, const std::string& picture, Vec2 position, MenuCallback callback) {
    return place(menu, MenuItemScaleImage::create(picture, std::move(callback)), position);
}

Placed<MenuItemScaleImage> grayButton(Menu* menu, const std::string& picture, Vec2 position, MenuCallback callback) {
    // Differs from button just in the last argument of create.
    return place(menu, MenuItemScaleImage::create(picture, std::move(callback), true), position);
}

Placed<MenuItemSprite> tab(Menu* menu, const std::string& normal, const std::string& selected, Vec2 position,
                           MenuCallback callback) {
    return place(menu, MenuItemSprite::create(normal, selected, std::move(callback)), position);
}

// Rows describes a list of equally large cells. The lambdas copy what they need out of it, because
// the table calls them long after this function has returned and the caller's Rows may be gone.
Placed<TableView> table(Parent parent, Rect frame, int touchPriority, const Rows& rows, TableView::Order order) {
    TableSource source;
    source.count = rows.count;
    source.cellSize = [size = rows.size](int) { return size; };
    source.makeCell = [size = rows.size, makeRow = rows.make, corner = rows.corner](int index) {
        Node* cell = Node::create();
        cell->setContentSize(size);
        // A null row is allowed and leaves an empty cell of the usual size, so the indexes of the
        // others do not shift.
        if (Node* row = makeRow(index)) {
            // A row with a size of its own is centred: in a cell of 600 by 100 it sits at (300,
            // 50). A layer, or a bare container without a size, goes to (0, 0), since its children
            // are laid out from its own origin.
            const bool centered = row->getContentSize() != Size() && !dynamic_cast<Layer*>(row);
            if (corner) {
                // A given corner overrides the centring and places the row by its lower left
                // point.
                cell->add(row, *corner, Anchor::bottomLeft);
            } else {
                cell->add(row, centered ? size.center() : Vec2(), Anchor::center);
            }
        }
        return cell;
    };
    if (rows.onTap) source.touched = [onTap = rows.onTap](int index, Node*) { onTap(index); };
    // Both handlers fill the same slot, so onCellTap wins when both are given. The first is told
    // the index, the second gets the cell node.
    if (rows.onCellTap) source.touched = [onTap = rows.onCellTap](int, Node* cell) { onTap(cell); };

    TableView* view = TableView::create(std::move(source), frame.size, false, order);
    view->setTouchPriority(touchPriority);
    // The frame is split: its size became the visible area of the view, its origin is the position
    // in the parent.
    return place(parent, view, frame.origin);
}

Placed<ScrollView> scrollView(Parent parent, Rect frame, int touchPriority, ScrollDirection direction) {
    ScrollView* view = ScrollView::create(frame.size);
    view->setDirection(direction);
    view->setTouchPriority(touchPriority);
    // As with the table, the frame's size is the visible window and its origin the position. The
    // view is returned without content, which the caller adds.
    return place(parent, view, frame.origin);
}

Placed<TextField> textField(Parent parent, Size size, Vec2 position, int touchPriority, float fontSize) {
    TextField* field = TextField::create(size);
    // The font is set here because create takes nothing but the size of the field.
    field->setFont(GAME_FONT, fontSize);
    field->setTouchPriority(touchPriority);
    return place(parent, field, position);
}

}  // namespace ui
