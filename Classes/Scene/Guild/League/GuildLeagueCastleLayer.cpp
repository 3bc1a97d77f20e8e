/*
 * Shows one castle of a league fight and carries the player's recover, destroy or plunder through
 * to the league's server. updateInfo() fills the dialog and sets m_guild, at which the later steps
 * aim. A tap passes the checks of actionTouched(), then permitSuccessed() stores the paid permit
 * and sendAction() sends the action. Only a plunder goes on from there: getOpponentInfo() receives
 * a defender, his record is fetched, the heroes' resources are checked and startBattle() changes
 * the scene. The fetch and the check both count in m_attempts, which is reset between them.
 */
#include "Scene/Guild/League/GuildLeagueCastleLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Arena/CompaignOpponent.h"
#include "Scene/Guild/Home/GuildFriendTips.h"
#include "Scene/Guild/League/GuildLeagueLayer.h"
#include "Scene/Guild/League/GuildLeagueMember.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/RecordLists.h"
#include "Util/Saturated.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/LoadingFlagLayer.h"

namespace {

constexpr int kLevel = 1;
// In seconds. It bounds how long the spinner stays up for the answer to a plunder.
constexpr float kLongestWait = 10;
// For the fetch this is the number of repeats after the first request; for the resource check it
// is the number of checks. See mayTryAgain().
constexpr int kMostAttempts = 3;
constexpr int kPlunderCost = 25;
constexpr int kDestroyOrRecoverCost = 20;

/// In league power.
int costOf(int actionType) {
    // Both the price on the button and the check in actionTouched() come from here, so they cannot
    // disagree. With 22 league power a recover or destroy (20) passes and a plunder (25) is
    // refused.
    return actionType == GuildLeagueLog::plunder ? kPlunderCost : kDestroyOrRecoverCost;
}

}  // namespace

GuildLeagueCastleLayer::GuildLeagueCastleLayer(GuildLeagueLayer* screen) : DialogLayer(kLevel), m_screen(screen) {
    addStretchedPanel("image/ui/tips_bg.png", {508, 380}, -6);
    addCloseButton();
    m_name = ui::label(panel(), "", 22, {254, 348}, GAME_DEFAULT_TIPS_COLOR_3);
    m_rank = addFact("guild_league_label_rank.png", {58, 315});
    m_fortress = addFact("guild_league_label_fortress.png", {58, 282});
    m_resource = addFact("guild_league_label_resource.png", {272, 282});
    m_power = addFact("guild_league_label_sum_power.png", {58, 249});
    m_bonus = addFact("guild_league_label_hp_add.png", {272, 249});
    ui::sprite(panel(), "guild_league_label_defence.png", {58, 216});
    m_defenders = ui::node(panel());
    // The recover button sits in the middle and the other two on either side of it. They may share
    // one line because updateInfo() shows either the first or the pair, never all three.
    m_recoverButton = addAction("guild_league_btn_recover.png", GuildLeagueLog::recover, 0,
                                {this, &GuildLeagueCastleLayer::recoverTouched});
    m_destroyButton = addAction("guild_league_btn_destroy.png", GuildLeagueLog::destroy, -110,
                                {this, &GuildLeagueCastleLayer::destroyTouched});
    m_plunderButton = addAction("guild_league_btn_plunder.png", GuildLeagueLog::plunder, 110,
                                {this, &GuildLeagueCastleLayer::plunderTouched});
}

void GuildLeagueCastleLayer::setGuildLeagueLayer(GuildLeagueLayer* screen) {
    m_screen = screen;
}

GuildLeagueCastleLayer::~GuildLeagueCastleLayer() {
    // Covers a popup that goes away without its close button. After closeTouched() this is a
    // second call, so exitCastleLayer() has to bear being called twice.
    GuildLeagueManager::sharedInstance()->exitCastleLayer();
}

Label* GuildLeagueCastleLayer::addFact(const char* captionPicture, Vec2 position) {
    const Node* caption = ui::sprite(panel(), captionPicture, position);
    return ui::bitmapLabel(panel(), "", ui::rightOf(caption, 4)).anchor(Anchor::left);
}

