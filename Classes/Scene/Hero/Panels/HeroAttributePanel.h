#pragma once

#include "Scene/Hero/Panels/HeroBasePanel.h"

/// The first tab: the hero's attributes, the occupation enhance, and the buttons that sell it and send it to battle.
class HeroAttributePanel : public HeroBasePanel {
public:
    explicit HeroAttributePanel(HeroLayer* heroLayer);

    /// Null changes nothing.
    void updateInfo(PlayerHero* hero);
    void enhanceTouched();
    void guide4_3Touched() { battleTouched(); }

private:
    /// An attribute that an enhance raises, with the arrow and the number that show by how much.
    struct GrowingRow {
        Sprite* icon = nullptr;
        Label* value = nullptr;
        Node* gainArrow = nullptr;
        Label* gain = nullptr;
    };

    GrowingRow addGrowingRow(const char* icon, float y);
    Label* addRate(const char* captionKey, Vec2 position);
    void addEnhanceCorner();
    void addButtons();

    void showAttributes(const PlayerHero& hero);
    void showOccupationLevel(const PlayerHero& hero);
    void showButtons(const PlayerHero& hero);
    /// Starts and stops showing what an enhance has added.
    void appearUpInfo();
    void disappearUpInfo();

    void enhanceSuccessed(const char* body);
    static void apiFailed(HttpResponse* response);
    void soldTouched();
    void battleTouched();
    void restTouched();
    void formationTouched();

    GrowingRow m_attack;
    GrowingRow m_defence;
    GrowingRow m_health;
    Label* m_hit = nullptr;
    Label* m_parry = nullptr;
    Label* m_dodge = nullptr;
    Label* m_critical = nullptr;
    Label* m_occupationLevel = nullptr;
    Label* m_cost = nullptr;
    Node* m_sellButton = nullptr;
    Node* m_battleButton = nullptr;
    Node* m_restButton = nullptr;
    Node* m_formationButton = nullptr;
};
