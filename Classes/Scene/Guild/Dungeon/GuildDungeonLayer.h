#pragma once

#include "Model/Fwd.h"
#include "Scene/Guild/GuildAction.h"
#include "Widget/Dialog/RulesDialog.h"

/// The guild dungeon's rules, with the DKP for each rank.
class GuildRuleLayer : public RulesDialog {
public:
    GuildRuleLayer();
};

/// The entry to the guild dungeon. It shows the chapters that were open when it was made.
class GuildDungeonLayer : public GuildDialog {
public:
    explicit GuildDungeonLayer(const GuildDungeonSetting& setting);

private:
    void addChapter(int chapterId, float y);
    /// The button's tag is its chapter.
    void selectTouched(MenuItem* chapterButton);
    void helpTouched();

    GuildRuleLayer* m_rules = nullptr;
};
