/*
 * Draws the group's castles with their bubbles, the newest log line, the truce sign and the
 * raiders. Castle numbers start at 1 and link the sites, the castle nodes and the group's
 * statusAt; both lists here are read at number - 1. updateCastles copies the group's standings
 * into the bubbles, while createAction starts an animation that ends by handing the raider to
 * removeAction.
 */
#include "Scene/Guild/League/GuildLeagueMap.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Widget/Kit/Build.h"

namespace {

struct Site {
    Vec2 position;
    /// From the middle of the castle's foot.
    Vec2 bubbleOffset;
    // Flips the picture of the two right-hand castles, at x 422 and 364.
    bool mirrored;
};

// Listed in the order of castle numbers. The lower castles, at y 130, have their bubble 28 below
// the foot, the upper ones 145 above it.
constexpr std::array<Site, LeagueGroup::kCastles> kSites{{{{56, 130}, {20, -28}, false},
                                                          {{422, 130}, {-20, -28}, true},
                                                          {{114, 330}, {0, 145}, false},
                                                          {{364, 330}, {0, 145}, true}}};

// Keeps raiders above the castles and the truce sign, which are given no z here.
constexpr int kRaiderZ = 100;
constexpr int kRaiderBlows = 10;

bool isCastle(int number) {
    return number >= 1 && number <= LeagueGroup::kCastles;
}

/// Adds a line to a bubble, and gives the label of its value.
Label* addFact(Node* bubble, const char* captionKey, float y) {
    const Node* caption =
        ui::label(bubble, tr(captionKey), 16, {12, y}, GAME_DEFAULT_TIPS_COLOR_1).anchor(Anchor::left);
    return ui::bitmapLabel(bubble, "", ui::rightOf(caption, 5) - Vec2(0, 2)).anchor(Anchor::left).scale(0.85f);
}

}  // namespace

GuildLeagueBattleCastle::GuildLeagueBattleCastle(int number)
    : Sprite(fmt::format("guild_league_castle_{}.png", number)) {
    // at() throws for a number outside the castles, whereas getPosInfo answers such a number with
    // the origin.
    const Site& site = kSites.at(number - 1);
    setFlipX(site.mirrored);
    Node* bubble = ui::stretched(this, "image/ui/tips_bg.png", {155, 85}, ui::midline(this, 0) + site.bubbleOffset);
    m_name = ui::label(bubble, "", 18, ui::midline(bubble, 69), GAME_DEFAULT_TIPS_COLOR_3);
    m_rank = addFact(bubble, "STRING_GUILD_LEAGUE_TIPS13_1", 51);
    // Stands at a fixed x of 107, since the rank beside it gets its text later and may change in
    // width.
    m_tier = ui::bitmapLabel(bubble, "", {12 + 95, 49}).scale(0.85f).color(GAME_FLAG_GREEN);
    m_resource = addFact(bubble, "STRING_GUILD_LEAGUE_TIPS13_3", 34);
    m_fortress = addFact(bubble, "STRING_GUILD_LEAGUE_TIPS13_4", 17);
}

void GuildLeagueBattleCastle::updateInfo(const GuildLeagueStatus* status) {
    if (!status) return;
    m_serverId = status->getServerId();
    m_guildId = status->getGuildId();
    m_name->setText(status->getGuildName());
    // A rank of 0 is shown as "-", a rank of 3 as "3".
    m_rank->setText(status->getLocalRank() == 0 ? "-" : std::to_string(status->getLocalRank()));
    // The tier is derived from the score through the reward table. A score without a record leaves
    // it blank.
    const GuildLeagueReward* tier = masterData()->getGuildLeagueRewardByScore(status->getGuildScore());
    m_tier->setText(tier ? fmt::format("({})", tier->getRank()) : "");
    m_resource->setText(std::to_string(status->getResource()));
    m_fortress->setText(std::to_string(status->getFortressHealth()));
}

GuildLeagueMap::GuildLeagueMap(const LeagueGroup& group) : Sprite("guild_league_bg_1_2.png"), m_group(group) {
    for (int number = 1; number <= LeagueGroup::kCastles; ++number) {
        m_castles.push_back(ui::place(this, make<GuildLeagueBattleCastle>(number), getPosInfo(number)));
    }
    Sprite* logBar = ui::sprite(this, "guild_league_log_bg.png", ui::midline(this, -36));
    m_logLine = ui::label(logBar, "", 16, {12, logBar->getHeight() / 2}, GAME_DEFAULT_CONTENT_COLOR_1)
                    .anchor(Anchor::left)
                    .wrap(330);
    m_truce = ui::sprite(this, "image/ui/guild_league_truce.png").hidden();
}

Vec2 GuildLeagueMap::getPosInfo(int number) {
    return isCastle(number) ? kSites[number - 1].position : Vec2();
}

GuildLeagueBattleCastle* GuildLeagueMap::getGuildLeagueBattleCastle(int number) const {
    return isCastle(number) ? m_castles[number - 1] : nullptr;
}

void GuildLeagueMap::updateCastles() {
    for (int number = 1; number <= LeagueGroup::kCastles; ++number) {
        getGuildLeagueBattleCastle(number)->updateInfo(m_group.statusAt(number));
    }
}

void GuildLeagueMap::updateGuildLeagueLog() {
    // An empty log asks for index -1, which has to give null; the line is then cleared.
    const GuildLeagueLog* newest = m_group.getGuildLeagueLogAtIdx(m_group.getGuildLeagueLogCount() - 1);
    m_logLine->setText(newest ? makeLog(newest) : "");
}

void GuildLeagueMap::createAction(const GuildLeagueLog& log) {
    const int home = m_group.castleOf({log.getServerId1(), log.getGuildId1()});
    const int target = m_group.castleOf({log.getServerId2(), log.getGuildId2()});
    // 0 stands for a guild without a castle, so the raider would lack a start or a goal.
    if (log.getType() != GuildLeagueLog::plunder || home == 0 || target == 0) return;
    const std::string picture = fmt::format("image/guild/guild_league_mini_{}.png", log.getPlayerModel1());
    // The picture depends on the player's model, and a model without one gets no raider.
    if (!FileUtils::exists(picture)) return;

    const Vec2 from = getPosInfo(home);
    const Vec2 to = getPosInfo(target);
    const bool rightwards = to.x > from.x;
    Sprite* raider = ui::sprite(this, picture, from).scale(0.65f).z(kRaiderZ);
    raider->setFlipX(rightwards);
    // Points back towards the start. From castle 1 at x 56 to castle 2 at x 422 the raider heads
    // right, so this is -20.
    const float away = rightwards ? -20 : 20;
    // Draws back slowly and strikes fast. The two moves cancel out, so the raider does not drift
    // however often the blow is repeated.
    Action* blow = sequence(moveBy(0.5f, {away, 0}), moveBy(0.05f, {-away, 0}));
    // Ten hops in 3 seconds, then ten blows of 0.55 seconds: the raider is taken off after about
    // 8.5 seconds.
    raider->runAction(
        sequence(jumpTo(3, to, 20, 10), repeat(blow, kRaiderBlows), callWithNode(&GuildLeagueMap::removeAction)));
}
