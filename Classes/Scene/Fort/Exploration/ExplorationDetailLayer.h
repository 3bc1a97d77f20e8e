#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class CardGrid;
class ExplorationLayer;
class LittleHeroViewItem;
class PartySlots;

/// Describes a trip on offer, and sends the heroes that the player picks for it.
class ExplorationDetailLayer : public DialogLayer {
public:
    explicit ExplorationDetailLayer(std::function<void()> onSent);

    /// The screen that closes it.
    void setExplorationLayer(ExplorationLayer* screen) { m_screen = screen; }
    /// The close sound, and then the screen closes it.
    void closeTouched() override;

    /// The record of the trip that goes.
    void setId(int tripId) { m_tripId = tripId; }
    /// Starts over for the task, with nobody chosen.
    void updateInfo(int taskId);
    /// Chooses the hero, or lets a chosen one go, and shows the party.
    void updateCurrentPanel(int heroId);

private:
    enum class View { details, picker };

    void addDetails();
    void addPartyBox();
    void addPicker();

    void showTask(const ExplorationInfo& task);
    void listFreeHeroes();
    void changeView(View view);
    void cardTouched(LittleHeroViewItem* card);
    void showParty();
    int getPartyPower() const;
    void sendTouched();
    void sendHeroSuccessed(const char* body);

    std::function<void()> m_onSent;
    ExplorationLayer* m_screen = nullptr;
    int m_tripId = 0;
    int m_requiredPower = 0;
    /// In the order of choosing.
    std::vector<int> m_party;

    Node* m_details = nullptr;
    /// Holds what differs from task to task.
    Node* m_taskTexts = nullptr;
    Node* m_partyBox = nullptr;
    Label* m_partyCount = nullptr;
    Label* m_power = nullptr;
    PartySlots* m_slots = nullptr;
    Node* m_picker = nullptr;
    CardGrid* m_heroes = nullptr;
    MenuItem* m_arrow = nullptr;
};
