/*
 * Prepares the mission, dungeon, arena, expedition and team campaign screens, loading what each
 * one shows before its scene is created. Dungeon, arena and expedition share one helper for the
 * town behind them, while missions load the hub's panels and effects in any case.
 */
#include "Manager/Resources/Assets.h"
#include "Scene/Arena/CompaignScene.h"
#include "Scene/Dungeon/DungeonScene.h"
#include "Scene/Expedition/ExpeditionScene.h"
#include "Scene/Mission/MissionScene.h"
#include "Scene/TeamCampaign/TeamCompaignScene.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/AplMaker.h"

namespace screens {

Scene* processMission(const SceneParams& params) {
    // The screen's large pictures are decoded side by side; each sheet then waits only for its own.
    std::vector<std::string> pictures = hubPanelPictures();
    // Adds the mission pictures to those of the hub panels, so that one batch covers both. Sheets
    // loaded below from a picture outside this list would gain nothing from the batch.
    pictures.insert(pictures.end(), {"image/ui/mission-0.pvr.ccz", "image/mission/mission_icon.pvr.ccz"});
    const TextureBatch decoding(
        pictures, {AplMaker::decodeAhead("image/ui/mission_apl-0"), AplMaker::decodeAhead("image/ui/mission_apl-1")});
    assets::loadSheet("image/ui/mission-0");
    assets::loadAplSheet("image/ui/mission_apl-0");
    assets::loadAplSheet("image/ui/mission_apl-1");
    assets::loadSheet("image/mission/mission_icon");
    assets::loadArmature(kStageMarker);
    assets::loadArmature(kGradeUnlocked);
    // Comes while the batch is still alive, since the panels' pictures are part of it.
    loadHubPanels();
    assets::loadArmature(kCastellanGlow);
    assets::loadArmature(kTownEffects);

    // Both parameters are needed to open the screen by top mission and grade. With just one of
    // them, the call below is used and that one is ignored.
    if (params.has("topMissionId") && params.has("grade")) {
        return MissionScene::scene(params.getInt("topMissionId"), params.getInt("grade"));
    }
    // "showDetail" counts by its presence, "fromCity" by its value, which is turned round: true
    // passes false.
    return MissionScene::scene(params.getInt("missionId"), params.has("showDetail"), !params.getBool("fromCity"));
}

Scene* processDungeon(const SceneParams& params) {
    assets::loadSheet("image/ui/dungeon-0");
    assets::loadAplSheet("image/ui/dungeon_apl-0");
    loadTownUnlessFromCity(params);
    return DungeonScene::scene(params.getInt("dungeonId"), params.has("from"), params.getInt("page_num"));
}

Scene* processCompaign(const SceneParams& params) {
    loadArenaSheets();
    loadTownUnlessFromCity(params);
    return CompaignScene::scene();
}

Scene* processExpedition(const SceneParams& params) {
    assets::loadSheet("image/ui/expedition-0");
    assets::loadAplSheet("image/ui/expedition_apl-0");
    assets::loadArmature(kStageMarker);
    assets::loadArmature(kGradeUnlocked);
    loadTownUnlessFromCity(params);
    return ExpeditionScene::scene();
}

Scene* processTeamCompaign(const SceneParams& params) {
    loadArenaSheets();
    assets::loadSheet("image/ui/team_compaign-0");
    // Coming from the fort skips these two sheets; any other way in loads them here, before the
    // scene is built.
    if (!params.getBool("fromFort")) {
        assets::loadSheet("image/major/major-0");
        assets::loadSheet("image/fort/fort-0");
    }
    return TeamCompaignScene::scene();
}

}  // namespace screens
