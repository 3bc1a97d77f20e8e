#pragma once

#include "Scene/TeamCampaign/TeamRules.h"
#include "Widget/Kit/ScreenLayer.h"

class LittleHeroViewItem;
class MenuItemScaleImage;
class PlayerHero;
struct WebCallbacks;

void saveTeams(const teamRules::Teams& teams, const WebCallbacks& callbacks);

/// Edits a copy of the three teams, one after the other, and saves them together. It removes itself when done.
class TeamSettingLayer : public ScreenLayer {
public:
    /// Make the callback with `weakCall`.
    explicit TeamSettingLayer(std::function<void()> onSaved);

private:
    struct Tab {
        MenuItemScaleImage* button;
        Label* count;
    };
    struct Entry {
        LittleHeroViewItem* card;
        Sprite* badge;
    };

    void addTabs();
    void addHeroList();
    void addEntry(Node* row, int column, const PlayerHero& hero);
    void addSlots();

    void updateInfo();
    void showSlots();
    void selectTeam(int team);

    void heroTouched(int heroId);
    void changeHero(int heroId);
    void nextTouched();
    void doNext();
    void formationSuccessed(const char* body);
    void returnTouched();

    std::function<void()> m_onSaved;
    teamRules::Teams m_teams;
    int m_selected = 0;

    std::array<Tab, teamRules::kTeams> m_tabs;
    std::vector<Entry> m_entries;
    std::array<LittleHeroViewItem*, teamRules::kTeamSize> m_slots;
    Label* m_power;
    MenuItemScaleImage* m_nextButton;
};
