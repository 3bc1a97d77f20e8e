/*
 * Puts a player's picture and level into a portrait frame and, for a defender routed a short while
 * ago, runs a countdown over it. The frame update is scheduled only when there is time left to
 * count, and it ends itself at zero.
 */
#include "Scene/Guild/League/GuildLeagueMember.h"

#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/League/LeagueRules.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kRoutSeconds = 30;
}  // namespace

GuildLeagueMember::GuildLeagueMember() : Sprite("hero_border_2.png") {
    setScale(0.75f);
}

void GuildLeagueMember::updateInfo(const PlayerInfo* player, int serverId, int defenderTime) {
    if (!player) return;
    m_playerId = player->getId();
    m_serverId = serverId;
    ui::remotePicture(this, pictures::portrait(player->getPlayerFigure()), getContentCenter());
    Sprite* badge = ui::sprite(this, "top_castellan_level_bg.png", {10, 10});
    ui::bitmapLabel(badge, std::to_string(player->getPlayerLevel()), badge->getContentCenter())
        .scale(0.8f)
        .color(GAME_YELLOW);

    // A rout 12 seconds ago leaves 30 - 12 = 18 to count. After 30 seconds the result is below 1
    // and the method returns, so the mark and the label exist whenever the update gets scheduled
    // here.
    const int routedFor = kRoutSeconds - league::secondsSince(defenderTime);
    if (routedFor < 1) return;
    m_routedFor = routedFor;
    m_routMark = ui::sprite(this, "guild_league_label_rout.png", ui::midline(this, 15)).anchor(Anchor::bottom);
    m_countDown = ui::bitmapLabel(this, "", getContentCenter()).scale(1.3f);
    scheduleUpdate();
}

void GuildLeagueMember::update(float dt) {
    m_routedFor -= dt;
    if (m_routedFor > 0) return m_countDown->setText(fmt::format("{:.0f}", m_routedFor));
    m_routMark->setVisible(false);
    m_countDown->setVisible(false);
    unscheduleUpdate();
}
