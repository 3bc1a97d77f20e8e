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
    WITHOUT_EMPTY_FACTORY(SubEffect);
    static SubEffect* create(const std::string& effect, int layer, int target, int type, int zorder, int point,
                             int delay);
};

/// A row spells each step out; a reply gives only its number.
using SkillEffectStep = std::variant<Ref<SubEffect>, int>;
/// A row's four groups of step columns, or the numbers of a reply's list.
void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<SkillEffectStep>& steps);

/// A visual effect made of up to four steps.
class SkillEffectInfo : public Record<SkillEffectInfo> {
    RECORD(SkillEffectInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");
    FIELD(std::vector<SkillEffectStep>, SubEffect, "sub_effect");

    using Step = SkillEffectStep;

    using Record::create;
    WITHOUT_EMPTY_FACTORY(SkillEffectInfo);
};
