/*
 * Drives the chat, boss battle and guild league managers with server messages and checks the
 * requests they send and the calls they make on one recording screen. A test opens its channel
 * through a helper that also takes the entry request, then pushes numbered messages with deliver
 * and compares the strings the screen noted. Reading that record through heard() empties it, so an
 * expectation covers what came since the last reading. The managers are shared instances, so the
 * tests work on the same objects the program uses.
 */
#include "Manager/Channels/ChatManager.h"
#include "Manager/Channels/GuildBattleManager.h"
#include "Manager/Channels/GuildLeagueManager.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Social/ChatInfo.h"
#include "Web/SocketFixture.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

constexpr auto game = Connection::game;
constexpr auto league = Connection::league;

/// Plays every screen that a channel reports to, and notes what it hears.
struct Screen : Object,
                ChatTickerListener,
                ChatPanelListener,
                GuildBattleListener,
                GuildLeagueListener,
                GuildLeagueCastleListener {
    void initChatInfo() override { heard.emplace_back("refill"); }
    void showNewChatInfo(ChatInfo* line) override { heard.push_back("show " + line->getContent()); }
    void hideNewChatInfo() override { heard.emplace_back("hide"); }
    void updateChatInfo() override { heard.emplace_back("redraw"); }
    void addBattleCount(int) override {}
    void setBattleMember(const std::vector<std::string>& names) override {
        heard.push_back(fmt::format("with {}", fmt::join(names, ",")));
    }
    // The two overloads leave different words, "entered" here and "news" in the short one, so a
    // test can tell which of them a manager chose. Just the number of standings is noted, not
    // their content.
    void updateBattleStatus(bool day, bool fight, const Standings& standings, const Logs&, const Defenders&,
                            const Members&, const Powers&) override {
        heard.push_back(fmt::format("entered {} {} {}", day, fight, standings.size()));
    }
    void updateBattleStatus(const Standings&, const Logs&, const Defenders&) override { heard.emplace_back("news"); }
    void updateBattleEnd(bool day) override { heard.push_back(fmt::format("end {}", day)); }
    void getOpponentInfo(int playerId, int logId) override {
        heard.push_back(fmt::format("foe {} {}", playerId, logId));
    }

    // One list serves all the listener interfaces, so the order of calls across them can be
    // checked too.
    std::vector<std::string> heard;
};

// Message appears in no parameter, so callers must name it, as in withCode<SendChatResponse>(54).
// Fields other than the code keep their defaults.
template <class Message>
Message withCode(int code) {
    Message message;
    message.res.code = code;
    return message;
}

class ChannelsTest : public SocketFixture {
protected:
    ChannelsTest() {
        // Each text is a distinct short word, so an expectation shows which key was picked, and
        // the placeholders show the order in which the arguments were filled in.
        writeTexts({{"STRING_CHAT_FORBID", "muted"},
                    {"STRING_GUILD_BATTLE_TIPS_5", "over"},
                    {"STRING_GUILD_BATTLE_TIPS_6", "cut off"},
                    {"STRING_GUILD_LEAGUE_TIPS25_1", "took %s %d %d"},
                    {"STRING_GUILD_LEAGUE_TIPS25_2", "won %d %d"},
                    {"STRING_GUILD_LEAGUE_TIPS25_3", "lost to %s"},
                    {"STRING_GUILD_LEAGUE_TIPS25_4", "broke %d %d"},
                    {"STRING_GUILD_LEAGUE_TIPS25_5", "mended %d"}});
    }

    // The exchange hands over the record and leaves an empty one behind.
    std::vector<std::string> heard() { return std::exchange(m_screen->heard, {}); }

    void startChat() {
        connect(game);
        m_chat->startMainChat(m_screen.get());
        m_game.receive<EnterWorldChatRequest>(1001);
        EXPECT_EQ(m_game.receive<EnterGuildChatRequest>(1601).guildId, 5);
    }

    // A first entry must not be marked as a reconnect; the request after a renewed login is the
    // one that carries true.
    void startBossBattle() {
        connect(game);
        m_battle->startBattle(m_screen.get());
        EXPECT_FALSE(m_game.receive<EnterBattleRequest>(1201).reconnect);
    }

