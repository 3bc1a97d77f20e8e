/*
 * Ends a guild league fight by sending its result one way, with no reply handled here. A battle
 * that runs to its end opens the result layer and sends the outcome in the same call. A player who
 * quits before that sends a defeat instead, and the battle's state tells the two cases apart.
 */
#include "Scene/Battle/TwoTeams/GuildLeagueBattleScene.h"

#include "Manager/Channels/GuildLeagueManager.h"
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"

namespace {

constexpr int kLeagueMapPanel = 2;

class GuildLeagueResultLayer : public TwoTeamResultLayer {
public:
    static void GuildLeagueResultSucceedOn(TwoTeamBattleLayer* battle) {
        make<GuildLeagueResultLayer>(battle, true)->show();
    }
    static void GuildLeagueResultFailOn(TwoTeamBattleLayer* battle) {
        make<GuildLeagueResultLayer>(battle, false)->show();
    }

    GuildLeagueResultLayer(TwoTeamBattleLayer* battle, bool won) : TwoTeamResultLayer(battle, Entrance::atFullSize) {
        won ? addVictory() : addDefeat();
    }

private:
    void addVictory() {
        addVictoryBanner();
        addFormationCards();
    }
};

void sendResult(bool won) {
    GuildLeagueManager::sharedInstance()->sendActionGuildLeagueRequestPlunderResult(won);
}

}  // namespace

Scene* GuildLeagueBattleScene::scene(GuildLeagueBattleEntity* battle) {
    return make<GuildLeagueBattleLayer>(battle)->addTo(make<GuildLeagueBattleScene>());
}

GuildLeagueBattleLayer::GuildLeagueBattleLayer(GuildLeagueBattleEntity* battle)
    : TwoTeamBattleLayer(
          battle, {SceneIdentifier::guildLeagueBattle, SceneIdentifier::guild, {{"originalPanel", kLeagueMapPanel}}},
          &makeHud<GuildLeagueBattleMenuLayer>) {}

void GuildLeagueBattleLayer::reportEnd(bool won) {
    won ? GuildLeagueResultLayer::GuildLeagueResultSucceedOn(this)
        : GuildLeagueResultLayer::GuildLeagueResultFailOn(this);
    sendResult(won);
}

void GuildLeagueBattleLayer::compaignReturn() {
    // The fight goes on behind the question, and may have sent its result meanwhile: a second, contrary message
    // would follow it.
    const bool unreported = getGuildLeagueBattleState() < State::ended;
    switchHome();
    // Quitting in State::fight (3) is below State::ended (5), so a defeat goes out. From 5 or 6
    // the result has already been dealt with, and only the screen changes.
    if (unreported) sendResult(false);
    // Leaving stops update(), which could otherwise still reach an ending and report it.
    GuildLeagueRetun();
}
