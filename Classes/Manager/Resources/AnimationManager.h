#pragma once

#include "Prelude.h"

class AnimationInfo;

/// The animation tables of the models, each read on first use. A model is known by its id or by a name.
class AnimationManager {
public:
    static AnimationManager* sharedInstance();

    /// Null when the table or the entry is missing; a missing table is tried again next time.
    AnimationInfo* getAnimationInfo(int modelId, int action, int direction);
    AnimationInfo* getAnimationInfo(const std::string& name, int action, int direction);
    /// 0 when the table or the entry is missing.
    int getFrameCount(int modelId, int action, int direction);
    int getFrameCount(const std::string& name, int action, int direction);

    void loadAnimationInfo(int modelId);
    void loadAnimationInfo(const std::string& name);

private:
    using Table = std::unordered_map<std::string, Ref<AnimationInfo>>;

    std::unordered_map<std::string, Table> m_tables;
};
