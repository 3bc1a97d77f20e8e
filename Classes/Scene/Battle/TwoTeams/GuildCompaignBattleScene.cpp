/*
 * Carries a guild campaign fight from its last frame to its result screen. When the base layer
 * ends the battle, the outcome goes to the web API, and the result opens only once an accepted
 * reply has brought the score change. The reply is stored before the layer checks whether the
 * player has left, so leaving early costs the result screen but not the stored data.
 */
#include "Scene/Battle/TwoTeams/GuildCompaignBattleScene.h"

#include "Manager/Reply.h"
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

class GuildCompaignResultLayer : public TwoTeamResultLayer {
public:
    static void GuildCompaignResultSucceedOn(TwoTeamBattleLayer* battle, int scoreChange) {
        make<GuildCompaignResultLayer>(battle, true, scoreChange)->show();
    }
    static void GuildCompaignResultFailOn(TwoTeamBattleLayer* battle, int scoreChange) {
        make<GuildCompaignResultLayer>(battle, false, scoreChange)->show();
    }

    GuildCompaignResultLayer(TwoTeamBattleLayer* battle, bool won, int scoreChange)
        : TwoTeamResultLayer(battle, Entrance::atFullSize) {
        if (won) addGlow(kBannerHeight);
        jumpIn(ui::sprite(this, bannerOf(won)), kBannerHeight);
        const char* picture = won ? "guild_compaign_bg_success.png" : "guild_compaign_bg_lose.png";
        Sprite* panel = ui::sprite(this, picture, summaryPlace());
        // The amount loses its sign here: a change of -12 is shown as 12, and the banner, the
        // panel picture and the colour tell a loss from a gain.
        addFigure(panel, std::to_string(std::llabs(scoreChange)), 28, {50, panel->getHeight() / 2}, colorOf(won));
        addFormationCards();
    }
};

}  // namespace

Scene* GuildCompaignBattleScene::scene(GuildCompaignBattleEntity* battle, int oppServerId) {
    return make<GuildCompaignBattleLayer>(battle, oppServerId)->addTo(make<GuildCompaignBattleScene>());
}

GuildCompaignBattleLayer::GuildCompaignBattleLayer(GuildCompaignBattleEntity* battle, int oppServerId)
    : TwoTeamBattleLayer(battle, {SceneIdentifier::guildCampaignBattle, SceneIdentifier::guildCampaign}),
      m_oppServerId(oppServerId) {}

void GuildCompaignBattleLayer::reportEnd(bool won) {
    WebApi::endGuildCompaignBattle(
        won, {this, &GuildCompaignBattleLayer::endBattleSuccessed, &GuildCompaignBattleLayer::apiFailed});
}

void GuildCompaignBattleLayer::endBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted stores nothing and opens no result.
    if (!reply) return;
    reply->store(keys::playerGuildCompaign);
    if (hasLeft()) return;
    const int scoreChange = reply->get("addScore").asInt();
    hasWon() ? GuildCompaignResultLayer::GuildCompaignResultSucceedOn(this, scoreChange)
             : GuildCompaignResultLayer::GuildCompaignResultFailOn(this, scoreChange);
}
