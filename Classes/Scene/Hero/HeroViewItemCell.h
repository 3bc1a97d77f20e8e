#pragma once

#include "Model/Fwd.h"

class HeroViewItem;

/// One card of the hero list, drawn around the node's position. The selected card is enlarged.
class HeroViewItemCell : public Node {
public:
    HeroViewItemCell();

    /// Null changes nothing.
    void updateInfo(const PlayerHero* hero);
    /// At once, and gradually.
    void setSelect(bool selected);
    void select(bool selected);
    int getPlayerHeroId() const { return m_heroId; }

private:
    HeroViewItem* m_card;
    int m_heroId = 0;
};
