/*
 * Implements buttons and the menu that passes touches on to them. The menu follows one touch at a
 * time and keeps the item under the finger as the pressed one, which it selects and unselects as
 * the finger moves. Releasing the finger clears that state first and then activates the item,
 * which runs its callback if enabled. Sprite items show one of up to three child nodes, chosen
 * again whenever their state or an image changes.
 */
#include "engine/Ui/Menu.h"

#include "engine/Sprite/Sprite.h"

namespace engine {

void MenuCallback::operator()(MenuItem* item) const {
    // A copy, because the callback may replace itself.
    if (const auto call = m_call) call(item);
}

std::function<void(MenuItem*)> MenuCallback::ignoringItem(std::function<void()> callback) {
    // An empty function must stay empty here: wrapped in the lambda it would look callable, and
    // calling it would throw.
    if (!callback) return {};
    return [callback = std::move(callback)](MenuItem*) { callback(); };
}

// ---- Items

MenuItem::MenuItem(MenuCallback callback) : m_callback(std::move(callback)) {
    setAnchorPoint(Anchor::center);
}

MenuItem* MenuItem::create(MenuCallback callback) {
    return make<MenuItem>(std::move(callback));
}

void MenuItem::activate() {
    // The callback may take this item out of its menu, so the item is handed to the pool before
    // the call.
    ReleasePool::keep(this);
    if (m_enabled) m_callback(this);
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(const std::string& normal, const std::string& selected, MenuCallback callback) {
    const auto image = [](const std::string& picture) { return picture.empty() ? nullptr : Sprite::create(picture); };
    return create(image(normal), image(selected), nullptr, std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Removing the normal image leaves the size as it was.
    if (image) Node::setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    // The old image has to leave the children before the slot is overwritten, since the slot is
    // what identifies it.
    removeChild(slot);
    slot = image;
    // Behind whatever the game puts on the button.
    if (image) add(image, {0, 0}, Anchor::bottomLeft, -1);
    // The new child may not be the one to show, so visibility is worked out again for all images.
    showState();
}

void MenuItemSprite::selected() {
    // The base class sets the flag that `showState` reads, so it goes first.
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemSprite::showState() {
    // Being disabled outranks being selected: a disabled item without a disabled image shows the
    // normal one, even while selected.
    const Node* special = !isEnabled() ? m_disabled.get() : isSelected() ? m_selectedImage.get() : nullptr;
    const Node* shown = special ? special : m_normal.get();
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

// ---- Menu

Menu::Menu(int touchPriority) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    enableTouch(touchPriority);
}

Menu* Menu::create(int touchPriority) {
    return make<Menu>(touchPriority);
}

MenuItem* Menu::getItemAt(Vec2 world) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) {
            // The first hit ends the search, so a clipped item does not give way to another one
            // under the same point.
            return item->isClippedAt(world) ? nullptr : item;
        }
    }
    return nullptr;
}

bool Menu::acceptsTouch() const {
    return !m_tracking && m_enabled && isVisibleInTree();
}

void Menu::setPressedItem(MenuItem* item) {
    // Moving within one item must not select it again.
    if (item == m_pressed) return;
    // `m_pressed` already holds the new item when the old one is told, and `old` keeps that one
    // alive until its call returns.
    if (const Ref<MenuItem> old = std::exchange(m_pressed, item)) old->unselected();
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch& touch) {
    MenuItem* item = acceptsTouch() ? getItemAt(touch.getLocation()) : nullptr;
    if (!item) return false;
    // From here until the touch ends or is lost, `acceptsTouch` turns further fingers away.
    m_tracking = true;
    setPressedItem(item);
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    // The finger may slide from one item to another, and the one under it last is activated, not
    // the one where the touch began. Off all items, nothing is pressed and a release does nothing.
    setPressedItem(getItemAt(touch.getLocation()));
}

void Menu::onTouchEnded(Touch&) {
    // Held here because the reset on the next line clears `m_pressed`. The reset comes before the
    // activation so that the callback finds the menu idle and the item unselected.
    const Ref<MenuItem> item = m_pressed;
    Menu::onTouchesLost();
    // The item may have been removed or hidden under the finger.
    if (item && item->getParent() == this && item->isVisibleInTree()) item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    Menu::onTouchesLost();
}

void Menu::onTouchesLost() {
    m_tracking = false;
    setPressedItem(nullptr);
}

}  // namespace engine
