/*
 * Lets the player choose which of three days the guild fights on. Opening copies the stored
 * arrangement into m_days, touches change only that copy, and committing sends it to the server.
 * An accepted reply is stored, the dialog closes and m_onChanged tells the owner. Closing without
 * committing therefore changes nothing outside the dialog.
 */
#include "Scene/Guild/League/GuildLeagueArrangeLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/League/GuildLeagueLayer.h"
#include "Web/WebApi.h"
#include "Widget/Button/ShiftBtn.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kLevel = 1;
}  // namespace

GuildLeagueArrangeLayer::GuildLeagueArrangeLayer(std::function<void()> onChanged)
    : DialogLayer(kLevel), m_onChanged(std::move(onChanged)) {
    addFrame(frames::kSmall, "guild_league_label_arrange.png");
    // The order matters: a day's place here is its index in m_controls and m_days, and its
    // position among the days sent by commitTouched.
    for (const char* name : {"tue", "thur", "sta"}) addDay(name);
    ui::button(menu(), "guild_league_btn_commit.png", ui::midline(panel(), 54),
               {this, &GuildLeagueArrangeLayer::commitTouched});
}

void GuildLeagueArrangeLayer::setGuildLeagueLayer(GuildLeagueLayer* screen) {
    m_onChanged = weakCall(screen, &GuildLeagueLayer::updateGuildStatus);
}

void GuildLeagueArrangeLayer::addDay(const char* name) {
    const int day = static_cast<int>(m_controls.size());
    // Look 2 is the button's picture at index 0 and look 1 the one at index 1, so the index
    // matches the 0 or 1 kept in m_days.
    const auto picture = [name](int look) { return fmt::format("guild_league_btn_{}_{}.png", name, look); };
    ShiftBtn* button = ShiftBtn::create({picture(2), picture(1)}, [this, day] { changeArrangeTouched(day); });
    const Vec2 position = ui::midline(panel(), 174, ui::centeredOffset(day, m_days.size(), 150));
    ui::place(menu(), button, position).tag(day + 1);
    m_controls.push_back({button, ui::label(panel(), "", 20, position - Vec2(0, 50))});
}

void GuildLeagueArrangeLayer::activate(Object*) {
    DialogLayer::activate();
    initInfo();
}

void GuildLeagueArrangeLayer::initInfo() {
    // Reading the store again discards choices left uncommitted at the last visit. Without a
    // stored arrangement m_days keeps what it had.
    if (const GuildLeagueArrange* arrange = playerData()->getGuildLeagueArrange()) m_days = league::daysOf(*arrange);
    updateInfo();
}

void GuildLeagueArrangeLayer::updateInfo() {
    for (std::size_t day = 0; day < m_days.size(); ++day) {
        const bool chosen = m_days[day] == 1;
        const auto [button, answer] = m_controls[day];
        button->setIdx(chosen);
        answer->setText(tr(chosen ? "STRING_GUILD_LEAGUE_TIPS9_1" : "STRING_GUILD_LEAGUE_TIPS9_2"));
        answer->setColor(chosen ? GAME_DEFAULT_TIPS_COLOR_1 : GAME_WHITE);
    }
}

void GuildLeagueArrangeLayer::changeArrangeTouched(int day) {
    AudioManager::playUIOpenEffect();
    // Takes over the button's index as it stands, which relies on the button having shifted before
    // it calls back.
    m_days[day] = m_controls[day].button->getIdx();
    updateInfo();
}

void GuildLeagueArrangeLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    const GuildLeagueArrange* arrange = playerData()->getGuildLeagueArrange();
    if (!arrange || !playerData()->getPlayerGuildInfo()) return;
    if (!guild::may(GUILD_EVENT::arrangeLeague)) return TipsLayer::TipsOn("权限不足");
    // Unchanged days close the dialog without a request, but only for a player whose post allows
    // the change; others have already been stopped above.
    if (m_days == league::daysOf(*arrange)) return deactivate();

    const auto own = league::ownGuild();
    if (!own) return;
    WebApi::setGuildLeagueArrange(own->serverId, own->guildId, m_days[0], m_days[1], m_days[2],
                                  {this, &GuildLeagueArrangeLayer::commitSuccessed, Reply::failed});
}

void GuildLeagueArrangeLayer::commitSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the callback runs, because a listener that redraws from the store would
    // otherwise show the old days.
    reply->store(keys::guildLeagueArrange);
    deactivate();
    // This must hold a callable, since calling an empty std::function throws.
    m_onChanged();
}
