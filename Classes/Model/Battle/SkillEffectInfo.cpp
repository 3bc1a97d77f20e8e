/*
 * Builds the steps of a visual effect from either kind of source. For a row, `readField` tries
 * each numbered group of columns and keeps the steps that `readStep` finds complete; for a reply
 * it keeps the bare numbers.
 */
#include "Model/Battle/SkillEffectInfo.h"

namespace {

constexpr int kMaxSteps = 4;

/// Null unless the row names the step's effect and holds all of its numbers.
SubEffect* readStep(const RecordSource& row, int step) {
    // The stem "sub_layer" and step 2 give the column "sub_layer_2".
    const auto column = [step](const char* stem) { return fmt::format("{}_{}", stem, step); };
    const std::string effect = row.text(column("sub_effect").c_str());
    bool complete = !effect.empty();
    // Besides reading a number, this clears `complete` when the column is absent, and once cleared
    // it stays so.
    const auto number = [&](const char* stem) {
        const std::string name = column(stem);
        complete = complete && row.has(name.c_str());
        return row.integer(name.c_str());
    };
    // The arguments may be evaluated in any order, which is harmless because `complete` is only
    // tested after the call. The step is therefore made first and handed out only if nothing was
    // lacking.
    SubEffect* subEffect = SubEffect::create(effect, number("sub_layer"), number("sub_target"), number("sub_type"),
                                             number("sub_zorder"), number("sub_point"), number("next_delay"));
    return complete ? subEffect : nullptr;
}

}  // namespace

SubEffect* SubEffect::create(const std::string& effect, int layer, int target, int type, int zorder, int point,
                             int delay) {
    SubEffect* step = make<SubEffect>();
    step->m_Effect = effect;
    step->m_Layer = layer;
    step->m_Target = target;
    step->m_Type = type;
    step->m_Zorder = zorder;
    step->m_Point = point;
    step->m_Delay = delay;
    return step;
}

void readField(const RecordSource& source, const FieldDeclaration& field, std::vector<SkillEffectStep>& steps) {
    steps.clear();
    if (!source.isRow()) {
        for (const int number : source.json(field.key).asInts()) steps.emplace_back(number);
        return;
    }
    // A gap does not end the loop: with only steps 1 and 3 complete, the list holds two entries,
    // and the second is step 3.
    for (int step = 1; step <= kMaxSteps; ++step) {
        if (const Ref<SubEffect> subEffect = readStep(source, step)) steps.emplace_back(subEffect);
    }
}
