/*
 * Shows the own guild's side of the league. The constructor lays out captions with empty value
 * labels, and the update methods fill them later from the player and master data stores. The
 * fortress health last shown is kept in m_health, and the bonus line is computed from it, so the
 * fortress update ends by refreshing the bonus. The row of defenders is built anew on each update,
 * so figures taken from getDefenders before it must not be used afterwards.
 */
#include "Scene/Guild/League/GuildLeagueInfoPanel.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/League/GuildLeagueMember.h"
#include "Scene/Guild/League/LeagueRules.h"
#include "Util/RecordLists.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kLeftColumn = 24;
constexpr float kRightColumn = 250;

// Takes the first member who holds the leader's post and looks up that player's record by id for
// the name. If either lookup gives null, the name is empty.
std::string leaderName() {
    const PlayerGuildInfo* leader = firstOf(playerData()->getGuildMemberVector(), [](const PlayerGuildInfo* member) {
        return member->getPost() == kGuildLeaderPost;
    });
    const PlayerInfo* player = leader ? playerData()->getGuildPlayerInfo(leader->getPlayerId()) : nullptr;
    return player ? player->getPlayerName() : "";
}

}  // namespace

GuildLeagueInfoPanel::GuildLeagueInfoPanel() : Sprite("guild_league_bg_2.png") {
    m_leader = addFact("STRING_GUILD_LEAGUE_TIPS1", {kLeftColumn, 462});
    m_members = addFact("STRING_GUILD_LEAGUE_TIPS2", {kRightColumn, 462});
    m_tier = addFact("STRING_GUILD_LEAGUE_TIPS3", {kLeftColumn, 428});
    m_score = addFact("STRING_GUILD_LEAGUE_TIPS4", {kRightColumn, 428});
    m_fortressLevel = addFact("STRING_GUILD_LEAGUE_TIPS5", {kLeftColumn, 394});
    m_fortressHealth = addFact("STRING_GUILD_LEAGUE_TIPS6", {kRightColumn, 394});
    // Stands until updateGuildLeagueFortress finds a record for the fortress level.
    m_fortressHealth->setText("--/--");
    m_bonus = addFact("STRING_GUILD_LEAGUE_TIPS7", {kLeftColumn, 360});

    // Hidden at first, yet both status methods take the place of m_status from it, even while it
    // is invisible.
    m_statusCaption =
        ui::label(this, tr("STRING_GUILD_LEAGUE_TIPS8"), 20, {kLeftColumn, 314}, GAME_DEFAULT_TIPS_COLOR_1)
            .anchor(Anchor::left)
            .hidden();
    m_status = ui::label(this, "", 20, {}, GAME_FLAG_GREEN).anchor(Anchor::left);

    ui::sprite(this, "guild_league_label_defence.png", {kLeftColumn, 264}).anchor(Anchor::left);
    m_gapWarning = ui::label(this, tr("STRING_GUILD_LEAGUE_TIPS21"), 16, {getWidth() - 20, 264}, GAME_ORANGE)
                       .anchor(Anchor::right)
                       .wrap(330, HAlign::right)
                       .hidden();
}

// Returns only the value label, since the caption's text does not change again. The value starts 8
// to the right of the caption, so it follows the caption's translated width.
Label* GuildLeagueInfoPanel::addFact(const char* captionKey, Vec2 position) {
    const Node* caption = ui::label(this, tr(captionKey), 20, position, GAME_DEFAULT_TIPS_COLOR_1).anchor(Anchor::left);
    return ui::label(this, "", 20, ui::rightOf(caption, 8)).anchor(Anchor::left);
}

void GuildLeagueInfoPanel::updateGuildInfo() {
    const GuildInfo* guild = playerData()->getGuildInfo();
    if (!guild) return;
    m_leader->setText(leaderName());
    // The building's level selects the record that holds the member limit. Without one, the count
    // is not shown either.
    const GuildBaseInfo* hall = masterData()->getGuildBaseInfo(guild->getGuildBuild1Level());
    m_members->setText(hall ? fmt::format("{}/{}", playerData()->getGuildMemberCount(), hall->getMemberCount())
                            : "-/-");
    m_tier->setText(guild->getScoreRank());
    m_score->setText(std::to_string(guild->getGuildScore()));
}

void GuildLeagueInfoPanel::updateGuildLeagueFortress(const GuildLeagueStatus* own) {
    const GuildInfo* guild = playerData()->getGuildInfo();
    if (!own && !guild) return;
    const int level = own ? own->getFortressLevel() : guild->getGuildBuild3Level();
    const GuildLeagueFortress* fortress = masterData()->getGuildLeagueFortress(level);
    if (fortress) {
        // The maximum comes from the level's record in both cases. If that is 5000, a status with
        // 1200 gives "1200/5000", and no status gives "5000/5000".
        m_health = own ? own->getFortressHealth() : fortress->getFortressHealth();
        m_fortressLevel->setText(std::to_string(level));
        m_fortressHealth->setText(fmt::format("{}/{}", m_health, fortress->getFortressHealth()));
    }
    updateGuildForpressEffect();
}

void GuildLeagueInfoPanel::updateGuildForpressEffect() {
    m_bonus->setText(league::bonusText(m_health));
    m_bonus->setColor(ui::enoughColor(league::healthBonus(m_health) > 0));
}

void GuildLeagueInfoPanel::showStatus(const std::string& text) {
    m_statusCaption->setVisible(true);
    m_status->setText(text);
    m_status->setPosition(ui::rightOf(m_statusCaption, 5));
}

void GuildLeagueInfoPanel::showStatusWithoutCaption(const std::string& text) {
    m_statusCaption->setVisible(false);
    m_status->setText(text);
    // Both labels are anchored at the left, so the text begins just where the hidden caption does.
    m_status->setPosition(m_statusCaption->getPosition());
}

void GuildLeagueInfoPanel::updateGuildLeagueDefender(bool fighting) {
    // The exchange empties m_defenders before any figure is removed, so the early return below
    // leaves no pointers to removed figures behind.
    for (Node* figure : std::exchange(m_defenders, {})) figure->removeFromParent();
    const GuildLeagueDefender* posts = playerData()->getGuildLeagueDefender();
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    if (!posts || !server) return;

    bool hasGap = false;
    for (int post = 1; post <= GuildLeagueDefender::kPosts; ++post) {
        const float dx = ui::centeredOffset(post - 1, GuildLeagueDefender::kPosts, 86);
        // Added before the post is looked up, so that an empty post shows a figure too. After the
        // loop, the figure of a post is at index post - 1.
        m_defenders.push_back(ui::place(this, make<GuildLeagueMember>(), ui::midline(this, 196, dx)));
        // In a fight the row shows who stands on each post, and it is he who is cleared once he has left.
        const int playerId = fighting ? posts->getDefender(post) : posts->getDefenderSet(post);
        const bool hasLeft = playerId != 0 && league::hasLeftGuild(playerId);
        if (hasLeft) league::clearDefenderPost(post);
        // Both cases leave the figure without a player. One gap is enough for the warning, which
        // is set after the loop so that it also disappears once all posts are filled.
        if (playerId == 0 || hasLeft) {
            hasGap = true;
            continue;
        }
        m_defenders.back()->updateInfo(playerData()->getGuildFriendInfo(playerId), server->getId(),
                                       posts->getDefenderTime(post));
    }
    m_gapWarning->setVisible(hasGap);
}
