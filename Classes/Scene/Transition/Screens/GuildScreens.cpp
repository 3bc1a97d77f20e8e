/*
 * Prepares the guild screen and the guild campaign: sheets first, then the town behind them unless
 * the player comes from the city, and the scene last.
 */
#include "Manager/Resources/Assets.h"
#include "Scene/Guild/Campaign/GuildCompaignScene.h"
#include "Scene/Guild/GuildScene.h"
#include "Scene/Transition/Screens/Screens.h"

namespace screens {

Scene* processGuild(const SceneParams& params) {
    assets::loadAplSheet("image/ui/guild_apl-0");
    assets::loadAplSheet("image/ui/guild_apl-1");
    assets::loadSheet("image/ui/guild_1-0");
    assets::loadSheet("image/ui/guild_2-0");
    assets::loadArmature(kCastellanGlow);
    loadTownUnlessFromCity(params);

    constexpr int kLeaguePanel = 2;
    // Panel 2 builds the scene with false and then opens the league layer on it; any other value
    // passes true and opens no layer.
    const bool opensLeague = params.getInt("originalPanel") == kLeaguePanel;
    GuildScene* scene = GuildScene::scene(!opensLeague);
    if (opensLeague) scene->activateGuildLeagueLayer();
    return scene;
}

Scene* processGuildCompaign(const SceneParams& params) {
    loadArenaSheets();
    assets::loadSheet("image/ui/guild_compaign-0");
    loadTownUnlessFromCity(params);
    return GuildCompaignScene::scene();
}

}  // namespace screens
