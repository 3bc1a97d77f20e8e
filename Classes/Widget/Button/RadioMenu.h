#pragma once

#include "Prelude.h"

/// A menu in which one item stays chosen and is shown selected.
class RadioMenu : public Menu {
public:
    static RadioMenu* create(std::initializer_list<MenuItem*> items = {});
    static RadioMenu* createWithArray(const std::vector<MenuItem*>& items);

    using Menu::Menu;

    /// Chooses an item without running its callback; a disabled item cannot be chosen. `keepPrevious` leaves the
    /// former choice shown selected.
    void setSelectedItem_(MenuItem* item, bool keepPrevious = false);
    MenuItem* getChosenItem() const { return m_chosen; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void onTouchesLost() override;

private:
    bool isTrackingFor(std::string_view event) const;
    void abandonPress();

    Ref<MenuItem> m_chosen;
    Ref<MenuItem> m_underFinger;
};
