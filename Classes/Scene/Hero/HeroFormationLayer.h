#pragma once

#include "Model/Fwd.h"
#include "Scene/Hero/HeroRules.h"
#include "Widget/Dialog/DialogLayer.h"

class ColorSprite;
class HeroFormationOccupationFlag;
class HeroLayer;
class HeroViewItem;

/// The formation editor. Heroes come in through `setAddHeroId` and leave by being dragged off their card; every change
/// is stored and sent at once.
class HeroFormationLayer : public DialogLayer {
public:
    explicit HeroFormationLayer(HeroLayer* heroLayer);
    ~HeroFormationLayer() override;

    /// The hero screen, which sends the formation.
    void setHeroLayer(HeroLayer* heroLayer) { m_heroLayer = heroLayer; }
    void activate(Object* sender = nullptr) override;
    void onactivatedEnd() override;
    void closeTouched() override;
    void updateInfo();
    /// Puts the hero on the next free card, or, with none left, lets the player choose whom it replaces.
    void setAddHeroId(int heroId);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void onTouchesLost() override;

private:
    enum class Mode { editing = 0, placing = 1, replacing = 2 };
    /// One of the five places beside the castellan's.
    struct Place {
        HeroViewItem* card = nullptr;
        HeroFormationOccupationFlag* flag = nullptr;
        Node* replaceMark = nullptr;
    };

    void addBoard();
    void addPlaces();
    void updateBattleHero();
    void lockClosedPlaces();
    /// Shows the replace marks while they apply.
    void updateStatus();

    void runReplace(int index);
    /// Flies the hero to a card and sends the formation.
    void runPlacing(int index);
    void actionEffect();
    void resetStatus();

    std::optional<int> occupiedPlaceAt(Vec2 world) const;
    /// In the cards' own space, which the dialog's scale makes differ from the screen's.
    float distanceFromStart(const Touch& touch) const;
    /// Forgets the touch. A card that it was dragging goes back to its place.
    void releaseFinger();
    void takeOut(int heroId);

    HeroLayer* m_heroLayer;
    Mode m_mode = Mode::editing;
    int m_heroToPlace = 0;

    Ref<Touch> m_finger;
    std::optional<int> m_touchedPlace;
    bool m_dragging = false;

    HeroViewItem* m_castellanCard = nullptr;
    HeroFormationOccupationFlag* m_castellanFlag = nullptr;
    std::array<Place, kFormationCards> m_places;
    /// The parent of the cards.
    Node* m_strip = nullptr;
    Node* m_lockLabels = nullptr;
    Label* m_battlePower = nullptr;
    Label* m_equipmentPower = nullptr;
    /// Follows a drag, and carries the hero who is being placed.
    HeroViewItem* m_ghost = nullptr;
    ColorSprite* m_landingEffect = nullptr;
    Ref<Action> m_landing;
};
