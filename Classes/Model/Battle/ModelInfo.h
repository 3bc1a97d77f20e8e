#pragma once

#include "Model/Record.h"

/// The action numbers that the models of buildings and castellans always use.
struct StandardAction {
    enum : int { stand = 1, die = 10, run = 12 };
};

/// The figure of a hero or a monster: its sheets, actions, size and sounds.
class ModelInfo : public Record<ModelInfo> {
    RECORD(ModelInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");
    FIELD(int, TexturePackCount, "texture_pack_count");
    FIELD(int, IdleTexturePackCount, "idle_texture_pack_count");
    // The units stay 0: `getMillisOfAction` has the timings.
    FIELD(int, StandActionId, "stand_action_id");
    FIELD(int, StandActionUnit, kNoKey);
    FIELD(int, IdleActionId, "idle_action_id");
    FIELD(int, IdleActionUnit, kNoKey);
    FIELD(int, RunActionId, "run_action_id");
    FIELD(int, RunActionUnit, kNoKey);
    FIELD(int, DieActionId, "die_action_id");
    FIELD(int, DieActionUnit, kNoKey);
    FIELD(std::vector<int>, AttackIdArray, kNoKey);
    FIELD(std::vector<int>, SkillIdArray, kNoKey);
    FIELD(int, MidPointX, "mid_point_x");
    FIELD(int, MidPointY, "mid_point_y");
    FIELD(int, ModelRadius, "model_radius");
    FIELD(int, ModelHeight, "model_height");
    FIELD(std::vector<std::string>, AttackSoundArray, "attack_sound", .logged = false);
    FIELD(std::vector<std::string>, OnAttackSoundArray, "on_attack_sound", .logged = false);
    FIELD(std::vector<std::string>, DieSoundArray, "die_sound", .logged = false);
    FIELD(std::vector<std::string>, SelectSoundArray, "select_sound", .logged = false);

    /// Milliseconds for each frame; 0 for an action that the model lacks.
    int getMillisOfAction(int action) const;

protected:
    void finishReading(const RecordSource& source);

private:
    std::vector<int> readTimedActions(const JsonValue& pairs);

    std::map<int, int> m_millisByAction;
};

/// The figure of the castellan on the battle map. An action's unit is its milliseconds for each frame.
class ModelCastellanInfo : public Record<ModelCastellanInfo> {
    RECORD(ModelCastellanInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, TexturePackCount, "texture_pack_count");
    FIELD(int, StandActionId, "stand_action_id");
    FIELD(int, StandActionUnit, "stand_action_unit");
    FIELD(int, RunActionId, "run_action_id");
    FIELD(int, RunActionUnit, "run_action_unit");
    FIELD(int, MidPointX, "mid_point_x");
    FIELD(int, MidPointY, "mid_point_y");
    FIELD(int, ModelRadius, "model_radius");
    FIELD(int, ModelHeight, "model_height");
    FIELD(int, MoveSpeed, "move_speed");

    /// By the standard action numbers, whatever the row's ids are; 0 for any action but standing and running.
    int getMillisOfAction(int action) const;
};
