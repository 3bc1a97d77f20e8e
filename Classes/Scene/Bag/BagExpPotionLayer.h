#pragma once

#include "Scene/Bag/MainBagLayer.h"

#include <deque>

class BagExpPotionCell;
class CardGrid;

/// Feeds exp potions to heroes: one for a tap, and more while the finger rests. The cells show the result at once, and
/// the potions of each lift are sent shortly after it.
class BagExpPotionLayer : public DialogLayer {
public:
    explicit BagExpPotionLayer(MainBagLayer* bag);
    /// The bag whose tab is refreshed after a feeding.
    void setMainBagLayer(MainBagLayer* bag);

    /// Sets the potion.
    void updateInfo(int itemId) { m_itemId = itemId; }
    /// Changes nothing: the cells are built when the dialog has popped in.
    void updateInfo() {}

    void onactivatedEnd() override;
    void closeTouched() override { close(); }
    /// Closes the potion's side panel too once the last potion is used.
    void close();
    void onTouchEnded(Touch& touch) override;

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    /// Potions that have been previewed on one hero and are not sent yet.
    struct Feeding {
        int heroId = 0;
        int itemId = 0;
        int count = 0;
    };
    /// The finger that is on a hero.
    struct Press {
        Feeding feeding;
    };

    void updateHero();
    /// Takes the hero's new record into its cell, which keeps showing what it previewed.
    void updateHero(const PlayerHero* hero);
    /// Previews one potion on the hero's cell.
    void updateHero(int heroId);
    void watchCell(BagExpPotionCell* cell);

    /// A second after a press: feeds every 0.3 s while a finger rests on a hero.
    void onTouchBegin();
    void onTouch(float dt);
    void onTouchEnd();
    /// Previews one more potion of the press on the hero; false when there is none to spare.
    bool useExpPotion(int heroId);
    /// Forgets the press and takes its potions out of the preview.
    void cancelPress();

    void sendExpPotion();
    void useExpPotionSuccessed(const char* body);

    Weak<MainBagLayer> m_bag;
    int m_itemId = 0;
    CardGrid* m_list;
    /// By hero id.
    std::map<int, BagExpPotionCell*> m_cells;
    std::optional<Press> m_press;
    /// In the order of their lifts.
    std::deque<Feeding> m_waiting;
};