Node* GuildLeagueCastleLayer::addAction(const char* picture, int actionType, float dx, MenuCallback touched) {
    // Hidden until updateInfo() knows whose castle this is.
    Node* button = ui::button(menu(), picture, ui::midline(panel(), 70, dx), std::move(touched)).hidden();
    const float y = button->getHeight() / 2;
    // The icon and the price are placed from the button's right edge, so they keep their place
    // there whatever the width of the picture.
    ui::sprite(button, "guild_league_power.png", {button->getWidth() - 58, y}).scale(0.75f).z(1);
    ui::bitmapLabel(button, std::to_string(costOf(actionType)), {button->getWidth() - 30, y}).z(1);
    return button;
}

void GuildLeagueCastleLayer::recoverTouched() {
    actionTouched(GuildLeagueLog::recover);
}

void GuildLeagueCastleLayer::destroyTouched() {
    actionTouched(GuildLeagueLog::destroy);
}

void GuildLeagueCastleLayer::plunderTouched() {
    actionTouched(GuildLeagueLog::plunder);
}

void GuildLeagueCastleLayer::closeTouched() {
    DialogLayer::closeTouched();
    GuildLeagueManager::sharedInstance()->exitCastleLayer();
}

const GuildLeagueStatus* GuildLeagueCastleLayer::statusOf(league::GuildRef guild) const {
    // An empty GuildRef stands for the player's own guild, which is how ownStatus() asks. The
    // status is looked up anew at each call instead of being kept, so every caller has to check
    // for null.
    return m_screen ? m_screen->getGroup().getGuildLeagueStatus(guild) : nullptr;
}

// ---- Showing

void GuildLeagueCastleLayer::updateInfo(const GuildLeagueStatus* status, bool isOwn) {
    if (!status || !m_screen) return;
    // Must precede showDefenders(), which reads the posts and members of m_guild.
    m_guild = league::GuildRef::of(*status);
    m_name->setText(status->getGuildName());
    m_rank->setText(std::to_string(status->getLocalRank()));
    m_fortress->setText(std::to_string(status->getFortressHealth()));
    m_resource->setText(std::to_string(status->getResource()));
    m_bonus->setText(league::bonusText(status->getFortressHealth()));
    m_power->setText(std::to_string(showDefenders(m_screen->getGroup())));
    m_recoverButton->setVisible(isOwn);
    m_destroyButton->setVisible(!isOwn);
    m_plunderButton->setVisible(!isOwn);
}

int GuildLeagueCastleLayer::showDefenders(const LeagueGroup& group) {
    // updateInfo() may run again on an open popup; without this the new figures would pile up on
    // the old ones.
    m_defenders->removeAllChildren();
    const GuildLeagueDefender* posts = group.getGuildLeagueDefender(m_guild);
    if (!posts) return 0;

    int power = 0;
    // Posts are numbered from 1, while the offset wants an index from 0.
    for (int post = 1; post <= GuildLeagueDefender::kPosts; ++post) {
        const float dx = ui::centeredOffset(post - 1, GuildLeagueDefender::kPosts, 92);
        GuildLeagueMember* figure = ui::place(m_defenders, make<GuildLeagueMember>(), {254 + dx, 148});
        watch(figure, {.onPress = [this, figure] { defenderTouched(*figure); }});
        const PlayerInfo* defender = group.getGuildLeagueMember(m_guild, posts->getDefender(post));
        // An empty post, or one whose defender is not among the group's members, keeps its bare
        // figure and adds nothing to the power.
        if (!defender) continue;
        figure->updateInfo(defender, m_guild.serverId, posts->getDefenderTime(post));
        power = saturated::sum(power, group.getGuildLeagueMemberPower(m_guild, posts->getDefender(post)));
    }
    return power;
}

void GuildLeagueCastleLayer::defenderTouched(const GuildLeagueMember& figure) {
    WebApi::getFriendInfo(figure.getPlayerId(), figure.getServerId(),
                          {this, &GuildLeagueCastleLayer::getFriendInfoSuccessed, &GuildLeagueCastleLayer::apiFailed});
}

void GuildLeagueCastleLayer::apiFailed() {
    Reply::failed();
}

void GuildLeagueCastleLayer::getFriendInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Makes the popup at the first reply and fills m_memberPopup, which the next two lines rely
    // on.
    ui::lazyChild(this, m_memberPopup)->setServerId(m_guild.serverId);
    m_memberPopup->updateInfo(FriendInfo::create(reply->data()), false);
    m_memberPopup->activate();
}

