#pragma once

#include "Scene/Hero/Panels/HeroBasePanel.h"

class EquipmentIcon;

/// The second tab: the free pieces that the hero's occupation may wear. It also sends the equip and unload calls.
class HeroEquipmentPanel : public HeroBasePanel {
public:
    explicit HeroEquipmentPanel(HeroLayer* heroLayer);

    /// Null changes nothing.
    void updateInfo(const PlayerHero* hero);
    void equip(int pieceId);
    void unload(int pieceId);

    /// The list, and every icon on it (the empty ones too), as the hero screen tests touches against them.
    ScrollView* getEquipmentScroll() const { return list(); }
    const std::vector<EquipmentIcon*>& getEquipmentVector() const { return m_icons; }

private:
    void updateEquipment(const PlayerHero& hero);
    void showPiece(EquipmentIcon* icon, const PlayerEquipment& piece, const PlayerHero& hero);
    /// Serves unloading as well.
    void equipSuccessed(const char* body);
    /// The same as an equip's.
    void unloadSuccessed(const char* body) { equipSuccessed(body); }

    std::vector<EquipmentIcon*> m_icons;
};
