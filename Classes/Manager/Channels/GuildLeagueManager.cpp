/*
 * Runs the guild league over the second connection, building requests from the player's store and
 * turning the answers into records for the open screens. Entering adds the manager as a delegate
 * and leaving removes it, while the connection itself outlasts the visit; that is why the open
 * socket and the admission to the league are two separate flags. A plunder can take two exchanges:
 * the first answer gives the castle screen an opponent and a log id, and after the fight the
 * result goes out as another plunder action. Answers that arrive while no screen is registered are
 * dropped, apart from the admission flag.
 */
#include "Manager/Channels/GuildLeagueManager.h"

#include "Manager/DataManager.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Network/GameClient.h"
#include "Web/Network/GameManager.h"
#include "Web/WebDisplay.h"
#include "messages_types.h"

namespace {

/// A request that names the player, the server and the guild; nothing if one of them is missing.
template <class Request>
std::optional<Request> memberRequest() {
    const DataManager* store = DataManager::sharedInstance();
    // Each of the three is dereferenced below, so one missing record yields no request at all, and
    // the callers then send nothing.
    if (!store->getPlayerInfo() || !store->getGuildInfo() || !store->getCurrentServerInfo()) return std::nullopt;
    Request request;
    request.serverId = store->getCurrentServerInfo()->getId();
    request.playerId = store->getPlayerInfo()->getId();
    request.guildId = store->getGuildInfo()->getId();
    return request;
}

// A target of 0 means that the action has none, as when a guild repairs its own castle.
ActionGuildLeagueRequest action(LeagueActionType::type type, int groupId, int serverId, int guildId, int playerId,
                                int targetServerId = 0, int targetGuildId = 0) {
    ActionGuildLeagueRequest request;
    request.actionType = type;
    request.groupId = groupId;
    request.serverId = serverId;
    request.guildId = guildId;
    request.playerId = playerId;
    request.targetServerId = targetServerId;
    request.targetGuildId = targetGuildId;
    return request;
}

template <class Record, class Structure>
std::vector<Record*> recordsOf(const std::vector<Structure>& structures) {
    std::vector<Record*> records;
    // One record for each structure, in the server's order. They last until the frame ends, so the
    // lists are built right where they are handed over.
    for (const Structure& structure : structures) records.push_back(Record::create(structure));
    return records;
}

}  // namespace

GuildLeagueManager* GuildLeagueManager::sharedInstance() {
    static GuildLeagueManager instance;
    return &instance;
}

void GuildLeagueManager::enterLayer(Listener<GuildLeagueListener> screen) {
    createSocket();
    m_leagueScreen = screen;
}

void GuildLeagueManager::createSocket() {
    // The flag takes the result of the restart, so an attempt that returns false is made again on
    // the next call, while an open connection is left alone.
    if (!m_socketOn) m_socketOn = GameManager::shared()->restartLeagueConnection();
}

void GuildLeagueManager::destroySocket() {
    const DataManager* store = DataManager::sharedInstance();
    // The flag is lowered before the other checks, so a second call finds it false and sends no
    // second logout.
    if (!std::exchange(m_socketOn, false) || !store->getPlayerInfo() || !store->getCurrentServerInfo()) return;
    auto* request = new LogoutRequest;
    request->playerId = store->getPlayerInfo()->getId();
    request->serverId = store->getCurrentServerInfo()->getId();
    GameManager::shared()->sendMessage2(request);
    // Stopped only after the logout is handed over, because that message travels on this same
    // client.
    GameClient::shared2()->stop();
}

// A client keeps its connected state after a failure until it is stopped, so broken counts as not live.
bool GuildLeagueManager::isSocketLive() const {
    // Asks the client itself, unlike the socket flag, which only remembers that the connection was
    // opened and stays true through a failure.
    return GameClient::shared2()->isConnected() && !GameClient::shared2()->broken();
}

// ---- Requests ----

void GuildLeagueManager::sendEnterGuildLeagueRequest() {
    // Added before the request goes out, so that the manager is already listening when the answer
    // comes.
    GameManager::shared()->addGameDelegate(this);
    if (const auto request = memberRequest<EnterGuildLeagueRequest>())
        GameManager::shared()->sendMessage2(new EnterGuildLeagueRequest(*request));
}

void GuildLeagueManager::sendExitGuildLeagueRequest(int groupId) {
    // Lowered first, so the player counts as outside the league even when no request can be built.
    m_inLeague = false;
    auto request = memberRequest<ExitGuildLeagueRequest>();
    if (!request) return;
    // The shared builder fills in only server, player and guild; the group has to be added here.
    request->groupId = groupId;
    GameManager::shared()->sendMessage2(new ExitGuildLeagueRequest(*request));
    GameManager::shared()->removeGameDelegate(this);
}

void GuildLeagueManager::sendActionGuildLeagueRequestPlunder(int groupId, int serverId, int guildId, int playerId,
                                                             int targetServerId, int targetGuildId) {
    GameManager::shared()->sendMessage2(new ActionGuildLeagueRequest(
        action(LeagueActionType::Plunder, groupId, serverId, guildId, playerId, targetServerId, targetGuildId)));
}

void GuildLeagueManager::sendActionGuildLeagueRequestDestory(int groupId, int serverId, int guildId, int playerId,
                                                             int targetServerId, int targetGuildId) {
    GameManager::shared()->sendMessage2(new ActionGuildLeagueRequest(
        action(LeagueActionType::Destory, groupId, serverId, guildId, playerId, targetServerId, targetGuildId)));
}

void GuildLeagueManager::sendActionGuildLeagueRequestRecevor(int groupId, int serverId, int guildId, int playerId) {
    GameManager::shared()->sendMessage2(
        new ActionGuildLeagueRequest(action(LeagueActionType::Recover, groupId, serverId, guildId, playerId)));
}

