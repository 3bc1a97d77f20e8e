/*
 * Checks the client's wire format, its handling of damaged input and its timing by playing the
 * server against it, and then the order in which the message hub calls its handlers. A socket test
 * usually connects, moves bytes through the peer, and steps the client until notices or errors
 * gather in the fixture's vectors. The clients and the hub are shared objects reached through
 * static calls, so a test that leaves something of its own in them takes it out again. Times are
 * given to step as seconds, and the tests look just before and just after a limit.
 */
#include "Web/Socket/Interceptor.h"
#include "Web/SocketFixture.h"

#include <boost/make_shared.hpp>

#include <thread>

#include <zlib.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr auto game = Connection::game;
constexpr auto league = Connection::league;

// The size goes in as the room available and comes back as the length used. Without the cut,
// unused zero bytes would follow the packed data.
std::string compressed(const std::string& plain) {
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return packed.substr(0, size);
}

class SocketTest : public SocketFixture {
protected:
    void onBattleNotify(MessagePtr<BattleNotify> notice) override { m_notices.push_back(*notice); }
    // Looks for any error at all, so the vector has to be empty before the fault is provoked.
    bool awaitError() {
        return stepUntil([this] { return !m_errors.empty(); });
    }

    std::vector<BattleNotify> m_notices;
};

TEST_F(SocketTest, RequestsAreFramedByteForByte) {
    connect(game);
    // Twenty seconds bring a keep-alive: length 12 is 4 for the id and 8 for the body, and the id
    // 0x3c is 60. The body is one 32-bit field of 7 bytes and the stop byte.
    step(20);
    EXPECT_EQ(m_game.read(16), "\0\0\0\x0c\0\0\0\x3c"
                               "\x08\0\1\0\0\0\0"
                               "\0"s);

    auto* hurt = new SendHurtRequest;
    hurt->guildId = 1;
    hurt->topDungeonId = 2;
    hurt->bossId = 3;
    hurt->playerId = 7;
    hurt->hurt = 120;
    GameManager::shared()->sendMessage(hurt);
    GameManager::shared()->sendMessage(new EnterWorldChatRequest);
    // Length 0x2c is 44: the id takes 4, four 32-bit fields 7 each, the 64-bit player id 11 and
    // the stop byte 1. With the length word itself that makes 48 bytes, and 0x04b3 is 1203.
    EXPECT_EQ(m_game.read(48), "\0\0\0\x2c\0\0\x04\xb3"
                               "\x08\0\1\0\0\0\1"
                               "\x08\0\2\0\0\0\2"
                               "\x08\0\3\0\0\0\3"
                               "\x0a\0\4\0\0\0\0\0\0\0\7"
                               "\x08\0\5\0\0\0\x78"
                               "\0"s);
    // A request without fields is still one stop byte, so the length is 5; 0x03e9 is 1001.
    EXPECT_EQ(m_game.read(9), "\0\0\0\5\0\0\x03\xe9\0"s);
}

TEST_F(SocketTest, AFrameArrivesWholeWhereverItIsSplit) {
    connect(game);
    // The boss has 300 health; field 20 is unknown, and field 2 comes with the wrong type.
    const std::string frame = SocketPeer::frame(1304,
                                                "\x08\0\1\0\0\x01\x2c"
                                                "\x02\0\x14\1"
                                                "\x08\0\2\0\0\0\5"
                                                "\0"s,
                                                2);
    // The frame has 31 bytes, 12 of header and 19 of body, so the cuts run from 1 to 30 and fall
    // inside the header as well as the body. Its flag is 2 while the body is plain, so it must be
    // read without unpacking.
    for (std::size_t cut = 1; cut < frame.size(); ++cut) {
        m_game.write(frame.substr(0, cut));
        // Gives the first part time to arrive alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The unknown message travels right behind the rest of the frame. It must be skipped by
        // its full length, or the next round's frame would be read from the wrong place.
        m_game.write(frame.substr(cut) + SocketPeer::frame(777, "an unknown message"));
        // Notices are never cleared here, so after the round for cut 5 there must be exactly five.
        ASSERT_TRUE(stepUntil([&] { return m_notices.size() == cut; }));
        EXPECT_EQ(m_notices.back().blood, 300);
        // The wrongly typed field 2 carries a 5; the -1 shows that it was passed over and not
        // stored.
        EXPECT_EQ(m_notices.back().killId, -1);
    }
    EXPECT_THAT(m_errors, ElementsAre());
}

TEST_F(SocketTest, AListIsReadAsStructuresWhateverElementTypeItAnnounces) {
    connect(game);
    // The first type is the struct that really follows and the second is a 32-bit integer. The
    // element itself holds one 64-bit field with the value 7, and of the two last zero bytes one
    // ends the element and the other the message.
    for (const char announced : {'\x0c', '\x08', '\x05', '\x7f'}) {
        m_game.write(SocketPeer::frame(1304, "\x0f\0\3"s + announced +
                                                 "\0\0\0\1"
                                                 "\x0a\0\1\0\0\0\0\0\0\0\7"
                                                 "\0"
                                                 "\0"s));
        ASSERT_TRUE(stepUntil([&] { return !m_notices.empty(); })) << int(announced);
        ASSERT_EQ(m_notices[0].members.size(), 1u);
        EXPECT_EQ(m_notices[0].members[0].playerId, 7);
        // Emptied so that the next round waits for its own notice.
        m_notices.clear();
    }
    EXPECT_THAT(m_errors, ElementsAre());
}

