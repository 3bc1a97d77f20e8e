#pragma once

#include "Scene/Bag/MainBagLayer.h"

class BaseIcon;
class PriceLine;

/// A panel that slides in beside the bag's grid and shows one entry with what can be done with it.
class BagBaseActivateLayer : public Sprite {
public:
    enum class Kind { plain = 1, workshop = 2 };

    explicit BagBaseActivateLayer(Kind kind);
    /// A bare panel of that kind (1 or 2); null for another.
    static BagBaseActivateLayer* create(int kind = static_cast<int>(Kind::plain));

    /// Its background and its parked place for a kind; false for a kind that is neither.
    virtual bool initWithData(int kind);

    /// Fills the panel for an item or an owned piece, and slides it in.
    void activate(int id);
    void deactivate();
    /// The same two without the movement.
    void setActivate(int id);
    void setDeactivate();

    /// These fill the panel again for what it shows, for an id, and from a record; here they do nothing.
    virtual void updateInfo() {}
    virtual void updateInfo(int /*id*/) {}
    virtual void updateInfo(Object* /*record*/) {}

    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }
    /// That of the buttons.
    void setTouchPriority(int priority) override { m_menu->setTouchPriority(priority); }
    /// The icons that the bag explains when they are touched.
    std::vector<BaseIcon*> getIconVector() const { return m_icons; }

protected:
    MenuItem* addLeftButton(const char* picture, MenuCallback callback);
    MenuItem* addRightButton(const char* picture, MenuCallback callback);
    /// The box above the buttons; the second form holds just the sale price.
    Sprite* addPriceBox();
    PriceLine* addSaleBox();
    Color3 textColor() const;

    /// A request keeps a panel alive, but not its bag.
    Weak<MainBagLayer> m_bag;
    std::vector<BaseIcon*> m_icons;

private:
    Kind m_kind = Kind::plain;
    Menu* m_menu = nullptr;
};