    // The same screen is registered as league and castle listener before the login, so nothing
    // that follows goes unheard. Unlike the other two helpers, this one asks for the entry request
    // itself once the login is accepted.
    void openLeague() {
        m_guildLeague->enterLayer(m_screen.get());
        m_guildLeague->enterCastleLayer(m_screen.get());
        acceptLogin(league);
        m_guildLeague->sendEnterGuildLeagueRequest();
        EXPECT_EQ(m_league.receive<EnterGuildLeagueRequest>(1801).guildId, 5);
    }

    // The managers are handed a bare pointer to the screen, while this reference owns it for the
    // length of the test.
    Ref<Screen> m_screen = make<Screen>();
    ChatManager* m_chat = ChatManager::sharedInstance();
    GuildBattleManager* m_battle = GuildBattleManager::sharedInstance();
    GuildLeagueManager* m_guildLeague = GuildLeagueManager::sharedInstance();
};

TEST_F(ChannelsTest, ChatKeepsNineteenLinesAndTellsThePanelOrElseTheTicker) {
    startChat();
    deliver(game, 1101, EnterWorldChatResponse());
    WorldChatNotify notice;
    for (int line = 1; line <= 25; ++line) notice.chatItems.emplace_back().content = std::to_string(line);
    deliver(game, 1104, notice);
    deliver(game, 1104, WorldChatNotify());
    EXPECT_THAT(heard(), ElementsAre("show 25"));
    EXPECT_EQ(m_chat->getWorldChatDequeCount(), 19);
    EXPECT_EQ(m_chat->getWorldChatItemAtIdx(0)->getContent(), "7");
    // An index below zero must give null, not an element.
    EXPECT_EQ(m_chat->getWorldChatItemAtIdx(-1), nullptr);

    // With a panel registered, the same 25 lines cause a "redraw" and no "show": the panel takes
    // the ticker's place until it is closed.
    m_chat->registerMainChatLayer(m_screen.get());
    deliver(game, 1104, notice);
    m_chat->closeMainChatLayer();
    EXPECT_THAT(heard(), ElementsAre("hide", "redraw", "refill"));

    m_chat->endMainChat();
    EXPECT_EQ(m_chat->getLastChatItem(), nullptr);
}

TEST_F(ChannelsTest, ChatForTheHubsMenuJoinsBothChannelsAndTellsNoTicker) {
    connect(game);
    // The cast gives the null pointer a type, so the call resolves as one for a MainMenuLayer and
    // the channels are joined with no screen to tell.
    m_chat->startMainChat(static_cast<MainMenuLayer*>(nullptr));
    m_game.receive<EnterWorldChatRequest>(1001);
    EXPECT_EQ(m_game.receive<EnterGuildChatRequest>(1601).guildId, 5);
    EnterWorldChatResponse history;
    // The line arrives inside the answer to the entry request, not in a later notice, and must
    // still become the last chat item.
    history.chatItems.emplace_back().content = "hello";
    deliver(game, 1101, history);
    EXPECT_EQ(m_chat->getLastChatItem()->getContent(), "hello");
    EXPECT_THAT(heard(), ElementsAre());
    m_chat->endMainChat();
    m_game.receive<ExitWorldChatRequest>(1002);
}

// The __set_ methods raise the __isset flags on the source, so a copy made member by member would
// have content and playerId flagged as well. The values must come across while those two flags
// stay down.
TEST(ChatItems, ACopyKeepsEveryFieldButNotTheReadFlags) {
    ChatItem item;
    item.__set_content("hello");
    item.__set_playerId(7);
    item.__set_type(2);
    const std::unique_ptr<ChatItem> copy = newChatItem(item);
    EXPECT_EQ(copy->content, "hello");
    EXPECT_EQ(copy->playerId, 7);
    EXPECT_EQ(copy->type, 2);
    EXPECT_FALSE(copy->__isset.content || copy->__isset.playerId);
    EXPECT_TRUE(copy->__isset.type) << "as the catalogue gives it a default";
}

