#pragma once

#include "Model/Battle/BattleNumericalModel.h"

/// A building that a mission defends. A battle works on a copy.
class BuildingInfo : public Record<BuildingInfo, BattleNumericalModel> {
    RECORD(BuildingInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, ModelId, "model_id");

    COPYING_FACTORY(BuildingInfo);

    void dump() const override;
};

/// How a building is drawn. An action's unit is its milliseconds for each frame.
class BuildingModelInfo : public Record<BuildingModelInfo> {
    RECORD(BuildingModelInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, TexturePackCount, "texture_pack_count");
    FIELD(int, StandActionId, "stand_action_id");
    FIELD(int, StandActionUnit, "stand_action_unit");
    FIELD(int, DieActionId, "die_action_id");
    FIELD(int, DieActionUnit, "die_action_unit");
    FIELD(int, MidPointX, "mid_point_x");
    FIELD(int, MidPointY, "mid_point_y");
    FIELD(int, ModelRadius, "model_radius");
    FIELD(int, AnchorPointX, "anchor_point_x");
    FIELD(int, AnchorPointY, "anchor_point_y");
    FIELD(int, ModelHeight, "model_height");

    COPYING_FACTORY(BuildingModelInfo);

    Vec2 getMidPoint() const { return {m_MidPointX, m_MidPointY}; }
    Vec2 getAnchorPoint() const { return {m_AnchorPointX, m_AnchorPointY}; }
    /// By the standard action numbers, whatever the row's ids are; 0 for any action but standing and dying.
    int getMillisOfAction(int action) const;
};
