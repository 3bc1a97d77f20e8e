// The real-time protocol of the game server and the guild-league server. A frame's id names the structure in its body.
// Every field is always written, and none is required when reading. The spellings are the servers'.

enum Messages {
    ObjNotFound = 1,
    ConnectionError = 50,
    KeepAliveRequest = 60,
    KeepAliveResponse = 61,
    KeepAliveError = 62,
    LoginGameRequest = 901,
    LoginGameResponse = 911,
    LogoutRequest = 902,
    LogoutResponse = 912,
    EnterWorldChatRequest = 1001,
    EnterWorldChatResponse = 1101,
    ExitWorldChatRequest = 1002,
    ExitWorldChatResponse = 1102,
    SendChatRequest = 1003,
    SendChatResponse = 1103,
    WorldChatNotify = 1104,
    EnterBattleRequest = 1201,
    EnterBattleResponse = 1301,
    ExitBattleRequest = 1202,
    ExitBattleResponse = 1302,
    SendHurtRequest = 1203,
    SendHurtResponse = 1303,
    BattleNotify = 1304,
    ReconnectRequest = 1401,
    ReconnectResponse = 1501,
    EnterGuildChatRequest = 1601,
    EnterGuildChatResponse = 1701,
    ExitGuildChatRequest = 1602,
    ExitGuildChatResponse = 1702,
    SendGuildChatRequest = 1603,
    SendGuildChatResponse = 1703,
    GuildChatNotify = 1704,
    EnterGuildLeagueRequest = 1801,
    EnterGuildLeagueResponse = 1901,
    ExitGuildLeagueRequest = 1802,
    ExitGuildLeagueResponse = 1902,
    ActionGuildLeagueRequest = 1803,
    ActionGuildLeagueResponse = 1903,
    GuildLeagueNotify = 1904,
}

enum ResCode {
    Unknown = 255,
    OK = 0,
    False = 1,
    ParamError = 2,
    OutBounds = 3,
    LowVersion = 50,
    LoginError = 51,  // the connection must log in again
    Duplicate = 52,
    Already = 53,
    Forbid = 54,
    Online = 1100,
    Protected = 1101,
}

enum ConnectionStatusCode {
    Unknown = 255,
    Ok = 0,
    ConnectFailed = 1,
    SocketFailed = 2,
    SocketTimeout = 3,
    RequestTimeout = 4,
    SystemBusy = 5,
    KeepAliveTimeout = 6,
}

enum LeagueActionType {
    Plunder = 0,
    Destory = 1,
    Recover = 2,
}

// ---- The connection ----

struct Response {
    1: i32 code = 0  // a ResCode
    2: string msg
}

struct ObjNotFound {
    1: i32 code
    2: string msg
}

// The client raises this itself when its connection fails, with its host in res.msg.
struct ConnectionError {
    1: i32 code = 255  // a ConnectionStatusCode
    2: string msg
    3: Response res
}

struct KeepAliveRequest { 1: i32 serial }

struct KeepAliveResponse {
    1: Response res
    2: i32 serial
    3: i64 timestamp
}

struct KeepAliveError { 1: Response res }

struct LoginGameRequest {
    1: i64 playerId
    2: i32 serverId  // 0 on the game connection
}

struct LoginGameResponse { 1: Response res }

struct LogoutRequest {
    1: i64 playerId
    2: i32 serverId
}

struct LogoutResponse { 1: Response res }

struct ReconnectRequest {}
struct ReconnectResponse { 1: Response res }

// ---- Chat. Lists of lines are oldest first. ----

struct ChatItem {
    1: string title
    2: string content
    3: i64 playerId
    4: i32 vip
    5: i32 gender
    6: i32 figure
    7: i64 createTime
    8: string extra  // in guild chat, the name of the speaker's post
    9: i32 type = 0
}

struct EnterWorldChatRequest {}

struct EnterWorldChatResponse {
    1: Response res
    2: list<ChatItem> chatItems
}

struct ExitWorldChatRequest {}
struct ExitWorldChatResponse { 1: Response res }

struct SendChatRequest {
    1: i64 playerId
    2: string name
    3: string content
    4: i32 vip
    5: i32 gender
    6: i32 figure
}

struct SendChatResponse { 1: Response res }

struct WorldChatNotify {
    1: list<ChatItem> chatItems
    2: Response res
}

struct EnterGuildChatRequest {
    1: i64 playerId
    2: i32 guildId
}

struct EnterGuildChatResponse {
    1: Response res
    2: list<ChatItem> chatItems
}

struct ExitGuildChatRequest { 1: i32 guildId }
struct ExitGuildChatResponse { 1: Response res }

struct SendGuildChatRequest {
    1: i64 playerId
    2: i32 guildId
    3: string name
    4: string content
    5: i32 vip
    6: i32 gender
    7: i32 figure
    8: string extra
}

struct SendGuildChatResponse { 1: Response res }

struct GuildChatNotify {
    1: list<ChatItem> chatItems
    2: Response res
}

// ---- The guild boss battle. A serverTime is in seconds, and 0 means none. ----

struct Member {
    1: i64 playerId
    2: string name
    3: i32 vip
    4: i32 gender
    5: i32 figure
}

struct EnterBattleRequest {
    1: i32 guildId
    2: i32 topDungeonId
    3: i32 bossId
    4: i64 playerId
    5: string name
    6: i32 vip
    7: i32 gender
    8: i32 figure
    9: bool reconnect = false  // entered again after a new login
}

struct EnterBattleResponse {
    1: Response res
    2: i64 serverTime = 0
}

