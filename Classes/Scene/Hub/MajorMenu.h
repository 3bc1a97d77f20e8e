#pragma once

#include "Scene/Hub/HubRules.h"
#include "Widget/Button/MenuItemScaleImage.h"

/// The corner that a slide-out menu opens from.
enum class MENU_POS { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

/// An item that slides out from under the menu's control button. Its tag is its entry.
class MajorMenuItem : public MenuItemScaleImage {
public:
    /// `steps` is where it slides to, in its own widths and heights.
    static MajorMenuItem* create(const std::string& image, MenuEntry entry, Vec2 steps);
    MajorMenuItem(const std::string& image, MenuEntry entry, Vec2 steps);

    void moveOut();
    void moveIn();
    /// The same two at once.
    void moveOuted();
    void moveIned();
    void setFunctionEnable() { setEnabled(true); }
    /// Recomputes the red flag.
    void updateEffect();

    void onEnter() override;
    void onExit() override;

private:
    float secondsTo(Vec2 position) const;

    Vec2 m_target;
};

/// A control button from which a column and a row of items slide out.
class MajorMenu : public Menu {
public:
    struct Item {
        const char* image;
        MenuEntry entry;
    };

    static MajorMenu* create(MENU_POS corner, const std::string& controlImage, const std::vector<Item>& column,
                             const std::vector<Item>& row = {});
    MajorMenu(MENU_POS corner, const std::string& controlImage, const std::vector<Item>& column,
              const std::vector<Item>& row = {});

    void setItemTarget(const std::function<void(MenuEntry)>& onTouched);
    /// Opens or closes the menu at once.
    void setIsTouched(bool open);
    bool getIsTouched() const { return m_open; }

    /// Grows or shrinks the background until it has arrived.
    void update(float dt) override;

private:
    void addItems(const std::vector<Item>& items, Vec2 direction);
    void addControl(const std::string& image);
    void clicked();
    void setOpen(bool open);
    void setBackgroundHeight(float height);

    std::vector<MajorMenuItem*> m_items;
    Armature* m_effect = nullptr;
    Node* m_background = nullptr;
    bool m_open = false;
};
