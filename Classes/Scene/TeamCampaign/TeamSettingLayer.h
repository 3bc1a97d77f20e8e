#pragma once

#include "Scene/TeamCampaign/TeamRules.h"
#include "Widget/Kit/ScreenLayer.h"

class LittleHeroViewItem;
class MenuItemScaleImage;
class PlayerHero;
class TeamCompaignLayer;
struct WebCallbacks;

void saveTeams(const teamRules::Teams& teams, const WebCallbacks& callbacks);

/// Edits a copy of the three teams, one after the other, and saves them together. Its screen removes it when done.
class TeamSettingLayer : public ScreenLayer {
public:
    TeamSettingLayer();

    /// Takes the stored teams to edit, from the first one on; nothing without a stored record.
    void updateInfo();
    /// The screen that is refreshed after a save and that removes the editor.
    void setTeamCompaignLayer(TeamCompaignLayer* screen) { m_screen = screen; }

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

    void refresh();
    void showSlots();
    void selectTeam(int team);

    void heroTouched(int heroId);
    void changeHero(int heroId);
    void nextTouched();
    void doNext();
    void formationSuccessed(const char* body);
    /// The network alert, without sending the teams again.
    void apiFailed();
    void returnTouched();

    /// Closes the editor, through its screen when it has one.
    void close();

    TeamCompaignLayer* m_screen = nullptr;
    teamRules::Teams m_teams;
    int m_selected = 0;

    std::array<Tab, teamRules::kTeams> m_tabs;
    std::vector<Entry> m_entries;
    std::array<LittleHeroViewItem*, teamRules::kTeamSize> m_slots;
    Label* m_power;
    MenuItemScaleImage* m_nextButton;
};
