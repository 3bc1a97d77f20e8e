#pragma once

#include "Model/Record.h"

/// One timed step of a `SkillEffectInfo`.
class SubEffect : public Record<SubEffect> {
    RECORD(SubEffect);
    FIELD(Text, Effect, "effect");
    FIELD(int, Layer, "layer");
    FIELD(int, Target, "target");
    FIELD(int, Type, "type");
    FIELD(int, Zorder, "zorder");
    FIELD(int, Point, "point");
    FIELD(int, Delay, "delay");

    using Record::create;
    static SubEffect* create(const std::string& effect, int layer, int target, int type, int zorder, int point,
                             int delay);
};

/// A visual effect made of up to four steps.
class SkillEffectInfo : public Record<SkillEffectInfo> {
    RECORD(SkillEffectInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");

    /// A row spells each step out; a reply gives only its number.
    using Step = std::variant<Ref<SubEffect>, int>;
    PROPERTY(std::vector<Step>, SubEffect);

protected:
    void finishReading(const RecordSource& source);
};
