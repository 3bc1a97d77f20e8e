#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class ExplorationLayer;

/// Null for a task that the master data lacks.
const ExplorationInfo* taskOf(const PlayerExploration& trip);
/// In whole hours.
std::string durationText(const ExplorationInfo& task);
/// Adds a task's two rewards, each a picture with its count, `spacing` apart.
void addTripRewards(Node* parent, const ExplorationInfo& task, Vec2 first, float spacing);

/// The places of the five heroes of a trip, in a row from the node's position.
class PartySlots : public Node {
public:
    static constexpr int kSize = 5;

    /// The places beyond the party hold `vacancyPicture`; without one they are left out.
    PartySlots(float spacing, float scale, const char* vacancyPicture = nullptr);

    void show(const std::vector<int>& heroIds);

private:
    float m_spacing;
    float m_slotScale;
    const char* m_vacancyPicture;
};

/// A trip on offer.
class NewExplorationCell : public Sprite {
public:
    /// Its tag in the table's cell.
    static constexpr int kTag = 100;

    NewExplorationCell();

    /// Shows the task on offer for the record.
    void updateInfo(int tripId, int taskId);
    /// The trip's record.
    int getId() const { return m_tripId; }
    /// The task on offer.
    int getExplorationId() const { return m_taskId; }

private:
    int m_tripId = 0;
    int m_taskId = 0;
};

/// What the rows of running and finished trips share: the name and the party.
class StartedTripCell : public Sprite {
protected:
    StartedTripCell();

    /// The task's name and the party's portraits.
    void showTrip(const PlayerExploration& trip);
    MenuItem* addButton(const char* picture, int touchPriority, MenuCallback callback);

private:
    Label* m_name;
    PartySlots* m_party;
};

/// A trip under way. It has the screen ask the server once its time is up.
class ExploringCell : public StartedTripCell {
public:
    explicit ExploringCell(ExplorationLayer* screen);

    /// Shows the trip of the record and starts counting down; a record that the store lacks leaves the row as it was.
    void updateInfo(int tripId);

private:
    void updateTips();
    /// The bar only shows that something is going on.
    void updateProgress();

    ExplorationLayer* m_screen;
    int m_tripId = 0;
    Label* m_timeLeft;
    ProgressTimer* m_bar;
    Label* m_doing;
};

/// A finished trip with its outcome.
class ExploredCell : public StartedTripCell {
public:
    explicit ExploredCell(ExplorationLayer* screen);

    /// Shows the trip of the record with its outcome; a record that the store lacks leaves the row as it was.
    void updateInfo(int tripId);
    /// Opens the screen's reward dialog for the trip: the rows go with every reload, the dialog stays.
    void activateExplorationRewardLayer(int tripId);

private:
    ExplorationLayer* m_screen;
};