struct ExitBattleRequest {
    1: i32 guildId
    2: i32 topDungeonId
    3: i32 bossId
    4: i64 playerId
}

struct ExitBattleResponse {
    1: Response res
    2: i64 serverTime = 0
}

struct SendHurtRequest {
    1: i32 guildId
    2: i32 topDungeonId
    3: i32 bossId
    4: i64 playerId
    5: i32 hurt  // since the last report
}

struct SendHurtResponse {
    1: Response res
    2: i64 serverTime = 0
}

struct BattleNotify {
    1: i32 blood
    2: i64 killId = -1  // who killed the boss; -1 while it lives
    3: list<Member> members
    4: bool reset = false  // the battle is over
    5: i32 rewardCount = 0
    6: i64 serverTime = 0
    7: Response res
}

// ---- The guild league ----

struct SocketGuildLeagueStatus {
    1: i32 id
    2: i32 battleId
    3: i32 groupId
    4: i32 serverId
    5: i32 guildId
    6: i32 fortressHealth
    7: i32 resource
    8: i32 updateTime
    9: i32 fortressLevel
    10: string guildName
    11: i32 guildScore
}

// Side 1 acted on side 2.
struct SocketGuildLeagueLog {
    1: i32 id
    2: i32 battleId
    3: i32 groupId
    4: i32 serverId1
    5: i32 guildId1
    6: i32 playerId1
    7: string guildName1
    8: i32 playerModel1
    9: string playerName1
    10: i32 serverId2
    11: i32 guildId2
    12: string guildName2
    13: i32 type  // a LeagueActionType
    14: i32 status
    15: i32 resource
    16: i32 fortress
    17: i32 createTime
}

struct SocketGuildLeagueDefender {
    1: i32 id
    2: i32 serverId
    3: i32 guildId
    4: i32 defender1
    5: i32 defender2
    6: i32 defender3
    7: i32 defender4
    8: i32 defender5
    9: i32 defender1Time
    10: i32 defender2Time
    11: i32 defender3Time
    12: i32 defender4Time
    13: i32 defender5Time
    14: i32 defender1Set
    15: i32 defender2Set
    16: i32 defender3Set
    17: i32 defender4Set
    18: i32 defender5Set
    19: i64 updateTime
}

struct SocketPlayerInfo {
    1: i64 id
    2: i64 userId
    3: i32 playerModel
    4: i32 gender
    5: i32 playerFigure
    6: string playerName
    7: i32 serverId
    8: i32 playerLevel
    9: i32 playerExp
    10: i32 vipLevel
    11: i32 vipExp
    12: i32 diamond
    13: i32 diamondSys
    14: i32 coin
    15: i32 summon
    16: i32 reputation
    17: i32 energy
    18: i32 energyMax
    19: string energyUpdateDate
    20: i32 energyUpdateTime
    21: i32 recruitLevel
    22: i32 recruitExp
    23: i32 maxBagCapacity
    24: i32 castellanHeroId
    25: string fightFormation
    26: i32 status
    27: i32 punishBeginDate
    28: i32 punishEndDate
    29: i32 signUp
    30: i64 lastSignDate
    31: i32 changeNameTimes
    32: i32 pushEnergyTwelve
    33: i32 pushEnergySixteen
    34: i32 pushShop
    35: string deviceToken
    36: string loginDate
    37: string createDate
    38: i64 createTime
    39: string forbidLoginDate
    40: i32 chatStatus
    41: string forbidChatDate
    42: i32 channelId
}

struct EnterGuildLeagueRequest {
    2: i32 serverId
    3: i64 playerId
    4: i32 guildId
}

// Both maps are keyed by "<server id>_<player id>".
struct EnterGuildLeagueResponse {
    1: Response res
    2: bool startFight = false
    3: list<SocketGuildLeagueStatus> guildLeagueStatusList
    4: list<SocketGuildLeagueLog> guildLeagueLogList
    5: map<string, SocketPlayerInfo> guildLeagueMemberMap
    6: map<string, i32> guildLeagueMemberPoweMap
    7: list<SocketGuildLeagueDefender> guildLeagueDefenderList
    8: bool startDayFight = false
}

struct ExitGuildLeagueRequest {
    1: i32 groupId
    2: i32 serverId
    3: i64 playerId
    4: i32 guildId
}

struct ExitGuildLeagueResponse { 1: Response res }

// Fields 7, 9 and 10 are filled only to report the outcome of a plunder battle.
struct ActionGuildLeagueRequest {
    1: i32 groupId
    2: i32 serverId
    3: i32 guildId
    4: i64 playerId
    5: i32 targetServerId
    6: i32 targetGuildId
    7: i32 targetPlayerId
    8: i32 actionType = 0  // a LeagueActionType
    9: i32 logId = 0
    10: bool win = false
}

struct ActionGuildLeagueResponse {
    1: Response res
    2: i32 actionType = 0
    5: i32 serverId = 0
    6: i32 guildId = 0
    7: i32 playerId = 0  // the defender to fight
    8: i32 logId = 0
    9: SocketGuildLeagueLog guildLeagueLog
    10: bool isDirect = false  // plundered without a fight
}

struct GuildLeagueNotify {
    1: list<SocketGuildLeagueStatus> guildLeagueStatusList
    2: list<SocketGuildLeagueLog> guildLeagueLogList
    3: bool endFight = false
    4: Response res
    5: list<SocketGuildLeagueDefender> guildLeagueDefenderList
    6: bool endDayFight = false
}
