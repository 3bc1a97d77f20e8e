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

    explicit NewExplorationCell(const PlayerExploration& trip);

    /// The trip's record.
    int getId() const { return m_tripId; }
    /// The task on offer.
    int getExplorationId() const { return m_taskId; }

private:
    int m_tripId;
    int m_taskId;
};

/// What the rows of running and finished trips share: the name and the party.
class StartedTripCell : public Sprite {
protected:
    explicit StartedTripCell(const PlayerExploration& trip);

    MenuItem* addButton(const char* picture, int touchPriority, MenuCallback callback);
};

/// A trip under way. It has the screen ask the server once its time is up.
class ExploringCell : public StartedTripCell {
public:
    ExploringCell(ExplorationLayer* screen, const PlayerExploration& trip);

private:
    void updateTips();
    /// The bar only shows that something is going on.
    void updateProgress();

    ExplorationLayer* m_screen;
    int m_tripId;
    Label* m_timeLeft;
    ProgressTimer* m_bar;
    Label* m_doing;
};

/// A finished trip with its outcome.
class ExploredCell : public StartedTripCell {
public:
    ExploredCell(ExplorationLayer* screen, const PlayerExploration& trip);

    /// Opens the screen's reward dialog for the trip: the rows go with every reload, the dialog stays.
    void activateExplorationRewardLayer(int tripId);

private:
    ExplorationLayer* m_screen;
};