TEST_F(SocketTest, ACompressedBodyMayGrowFarBeyondTheFirstGuess) {
    connect(game);
    BattleNotify notice;
    // Half a million equal characters pack into a tiny fraction of their size, so the packed
    // length says little about the room needed.
    notice.res.msg = std::string(500'000, 'x');
    m_game.write(SocketPeer::frame(1304, compressed(SocketPeer::bodyOf(notice)), 1));
    ASSERT_TRUE(stepUntil([&] { return !m_notices.empty(); }));
    EXPECT_EQ(m_notices[0].res.msg.size(), 500'000u);
}

TEST_F(SocketTest, ABadFrameEndsTheConnectionWithOneError) {
    std::string nested;
    // Every three bytes open another structure, as field 20, inside the one before, and none is
    // closed: 15,000 bytes give 5,000 levels.
    for (int depth = 0; depth < 5000; ++depth) nested += "\x0c\0\x14"s;
    const std::map<std::string, std::string> frames{
        {"no body", SocketPeer::frame(1304, "")},
        {"beyond the limit", "\x7f\0\0\0\0\0\0\0\0\0\x05\x18"s},
        {"cut short", SocketPeer::frame(1304, "\x08\0\1\0"s)},
        {"a huge text", SocketPeer::frame(50, "\x0b\0\2\x7f\xff\xff\xff"s)},
        {"a huge list", SocketPeer::frame(1304, "\x0f\0\3\x0c\x7f\xff\xff\xff"s)},
        {"endless nesting", SocketPeer::frame(1304, nested)},
        {"not compressed", SocketPeer::frame(1304, "plain", 1)},
        {"a bomb", SocketPeer::frame(1304, compressed(std::string(22'000'000, '\0')), 1)},
    };
    for (const auto& [fault, frame] : frames) {
        connect(game);
        m_game.write(frame);
        ASSERT_TRUE(awaitError()) << fault;
        // The hang-up, the request and the step each give the broken client an occasion to report
        // again. The exchange expects the single code 2 and empties the vector for the next fault.
        m_game.hangUp();
        GameManager::shared()->sendMessage(new EnterWorldChatRequest);
        step();
        EXPECT_THAT(std::exchange(m_errors, {}), ElementsAre(2)) << fault;
    }
}

TEST_F(SocketTest, AnIdleClientDropsRequestsAndAnUnreachableServerIsAnError) {
    EXPECT_FALSE(GameManager::shared()->sendMessage(new EnterWorldChatRequest));
    // Nothing can be reached at port 0, so the attempt fails with code 1, and the error's text is
    // the host that was tried.
    client(game)->start("127.0.0.1", 0);
    ASSERT_TRUE(awaitError());
    EXPECT_THAT(m_errors, ElementsAre(1));
    EXPECT_TRUE(m_lastError.__isset.res);
    EXPECT_EQ(m_lastError.res.msg, "127.0.0.1");

    // Starting the broken client again returns true, yet no call reaches the listener.
    EXPECT_TRUE(client(game)->start("127.0.0.1", m_game.port()));
    EXPECT_FALSE(m_game.hasCaller()) << "a broken client must be stopped first";
}

TEST_F(SocketTest, AMessageQueuedByHandArrivesAtTheNextStepStartedOrNot) {
    EXPECT_TRUE(client(game)->recv(boost::make_shared<BattleNotify>()));
    // Queuing alone calls no handler; the notice comes with the step.
    EXPECT_THAT(m_notices, ElementsAre());
    step();
    EXPECT_EQ(m_notices.size(), 1u);

    connect(game);
    EXPECT_TRUE(client(game)->recv(boost::make_shared<BattleNotify>()));
    step();
    EXPECT_EQ(m_notices.size(), 2u);
}

TEST_F(SocketTest, StoppingDiscardsWhatHasArrivedAndRaisesNothing) {
    connect(game);
    m_game.write(SocketPeer::frame(1304, "\0"s));
    // The frame has to be received but not yet handed over, hence a wait on the counter and no
    // step. The restart that follows must throw it away.
    ASSERT_TRUE(waitUntil([] { return client(game)->traffic().framesReceived == 1; }));
    connect(game);
    step();
    EXPECT_THAT(m_notices, ElementsAre());
    EXPECT_THAT(m_errors, ElementsAre());
}

TEST_F(SocketTest, AnInterceptorCanConsumeARequest) {
    // An override hides the base class's other overloads of the same name; the using declaration
    // keeps them visible.
    struct : Interceptor {
        using Interceptor::onSend;
        bool onSend(MessagePtr<SendChatRequest>) override { return true; }
    } censor;
    connect(game);
    client(game)->setInterceptor(&censor);
    EXPECT_TRUE(GameManager::shared()->sendMessage(new SendChatRequest));
    GameManager::shared()->sendMessage(new ExitWorldChatRequest);
    // Requests arrive in the order they were sent, so finding 1002 next shows that the chat
    // request was never written, although sending it returned true.
    m_game.receive<ExitWorldChatRequest>(1002);
    // The client is shared and the interceptor is a local variable, so it must be taken out before
    // the test returns.
    client(game)->setInterceptor(nullptr);
}

TEST_F(SocketTest, SixtySilentSecondsBreakAConnection) {
    for (const Connection connection : {game, league}) {
        connect(connection);
        step(20);
        peer(connection).receive<KeepAliveRequest>(60);
        deliver(connection, 61, KeepAliveResponse());
        // The answer just delivered restarts the silence: 59 and 0.5 seconds stay below the limit,
        // and the last half second reaches 60 and brings code 6.
        step(59);
        step(0.5f);
        EXPECT_THAT(m_errors, ElementsAre());
        step(0.5f);
        ASSERT_TRUE(awaitError());
        EXPECT_THAT(std::exchange(m_errors, {}), ElementsAre(6));
        connect(connection);
        // The answered login sets the reconnection delay back, and stopping keeps this
        // connection's later silence out of the other one's round.
        deliver(connection, 911, LoginGameResponse());
        client(connection)->stop();
    }
}

TEST_F(SocketTest, EachErrorWaitsTenSecondsLongerUntilALoginIsAnswered) {
    connect(game);
    // Checks a second before the delay is over and a tenth after it: for 10, nobody calls after 9
    // seconds and somebody does after 10.1. The login is taken but not answered, so the next loss
    // still counts as a further failure.
    const auto loseAndRegainAfter = [this](float seconds) {
        m_errors.clear();
        m_game.hangUp();
        ASSERT_TRUE(awaitError());
        step(seconds - 1);
        EXPECT_FALSE(m_game.hasCaller()) << seconds;
        step(1.1f);
        EXPECT_EQ(acceptLogin(game).playerId, 7);
    };
    loseAndRegainAfter(10);
    loseAndRegainAfter(20);
    deliver(game, 911, LoginGameResponse());
    loseAndRegainAfter(10);
}

TEST_F(SocketTest, BothConnectionsToOneHostReturnAfterAnOutage) {
    for (const Connection connection : {game, league}) {
        connect(connection);
        peer(connection).hangUp();
    }
    // Both losses must be noticed before the clock moves on, so that one step of 10.1 seconds
    // covers both delays.
    ASSERT_TRUE(stepUntil([this] { return m_errors.size() == 2; }));
    step(10.1f);
    EXPECT_EQ(acceptLogin(game).serverId, 0);
    EXPECT_EQ(acceptLogin(league).serverId, 1);

    deliver(league, 911, LoginGameResponse());
    // The game login stays unanswered, and ten seconds later that connection calls anew; the
    // league's, which has its answer, stays as it is.
    step(10.1f);
    EXPECT_TRUE(m_game.hasCaller()) << "the league's answer does not speak for the game connection";
    EXPECT_FALSE(m_league.hasCaller());
}

/// A handler that notes its name for each message it gets, and may change the registrations once while it is called.
struct NamedHandler : GameDelegate {
    NamedHandler(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void onKeepAliveError(MessagePtr<KeepAliveError>) override {
        log.push_back(name);
        // Cleared before it is called, so the change is made once however many messages follow.
        if (const std::function<void()> change = std::exchange(onCall, nullptr)) change();
    }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onCall;
};

TEST(MessageHub, HandsEachMessageToTheHandlersRegisteredWhenItCameInTheirOrder) {
    std::vector<std::string> log;
    NamedHandler first("first", log), second("second", log), late("late", log);
    GameManager* hub = GameManager::shared();
    // Returns the names noted for this message and leaves the log empty for the next.
    const auto deliver = [&] {
        hub->onKeepAliveError(boost::make_shared<KeepAliveError>());
        return std::exchange(log, {});
    };

    // The null handler and the second registration of the first one must have no effect. The cast
    // is needed because a bare nullptr would keep the list from having one element type.
    for (GameDelegate* handler : {&first, static_cast<NamedHandler*>(nullptr), &second, &first})
        hub->addGameDelegate(handler);
    EXPECT_THAT(deliver(), ElementsAre("first", "second"));

    // A change made during a dispatch holds from the next message on.
    first.onCall = [&] {
        hub->removeGameDelegate(&second);
        hub->addGameDelegate(&late);
    };
    // The second handler is removed while the first is being called, and still gets this message;
    // the late one has to wait for the next.
    EXPECT_THAT(deliver(), ElementsAre("first", "second"));
    EXPECT_THAT(deliver(), ElementsAre("first", "late"));

    // The hub outlives these local handlers, so all of them must be taken out. Removing the second
    // again, or a null, must do no harm.
    for (GameDelegate* handler : {&second, static_cast<NamedHandler*>(nullptr), &first, &late})
        hub->removeGameDelegate(handler);
    EXPECT_THAT(deliver(), testing::IsEmpty());
}

}  // namespace