TEST_F(ChannelsTest, ChatActsOnTheServersRefusals) {
    startChat();
    // Code 54 comes back on both the guild and the world channel, yet a single "muted" is expected
    // from the two answers together.
    deliver(game, 1703, withCode<SendGuildChatResponse>(54));
    deliver(game, 1103, withCode<SendChatResponse>(54));
    EXPECT_THAT(m_display.tips, ElementsAre("muted"));

    // The same code 54 means something else as an answer to entering guild chat: the player's
    // guild information is dropped.
    deliver(game, 1701, withCode<EnterGuildChatResponse>(54));
    EXPECT_EQ(playerData()->getGuildInfo(), nullptr);

    // Code 51 makes the client log in afresh, which is seen by the login request that acceptLogin
    // takes here.
    deliver(game, 1103, withCode<SendChatResponse>(51));
    EXPECT_EQ(acceptLogin(game).playerId, 7);
}

TEST_F(ChannelsTest, BossDamageIsSentInBatchesAndANewLoginEntersAgain) {
    startBossBattle();
    step(0.5f);
    // Hits are summed until the next report: 300 + 250 goes out as one request of 550.
    m_battle->addDamagePoint(300);
    m_battle->addDamagePoint(250);
    step(0.5f);
    EXPECT_EQ(m_game.receive<SendHurtRequest>(1203).hurt, 550);

    // Code 51 leads to a new login, and it is the login's answer, 911, that makes the battle enter
    // again, this time with reconnect set.
    deliver(game, 1303, withCode<SendHurtResponse>(51));
    acceptLogin(game);
    deliver(game, 911, LoginGameResponse());
    EXPECT_TRUE(m_game.receive<EnterBattleRequest>(1201).reconnect);

    // The timer is held between battles with the time it has run, so the next battle reports sooner.
    step(0.3f);
    m_battle->endBattle();
    m_game.receive<ExitBattleRequest>(1202);
    m_battle->startBattle(m_screen.get());
    m_game.receive<EnterBattleRequest>(1201);
    m_battle->addDamagePoint(40);
    // The 0.3 seconds run before the battle ended and these 0.2 add up to 0.5, the same stretch
    // that brought out the report of 550.
    step(0.2f);
    EXPECT_EQ(m_game.receive<SendHurtRequest>(1203).hurt, 40);
}

TEST_F(ChannelsTest, BossNoticesNameTheFellowsOnceASecondAndAResetEndsTheBattle) {
    playerData()->addGuildPlayerInfo(playerData()->getPlayerInfo());
    playerData()->addGuildPlayerInfo(fromJson<PlayerInfo>(R"({"id": 8, "player_name": "Ash"})"));
    startBossBattle();
    BattleNotify notice;
    // Player 7 is the player in person and 9 is not in the guild list, so of the three just 8,
    // "Ash", is named.
    for (const int id : {7, 8, 9}) notice.members.emplace_back().playerId = id;
    // The three notices come half a second apart, and the middle one falls within a second of the
    // first, so two of them are heard.
    for (int tick = 0; tick < 3; ++tick) {
        deliver(game, 1304, notice);
        step(0.5f);
    }
    EXPECT_THAT(heard(), ElementsAre("with Ash", "with Ash"));

    notice.reset = true;
    // The reset is sent twice but raises one alert, as the first has already ended the battle.
    deliver(game, 1304, notice);
    deliver(game, 1304, notice);
    EXPECT_THAT(m_display.alerts, ElementsAre("over"));
    EXPECT_FALSE(m_battle->isBattleOn());
    m_game.receive<ExitBattleRequest>(1202);
}

TEST_F(ChannelsTest, ABossNoticeThatNamesItsKillerRecordsThemAsTheBosssKiller) {
    playerData()->addGuildPlayerInfo(fromJson<PlayerInfo>(R"({"id": 8, "player_name": "Ash"})"));
    startBossBattle();
    BattleNotify notice;
    deliver(game, 1304, notice);
    EXPECT_EQ(playerData()->getGuildKillName(0), "") << "a notice without a killer names none";
    // The notice carries an id alone; the name is found through the guild list, which is why Ash
    // was added before the battle.
    notice.killId = 8;
    deliver(game, 1304, notice);
    EXPECT_EQ(playerData()->getGuildKillName(0), "Ash");
}

