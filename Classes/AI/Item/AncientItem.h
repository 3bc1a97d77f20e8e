#pragma once

#include "AI/Item/BaseItem.h"
#include "AI/View/NormalBloodBar.h"

class BuildingModelInfo;

// The two layers of the standing building, and the two of its explosion.
inline constexpr int JIDI_STAND_TAG0 = 100;
inline constexpr int JIDI_STAND_TAG1 = 101;
inline constexpr int JIDI_DIE_TAG0 = 200;
inline constexpr int JIDI_DIE_TAG1 = 201;

/// The view of the defended building, drawn with armatures. Only models 10000 and 10001 stand and explode visibly.
class AncientItem : public BaseItem {
public:
    /// Null without a model.
    static AncientItem* createWithData(BuildingModelInfo* model);
    explicit AncientItem(BuildingModelInfo* model);
    ~AncientItem() override;

    BuildingModelInfo* getBuildingModelInfo() const { return m_buildingModelInfo; }

    /// Registers the exports that a building of this model shows.
    void loadArmatures() const;
    void showStanding();
    /// Shows a blow, unless the last one is still showing.
    void showHit();
    /// Replaces the standing building by its explosion, and calls `done` once when that has played.
    void explode(Callback done);

    void initBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current);
    void changeHpTo(float health);
    void changeHpBy(float delta);
    void stopAllShiftAction();

private:
    void removeStanding();

    Ref<BuildingModelInfo> m_buildingModelInfo;
    NormalBloodBar* m_bloodBar = nullptr;
    bool m_showingHit = false;
};
