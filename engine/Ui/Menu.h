#pragma once

#include "engine/Nodes/Layer.h"

namespace engine {

class MenuItem;

/// What a button does: made from anything callable with the button, or with nothing.
class MenuCallback {
public:
    MenuCallback() = default;
    MenuCallback(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&, MenuItem*> || std::is_invocable_v<F&>) MenuCallback(F callback) {
        if constexpr (std::is_invocable_v<F&, MenuItem*>) {
            m_call = std::move(callback);
        } else {
            m_call = ignoringItem(std::move(callback));
        }
    }
    /// `{this, &X::closeTouched}`, for a member function that takes the button or nothing. The target is not kept
    /// alive.
    template <class T, class Method>
    MenuCallback(T* target, Method method) : m_call(weakCall(target, method)) {}

    explicit operator bool() const { return static_cast<bool>(m_call); }
    /// Does nothing when empty.
    void operator()(MenuItem* item) const;

private:
    static std::function<void(MenuItem*)> ignoringItem(std::function<void()> callback);

    std::function<void(MenuItem*)> m_call;
};

/// A button of a `Menu`, anchored at its centre. On its own it is an invisible area of its content size.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuCallback callback = {});
    static MenuItem* create(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { m_callback = std::move(callback); }
    /// Runs the callback, if the item is enabled.
    virtual void activate();
    /// The finger came onto the item, or left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

private:
    MenuCallback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

/// A button that shows one of three nodes and has the size of the normal one; an absent one falls back to that.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback = {});
    /// From pictures as `Sprite` names them; an empty name is an absent one.
    static MenuItemSprite* create(const std::string& normal, const std::string& selected, MenuCallback callback = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showState();

    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
};

/// A layer whose `MenuItem` children are buttons. It sits at (0, 0), swallows the touches that begin on an item,
/// and takes none while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    explicit Menu(int touchPriority = kDefaultPriority);
    static Menu* create(int touchPriority = kDefaultPriority);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// The first visible, enabled item, in drawing order, under a world point; null for none, or where a scroll view
    /// clips it.
    MenuItem* getItemAt(Vec2 world) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void onTouchesLost() override;

    /// Whether a new touch may begin: the menu is idle, enabled and visible, and so are its ancestors.
    bool acceptsTouch() const;
    bool isTracking() const { return m_tracking; }
    void setTracking(bool tracking) { m_tracking = tracking; }
    /// The item under the tracked finger. Setting it unselects the old one and selects the new one.
    MenuItem* getPressedItem() const { return m_pressed.get(); }
    void setPressedItem(MenuItem* item);

private:
    Ref<MenuItem> m_pressed;
    bool m_enabled = true;
    bool m_tracking = false;
};

}  // namespace engine
