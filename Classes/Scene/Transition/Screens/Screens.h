#pragma once

#include "Manager/SceneParams.h"

/// The `process` steps of the screens that are no battles: see `ScreenRow`.
namespace screens {

inline constexpr const char* kCastellanGlow = "effect/ui_effect/zhujiaomianforvfx.ExportJson";
inline constexpr const char* kTownEffects = "effect/major/xinzhucheng_fxq.ExportJson";
inline constexpr const char* kStageMarker = "effect/ui_effect/fbxuanzeforvfx.ExportJson";
inline constexpr const char* kGradeUnlocked = "effect/ui_effect/nandukaiqivfx.ExportJson";
inline constexpr const char* kRecruitHint = "effect/ui_effect/zhaomuUItishivfx.ExportJson";

// EntryScreens.cpp
Scene* processIntro(const SceneParams& params);
Scene* processStart(const SceneParams& params);
Scene* processSelect(const SceneParams& params);

// TownScreens.cpp
Scene* processCity(const SceneParams& params);
Scene* processFort(const SceneParams& params);
Scene* processShop(const SceneParams& params);
Scene* processMessage(const SceneParams& params);

// HeroScreens.cpp
Scene* processHero(const SceneParams& params);
Scene* processRecruit(const SceneParams& params);
Scene* processMounts(const SceneParams& params);

// ModeScreens.cpp
Scene* processMission(const SceneParams& params);
Scene* processDungeon(const SceneParams& params);
Scene* processCompaign(const SceneParams& params);
Scene* processExpedition(const SceneParams& params);
Scene* processTeamCompaign(const SceneParams& params);

// GuildScreens.cpp
Scene* processGuild(const SceneParams& params);
Scene* processGuildCompaign(const SceneParams& params);

// SharedFiles.cpp
/// The sheets of the manor's panels and of the hub's menus. Their pictures are large, and decoded side by side.
void loadHubPanels();
/// The pictures of those sheets.
std::vector<std::string> hubPanelPictures();
/// The sheets of the arena, which both campaigns use too.
void loadArenaSheets();
/// For a screen that shows the town behind it. After a direct switch from the hub the pictures are still there.
void loadTownUnlessFromCity(const SceneParams& params);

}  // namespace screens