// ---- Acting

void GuildLeagueCastleLayer::actionTouched(int actionType) {
    AudioManager::playUIOpenEffect();
    // The checks run from the fight itself to the player's means, and the permit is asked for only
    // after the last of them, because it costs league power.
    if (!m_screen || !ui::require(m_screen->isBattleOn(), "STRING_GUILD_LEAGUE_TIPS24")) return;
    const bool recovering = actionType == GuildLeagueLog::recover;
    const PlayerGuildLeagueInfo* purse = playerData()->getPlayerGuildLeagueInfo();
    // requireDamagedFortress() dereferences ownStatus() without a check of its own, so a recover
    // must not get past this line without one.
    if (!purse || (recovering && !ownStatus())) return;
    if (!ui::require(purse->getLeaguePower() >= costOf(actionType), "STRING_GUILD_LEAGUE_TIPS15")) return;
    if (recovering && !requireDamagedFortress()) return;
    // The granted action travels over this socket. Asking for a permit without it would spend
    // power on an action that cannot be sent.
    if (!GuildLeagueManager::sharedInstance()->isSocketLive()) return;

    // The reply handlers are given only the body, so each action has its own, which passes the
    // action type on to permitSuccessed().
    const auto granted = actionType == GuildLeagueLog::recover   ? &GuildLeagueCastleLayer::recoverSuccessed
                         : actionType == GuildLeagueLog::destroy ? &GuildLeagueCastleLayer::destroySuccessed
                                                                 : &GuildLeagueCastleLayer::plunderSuccessed;
    WebApi::guildLeagueGetPermit(actionType, {this, granted, &GuildLeagueCastleLayer::apiFailed2});
}

void GuildLeagueCastleLayer::apiFailed2(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailed(response);
}

bool GuildLeagueCastleLayer::requireDamagedFortress() const {
    // Needs an own status; actionTouched() has checked for it. With a full value of 5000, a
    // fortress at 5000 is refused and one at 4999 passes. If the master data has no entry for the
    // level, the recover ends here without a message.
    const GuildLeagueFortress* whole = masterData()->getGuildLeagueFortress(ownStatus()->getFortressLevel());
    return whole &&
           ui::require(ownStatus()->getFortressHealth() < whole->getFortressHealth(), "STRING_GUILD_LEAGUE_TIPS16");
}

void GuildLeagueCastleLayer::recoverSuccessed(const char* body) {
    permitSuccessed(GuildLeagueLog::recover, body);
}

void GuildLeagueCastleLayer::destroySuccessed(const char* body) {
    permitSuccessed(GuildLeagueLog::destroy, body);
}

void GuildLeagueCastleLayer::plunderSuccessed(const char* body) {
    permitSuccessed(GuildLeagueLog::plunder, body);
}

void GuildLeagueCastleLayer::permitSuccessed(int actionType, const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->has("playerGuildLeagueInfo")) return;
    // Stored before the notice goes out, so that whoever reacts to it reads the league power left
    // after the purchase. This happens even if the action itself is then dropped for want of an
    // own status.
    reply->store(keys::playerGuildLeagueInfo);
    Notifications::post(Topic::kPlayerGuildLeagueChange);

    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!ownStatus() || !player) return;
    // Done anew for each action, before it is sent.
    playerData()->resetGuildLeagueActionKey();
    sendAction(actionType, *ownStatus(), player->getId());
}

void GuildLeagueCastleLayer::sendAction(int actionType, const GuildLeagueStatus& own, int playerId) {
    GuildLeagueManager* channel = GuildLeagueManager::sharedInstance();
    const int groupId = own.getGroupId();
    // The acting side is always the own guild. The castle on show, m_guild, is added as the target
    // for a destroy or a plunder; a recover has no other target.
    const auto [serverId, guildId] = league::GuildRef::of(own);
    switch (actionType) {
    case GuildLeagueLog::recover:
        return channel->sendActionGuildLeagueRequestRecevor(groupId, serverId, guildId, playerId);
    case GuildLeagueLog::destroy:
        return channel->sendActionGuildLeagueRequestDestory(groupId, serverId, guildId, playerId, m_guild.serverId,
                                                            m_guild.guildId);
    case GuildLeagueLog::plunder:
        channel->sendActionGuildLeagueRequestPlunder(groupId, serverId, guildId, playerId, m_guild.serverId,
                                                     m_guild.guildId);
        // Only a plunder waits, as its answer comes back through getOpponentInfo() and decides how
        // to go on.
        return startWaiting();
    }
}