void GuildLeagueManager::sendActionGuildLeagueRequestPlunderResult(bool win) {
    const DataManager* store = DataManager::sharedInstance();
    const GuildLeagueStatus* standing = store->getGuildLeagueStatus();
    const PlayerInfo* player = store->getPlayerInfo();
    if (!standing || !player) return;

    // The result uses the same action type as the request that opens a plunder. What sets it apart
    // are the defender, the log id and the outcome filled in below.
    auto request =
        action(LeagueActionType::Plunder, standing->getGroupId(), standing->getServerId(), standing->getGuildId(),
               player->getId(), store->getGuildLeagueTargetServerId(), store->getGuildLeagueTargetGuildId());
    request.targetPlayerId = store->getGuildLeagueTargetPlayerId();
    request.logId = static_cast<int>(store->getGuildLeagueLogId());
    request.win = win;
    // A zero in any of these means that there is no fight to report: with log 57 but target player
    // 0, nothing is sent.
    if (request.logId != 0 && request.targetServerId != 0 && request.targetGuildId != 0 && request.targetPlayerId != 0)
        GameManager::shared()->sendMessage2(new ActionGuildLeagueRequest(request));
}

// ---- What the server sends ----

void GuildLeagueManager::onEnterGuildLeagueResponse(MessagePtr<EnterGuildLeagueResponse> answer) {
    // Only an admission puts the player in: after a refusal the officers' formation would open to a league that the
    // player is not in.
    if (answer->res.code == ResCode::OK) m_inLeague = true;
    if (!m_leagueScreen) return;

    GuildLeagueListener::Members members;
    // Keeps the server's keys, so a member's profile and power are found under the same key.
    for (const auto& [key, profile] : answer->guildLeagueMemberMap) members[key] = PlayerInfo::create(profile);
    m_leagueScreen->updateBattleStatus(
        answer->startDayFight, answer->startFight, recordsOf<GuildLeagueStatus>(answer->guildLeagueStatusList),
        recordsOf<GuildLeagueLog>(answer->guildLeagueLogList),
        recordsOf<GuildLeagueDefender>(answer->guildLeagueDefenderList), members, answer->guildLeagueMemberPoweMap);
}

void GuildLeagueManager::onGuildLeagueNotify(MessagePtr<GuildLeagueNotify> notice) {
    if (!m_leagueScreen) return;
    // The end of the fight replaces the update: the lists in such a notice are not passed on.
    if (notice->endFight) return m_leagueScreen->updateBattleEnd(notice->endDayFight);
    // Members and powers are not part of this update; the screen gets them with the answer to
    // entering.
    m_leagueScreen->updateBattleStatus(recordsOf<GuildLeagueStatus>(notice->guildLeagueStatusList),
                                       recordsOf<GuildLeagueLog>(notice->guildLeagueLogList),
                                       recordsOf<GuildLeagueDefender>(notice->guildLeagueDefenderList));
}

void GuildLeagueManager::onActionGuildLeagueResponse(MessagePtr<ActionGuildLeagueResponse> answer) {
    // A refused action is not worded as done, and a refused plunder starts no fight.
    const bool done = answer->res.code == ResCode::OK;
    if (done && m_leagueScreen) announce(*answer);
    // The castle screen is told of a refusal as well, as player 0 and log 0, so it can tell that
    // no fight follows. An accepted plunder against player 812 under log 40 arrives as 812 and 40.
    if (answer->actionType == LeagueActionType::Plunder && m_castleScreen)
        m_castleScreen->getOpponentInfo(done ? answer->playerId : 0, done ? answer->logId : 0);
}

void GuildLeagueManager::announce(const ActionGuildLeagueResponse& answer) {
    const GuildLeagueLog* log = GuildLeagueLog::create(answer.guildLeagueLog);
    WebDisplay& display = WebDisplay::current();
    switch (answer.actionType) {
    case LeagueActionType::Plunder:
        // The fight is still to come, so there is no outcome to word yet. The castle screen gets
        // its opponent all the same.
        if (log->getStatus() == GuildLeagueLog::undecided) return;
        // A plunder without a defender is settled at once and gets an alert; one that was fought
        // falls through to the passing tip that the other actions use.
        if (answer.isDirect) return display.showAlert(makeAlertLog(log, true), nullptr);
        [[fallthrough]];
    case LeagueActionType::Destory:
    case LeagueActionType::Recover: return display.showTip(makeAlertLog(log, false));
    }
}

std::string makeAlertLog(const GuildLeagueLog* log, bool direct) {
    const std::string& guild = log->getGuildName2();
    const int resource = log->getResource();
    const int fortress = log->getFortress();
    switch (log->getType()) {
    case GuildLeagueLog::plunder:
        // Tested before the status, so a direct plunder gets its own text whatever status the log
        // holds.
        if (direct) return tr("STRING_GUILD_LEAGUE_TIPS25_1", guild, resource, fortress);
        if (log->getStatus() == GuildLeagueLog::won) return tr("STRING_GUILD_LEAGUE_TIPS25_2", resource, fortress);
        return tr("STRING_GUILD_LEAGUE_TIPS25_3", guild);
    // Fortress comes before resource here, the reverse of the plunder texts. The order has to
    // match the placeholders in each text, and since both are ints, a swap would still compile.
    case GuildLeagueLog::destroy: return tr("STRING_GUILD_LEAGUE_TIPS25_4", fortress, resource);
    case GuildLeagueLog::recover: return tr("STRING_GUILD_LEAGUE_TIPS25_5", fortress);
    default: return "";
    }
}