TEST_F(ChannelsTest, ABossBattleReconnectsAtOnceFiveTimesAndThenGivesUp) {
    startBossBattle();
    // Losses 1 to 5 are each followed by a login to accept, with the battle still on at the top of
    // the next round. The sixth brings no login but the alert and the end of the battle.
    for (std::size_t error = 1; error <= 6; ++error) {
        EXPECT_TRUE(m_battle->isBattleOn());
        m_game.hangUp();
        ASSERT_TRUE(stepUntil([&] { return m_errors.size() == error; }));
        if (error <= 5) acceptLogin(game);
    }
    EXPECT_THAT(m_display.alerts, ElementsAre("cut off"));
    EXPECT_FALSE(m_battle->isBattleOn());
}

TEST_F(ChannelsTest, OnlyAnAdmissionPutsThePlayerInTheLeagueButTheScreenHearsEveryAnswer) {
    openLeague();
    auto answer = withCode<EnterGuildLeagueResponse>(54);
    answer.startDayFight = true;
    answer.guildLeagueStatusList.resize(2);
    // Codes 54, 52 and 53 leave the player outside and 0 lets them in, while the screen gets the
    // same "entered true false 2" four times, the 2 being the resized status list.
    for (const int code : {54, 52, 53, 0}) {
        answer.res.code = code;
        deliver(league, 1901, answer);
        EXPECT_EQ(m_guildLeague->isSocketEnter(), code == 0) << code;
    }
    GuildLeagueNotify notice;
    deliver(league, 1904, notice);
    // The endFight flag alone turns the same notice from "news" into "end".
    notice.endFight = true;
    deliver(league, 1904, notice);
    EXPECT_THAT(heard(), ElementsAre("entered true false 2", "entered true false 2", "entered true false 2",
                                     "entered true false 2", "news", "end false"));

    // Without a server nothing is sent, and the connection is left as it is.
    playerData()->setCurrentServerInfo(nullptr);
    m_guildLeague->destroySocket();
    EXPECT_FALSE(m_guildLeague->isSocketOn());
    EXPECT_TRUE(client(league)->started());
}

TEST_F(ChannelsTest, LeagueActionsAreWordedByTheirOutcome) {
    // The first four fields are the server's answer, and the last three what must be shown as tip,
    // as alert and on the castle screen; an empty string means nothing may appear there.
    struct Case {
        int code, type, status;
        bool direct;
        std::string tip, alert, castle;
    };
    // A won attack, type 0 with status 2, is an alert naming the Crows when direct, and otherwise
    // the tip "won 40 6". Type 1 puts the fortress before the resource, "broke 6 40". A refused
    // attack still reports to the castle screen, but as "foe 0 0" although the answer holds 8 and
    // 3.
    const Case cases[] = {
        {0, 0, 0, false, "", "", "foe 8 3"},         {0, 0, 2, true, "", "took Crows 40 6", "foe 8 3"},
        {0, 0, 2, false, "won 40 6", "", "foe 8 3"}, {0, 0, 1, false, "lost to Crows", "", "foe 8 3"},
        {0, 1, 0, false, "broke 6 40", "", ""},      {0, 2, 0, false, "mended 6", "", ""},
        {1, 0, 2, false, "", "", "foe 0 0"},         {1, 1, 0, false, "", "", ""},
    };
    // Joining with a bar makes a surplus line visible: two tips would read "a|b" and match no
    // case. Emptying the list keeps one case from leaking into the next.
    const auto taken = [](std::vector<std::string>& lines) {
        return fmt::format("{}", fmt::join(std::exchange(lines, {}), "|"));
    };
    openLeague();
    for (const Case& one : cases) {
        auto answer = withCode<ActionGuildLeagueResponse>(one.code);
        answer.actionType = answer.guildLeagueLog.type = one.type;
        answer.isDirect = one.direct;
        answer.playerId = 8;
        answer.logId = 3;
        answer.guildLeagueLog.status = one.status;
        answer.guildLeagueLog.guildName2 = "Crows";
        answer.guildLeagueLog.resource = 40;
        answer.guildLeagueLog.fortress = 6;
        deliver(league, 1903, answer);
        EXPECT_EQ(taken(m_display.tips), one.tip);
        EXPECT_EQ(taken(m_display.alerts), one.alert);
        EXPECT_EQ(taken(m_screen->heard), one.castle);
    }
}

}  // namespace