void GuildLeagueCastleLayer::startWaiting() {
    // Ends an earlier wait first. A second plunder within the ten seconds would otherwise switch
    // the spinner on twice, while the single flag allows it to be switched off only once.
    stopWaiting();
    m_waiting = true;
    LoadingFlagLayer::loadingOn();
    scheduleOnce(&GuildLeagueCastleLayer::stopWaiting, kLongestWait);
}

/// The spinner counts its users, so an answer that comes after the wait must not turn it off again.
void GuildLeagueCastleLayer::stopWaiting() {
    // The flag is cleared as it is read. If the answer comes after 4 seconds, it turns the spinner
    // off and drops the timer; if the timer comes first, a later answer finds false here and
    // leaves the spinner alone.
    if (std::exchange(m_waiting, false)) LoadingFlagLayer::loadingOff();
    unschedule(&GuildLeagueCastleLayer::stopWaiting);
}

// ---- From a plunder into its battle

void GuildLeagueCastleLayer::getOpponentInfo(int playerId, int logId) {
    // Comes before the check of the id, so that the spinner also goes away when the answer names
    // no defender.
    stopWaiting();
    // Not only 0: a negative id would fetch the defender kept from before, whom the server did not name.
    if (playerId <= 0) return;
    m_attempts = 0;
    m_opponentId = playerId;
    // With 0 the log id stored earlier stays as it is.
    if (logId != 0) playerData()->setGuildLeagueLogId(logId);
    fetchOpponent();
}

void GuildLeagueCastleLayer::fetchOpponent() {
    WebApi::getGuildLeagueOpponent(
        m_guild.serverId, m_opponentId,
        {this, &GuildLeagueCastleLayer::getOpponentInfoSuccessed, &GuildLeagueCastleLayer::apiFailed3});
}

void GuildLeagueCastleLayer::apiFailed3() {
    if (mayTryAgain()) fetchOpponent();
}

bool GuildLeagueCastleLayer::mayTryAgain() {
    // Counts first, then compares: calls 1 to 3 give true and the 4th gives false. The fetch asks
    // only after a failure, so it makes up to four requests; checkResource() asks before each
    // check, so it makes up to three.
    if (++m_attempts <= kMostAttempts) return true;
    ResultManager::sharedInstance()->handleFailed(nullptr, true);
    return false;
}

void GuildLeagueCastleLayer::getOpponentInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->get("opponent").isObject()) return;
    m_opponent = reply->record<CompaignOpponent>("opponent");
    // Gives the resource check its full count, whatever the fetch has used up.
    m_attempts = 0;
    checkResource();
}

void GuildLeagueCastleLayer::checkResource() {
    if (!m_opponent || !mayTryAgain()) return;
    // Hands itself in as the second callback, so each further round passes mayTryAgain() again and
    // the rounds come to an end.
    checkHeroResources({playerData()->getPlayerHeroBattleArray(), borrowed(m_opponent->getHeroArray())},
                       weakCall(this, &GuildLeagueCastleLayer::startBattle),
                       weakCall(this, &GuildLeagueCastleLayer::checkResource));
}

void GuildLeagueCastleLayer::startBattle() {
    // Looked up again, since the league map may have gone or changed during the requests.
    // m_opponent needs no check: checkResource() does not get as far as this without one.
    const GuildLeagueStatus* target = statusOf(m_guild);
    if (!ownStatus() || !target) return;
    // Recorded before the switch, while this popup still holds the target.
    playerData()->setGuildLeagueTarget(m_guild.serverId, m_guild.guildId, m_opponent->getId());
    TransitionScene::switchTo(SceneIdentifier::guildLeagueBattle, SceneIdentifier::guild,
                              {{"HeroArray", m_opponent->getHeroArray()},
                               {"hpAdd0", league::healthBonus(ownStatus()->getFortressHealth())},
                               {"hpAdd1", league::healthBonus(target->getFortressHealth())}});
}
