// The rules of the guild league and campaign, and what the league makes of news that the stand-in server never sends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/Campaign/CampaignRules.h"
#include "Scene/Guild/League/GuildLeagueArrangeLayer.h"
#include "Scene/Guild/League/GuildLeagueBattleRankLayer.h"
#include "Scene/Guild/League/GuildLeagueCastleLayer.h"
#include "Scene/Guild/League/GuildLeagueDefenderLayer.h"
#include "Scene/Guild/League/GuildLeagueInfoPanel.h"
#include "Scene/Guild/League/GuildLeagueLayer.h"
#include "Scene/Guild/League/GuildLeagueMember.h"
#include "Scene/Guild/League/GuildLeagueShopLayer.h"
#include "Util/Util.h"
#include "Widget/Tips/HeroInfoTips.h"
#include "support/ScreenFixture.h"

namespace {

// The braces that turn the members into a JSON object are added here, after the text is split off
// from them, so callers write bare members and need not double their braces for fmt: R"("id":{})"
// with 7 is parsed as {"id":7}. A literal brace inside the members would still have to be doubled.
// The format is a run-time argument, hence fmt::runtime.
template <class Record, class... Args>
Record* parsed(const char* members, const Args&... args) {
    return Record::create(JsonValue::parse("{" + fmt::format(fmt::runtime(members), args...) + "}"));
}

// Puts a league screen on the scene for a player whose guild has id 1, so castle(1, ...) is the
// player's own castle and other ids are rivals. The guild lives in the shared player data, which
// outlasts the test, so the destructor clears it again.
class GuildLeagueTest : public ScreenFixture {
protected:
    GuildLeagueTest() {
        assets::loadAplSheet("image/ui/guild_apl-0");
        playerData()->setGuildInfo(parsed<GuildInfo>(R"("id":1,"guild_build_3_level":1)"));
        m_screen = scene()->add(make<GuildLeagueLayer>());
    }
    ~GuildLeagueTest() override {
        m_screen->removeFromParent();
        playerData()->clearGuildInfo();
    }

    static int serverId() { return playerData()->getCurrentServerInfo()->getId(); }
    // Builds a castle on the player's server, in group 1 and with a level 1 fortress. The
    // arguments are guild, resource and score in that order; a test that needs another group has
    // to change the record afterwards.
    static GuildLeagueStatus* castle(int guildId, int resource, int score = 0) {
        return parsed<GuildLeagueStatus>(
            R"("group_id":1,"server_id":{},"guild_id":{},"resource":{},"guild_score":{},"fortress_level":1)",
            serverId(), guildId, resource, score);
    }
    static void addMember(int playerId) {
        playerData()->addGuildMemberInfo(parsed<PlayerGuildInfo>(R"("player_id":{})", playerId));
    }
    // Uses the long overload of updateBattleStatus, which hands over the castles with both flags
    // set and leaves the remaining lists empty. The three-argument overload used further down
    // brings news to a fight already begun.
    void startFight(const GuildLeagueListener::Standings& castles) {
        m_screen->updateBattleStatus(true, true, castles, {}, {}, {}, {});
    }

    GuildLeagueLayer* m_screen;
};

TEST_F(GuildLeagueTest, TheShopCarriesItsTitleWithoutAPlateOrCornerPieces) {
    auto* shop = scene()->add(make<GuildLeagueShopLayer>());
    shop->activate();
    run(0.5f);
    EXPECT_TRUE(shown("guild_league_label_shop.png"));
    EXPECT_FALSE(shown("common_border_title_2.png"));
    EXPECT_FALSE(shown("icon_decoration.png"));
    shoot("league-shop");
}

TEST_F(GuildLeagueTest, TheNextWindowIsAnnouncedBetweenTheFights) {
    // The cases sit on the edges of the windows. At 12:30:00 nothing is announced, one second
    // later the 18:30 window is, and it stays so up to and including 18:30:00. At 19:00:00 the
    // text is empty again, 22:00:00 still names the late window and 22:00:01 does not.
    const struct {
        int hour, minute, second;
        const char* text;
    } cases[] = {{12, 30, 0, ""}, {12, 30, 1, "18:30~19:00"}, {18, 30, 0, "18:30~19:00"},
                 {19, 0, 0, ""},  {22, 0, 0, "22:00~22:30"},  {22, 0, 1, ""}};
    // The seconds are added to the finished time stamp, because the conversion is only given the
    // hour and the minute of the case.
    for (const auto& [hour, minute, second, text] : cases) {
        EXPECT_EQ(league::nextWindowText(Util::getFormationTime2(hour, minute, 0, true) + second), text) << hour;
    }
}

TEST_F(GuildLeagueTest, OnlyAFlagOfOneNamesItsDay) {
    // The first and third flags yield the first and third day. A 2 names no day, yet it also keeps
    // the text for a week without fights from appearing: that text needs all flags to be zero.
    EXPECT_EQ(league::daysText({1, 0, 1}), "Tue、Sat");
    EXPECT_EQ(league::daysText({2, 0, 0}), "");
    EXPECT_EQ(league::daysText({0, 0, 0}), tr("STRING_GUILD_LEAGUE_TIPS17_0"));
}

TEST_F(GuildLeagueTest, EachKindOfLogHasItsWordsAndOrderOfAmounts) {
    // Resource and fortress carry different amounts, 7 and 9, so that a message which swaps them
    // cannot pass. Type 0 with status 2 puts the resource first, while type 1 puts the fortress
    // first.
    const auto words = [](int type, int status) {
        return makeLog(parsed<GuildLeagueLog>(R"("type":{},"status":{},"guild_name_1":"A","player_name_1":"p",)"
                                              R"("guild_name_2":"B","resource":7,"fortress":9)",
                                              type, status));
    };
    EXPECT_EQ(words(0, 2), tr("STRING_GUILD_LEAGUE_TIPS26_1", "A", "p", "B", 7, 9));
    EXPECT_EQ(words(0, 1), tr("STRING_GUILD_LEAGUE_TIPS26_2", "A", "p", "B"));
    EXPECT_EQ(words(1, 0), tr("STRING_GUILD_LEAGUE_TIPS26_3", "A", "p", "B", 9, 7));
    EXPECT_EQ(words(2, 0), tr("STRING_GUILD_LEAGUE_TIPS26_4", "A", "p", 9));
    // A type outside 0 to 2 gives an empty line instead of falling back to one of the known
    // messages.
    EXPECT_EQ(words(3, 2), "");
}

TEST_F(GuildLeagueTest, NewsReranksTheCastlesButNeitherMovesNorAddsOne) {
    // Guild 2 leads with 30 at first. The news lowers it to 10, so all three castles are level on
    // resources and the scores 5, 1 and 0 decide: guild 1 is first, guild 2 second, guild 3 third.
    // Guild 4 was not among the castles handed over at the start, so its news must leave no trace.
    startFight({castle(3, 10), castle(1, 10, 5), castle(2, 30)});
    m_screen->updateBattleStatus({castle(2, 10, 1), castle(4, 99)}, {}, {});

    const LeagueGroup& group = m_screen->getGroup();
    // Places count from 1. The castles were handed over in the order 3, 1, 2, so the places do not
    // follow the order of arrival.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(group.statusAt(number)->getGuildId(), number);
        EXPECT_EQ(group.statusAt(number)->getLocalRank(), number);
    }
    EXPECT_EQ(group.getGuildLeagueStatus({serverId(), 4}), nullptr);

    tap("guild_league_castle_2.png");
    EXPECT_TRUE(shown("guild_league_btn_plunder.png"));
    // The popup of castle 2 has to go before place 4 is tapped, because its plunder button would
    // otherwise still be found by the last check.
    tap("tips_close.png");
    tap("guild_league_castle_4.png");
    EXPECT_FALSE(shown("guild_league_btn_plunder.png")) << "an empty castle opens nothing";
}

TEST_F(GuildLeagueTest, AGuildWithoutAGroupSeesNoMapEvenInAFight) {
    GuildLeagueStatus* own = castle(1, 0);
    // castle() puts its record into group 1, so the group is taken away afterwards. startFight()
    // then still reports a running fight, which shows that the missing group outweighs it.
    own->setGroupId(0);
    startFight({own});
    EXPECT_TRUE(shown("guild_league_bg_1_1.png"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_LEAGUE_TIPS17_2")));
    EXPECT_FALSE(shown(tr("STRING_GUILD_LEAGUE_TIPS8")));
    EXPECT_FALSE(shown("guild_league_btn_log.png"));
}

TEST_F(GuildLeagueTest, TheMembersAreFetchedAgainAfterFiveMinutes) {
    // An age of exactly 300 seconds still counts as fresh and asks with getAll=0; 301 seconds asks
    // for everybody. Contains lets other requests of initData() pass, and takeReceived() empties
    // the record so that the second round sees its own requests alone.
    for (const auto& [age, query] : {std::pair(300, "getAll=0"), {301, "getAll=1"}}) {
        playerData()->setGuildInfoRefreshTime(Util::getCurrentTime() - age);
        m_screen->initData();
        deliverAll();
        EXPECT_THAT(takeReceived(), testing::Contains(testing::Field(&Received::query, testing::HasSubstr(query))));
    }
}

TEST_F(GuildLeagueTest, NoChooserOpensOnceEveryMemberStandsOnAPost) {
    addMember(71);
    // The guild's one known member already stands on post 3, which leaves nobody to offer for
    // another post.
    playerData()->setGuildLeagueDefender(parsed<GuildLeagueDefender>(R"("defender_3":71)"));
    m_screen->add(make<GuildLeagueDefenderLayer>())->activate();
    run(0.5f);
    drag({560, 200}, {560, 240}, 2);
    tap("guild_league_btn_battle.png");
    EXPECT_TRUE(shown("无可上阵的成员!"));
}

TEST_F(GuildLeagueTest, AHerosDetailsLeftUpByTheCloseButtonAreThereOnReopening) {
    addMember(71);
    playerData()->setGuildFriendInfo(parsed<FriendInfo>(R"("id":71,"castellan_hero_id":9,"player_figure":125)"));
    auto* chooser = m_screen->add(make<GuildLeagueDefenderLayer2>());
    chooser->activate();
    run(0.5f);
    // The reply for hero 9 is queued before the tap, since the tap sends the request that is to
    // receive it.
    replyNext(R"({"id":9})");
    tap("hero_border_2.png");
    deliverAll();
    // Searches the chooser's own children for the details popup and reports whether it is visible;
    // a chooser that has not created one counts as showing none. Asking the popup itself avoids
    // depending on the pictures it contains.
    const auto detailsShown = [&] {
        for (Node* child : chooser->getChildren()) {
            if (dynamic_cast<BaseHeroInfoTips*>(child)) return child->isVisible();
        }
        return false;
    };
    // Makes sure that the details were up before the chooser is closed, as the last check would
    // otherwise say nothing about reopening.
    ASSERT_TRUE(detailsShown());
    tap("tips_close.png");
    chooser->activate();
    run(0.5f);
    EXPECT_TRUE(detailsShown());
}

TEST_F(GuildLeagueTest, ARankingThatCannotBeFetchedCloses) {
    answerNext({.status = 500});
    tap("guild_league_btn_rank.png");
    deliverAll();
    run(0.2f);
    // Exactly one request means that a failed ranking is not asked for again, unlike the opponent
    // of a castle, whose request is repeated.
    EXPECT_EQ(takeReceived().size(), 1u);
    EXPECT_FALSE(shown("guild_league_label_plunder_rank_1.png"));
}

TEST_F(GuildLeagueTest, ThePlunderRankingNumbersItsRowsFromOneAndListsTheMostFirst) {
    for (const auto& [id, name] : {std::pair{71, "Ash"}, {72, "Briar"}, {73, "Cole"}}) {
        playerData()->setGuildFriendInfo(parsed<FriendInfo>(R"("id":{},"player_name":"{}")", id, name));
    }
    auto* ranking = m_screen->add(make<GuildLeagueBattleRankLayer>());
    // Both boards come as objects from player id to amount. The order of the ids, 71, 72, 73,
    // differs from the order of the amounts, so the rows are in the right order only if they have
    // been sorted.
    replyNext(R"({"cur": {"71": 40, "72": 90, "73": 65}, "pre": {"73": 5}})");
    ranking->activate();
    run(0.5f);
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr(fmt::format("serverId={}&guildId=1", serverId())));

    std::vector<std::string> ranks;
    for (const std::string& picture : picturesIn(ranking)) {
        // The row numbers share their prefix with the cell backgrounds and the captions, so those
        // two families are filtered out and only the numbered pictures are counted.
        if (picture.starts_with("guild_league_rank_") && !picture.starts_with("guild_league_rank_cell") &&
            !picture.starts_with("guild_league_rank_label"))
            ranks.push_back(picture);
    }
    // The previous league's six rows, then the current one's.
    std::vector<std::string> expected;
    for (int board = 0; board < 2; ++board) {
        for (int rank = 1; rank <= 6; ++rank) expected.push_back(fmt::format("guild_league_rank_{}.png", rank));
    }
    // The order is left open because only the number of each picture matters: every rank from 1 to
    // 6 has to occur twice.
    EXPECT_THAT(ranks, testing::UnorderedElementsAreArray(expected));

    std::vector<std::string> rows;
    for (const std::string& text : textsIn(ranking)) {
        if (text != "---") rows.push_back(text);
    }
    EXPECT_THAT(rows, testing::IsSupersetOf({"Briar", "90", "Cole", "65", "Ash", "40"}));
    // Gives the position of a text among the filled rows. A text that is absent would yield the
    // size of the list, which is why the presence of all of them is checked first.
    const auto at = [&](const std::string& text) { return std::ranges::find(rows, text) - rows.begin(); };
    EXPECT_LT(at("Briar"), at("90"));
    EXPECT_LT(at("90"), at("65"));
    EXPECT_LT(at("65"), at("Ash"));
    EXPECT_FALSE(shown("5")) << "the previous league lists names alone";
    // The previous board has one name and so five empty rows with a single dash text each. The
    // current board has three names and so three empty rows, each with a dash for the name and one
    // for the amount: 3 * 2 + 5 = 11.
    EXPECT_EQ(allShown("---").size(), 3u * 2 + 5u) << "an empty row shows neither a name nor an amount";
}

TEST_F(GuildLeagueTest, TheLogKeepsTheNewestFifty) {
    const auto entry = [](int id) { return parsed<GuildLeagueLog>(R"("id":{})", id); };
    LeagueGroup group;
    // The two first entries arrive as 2, 1. With 3 to 51 added there are 51 entries, one too many,
    // and it is 1 that goes, although 2 was handed over first. Index 0 is then the oldest one
    // left, 2, index 49 is 51, and index 50 gives null.
    group.enter({}, {entry(2), entry(1)}, {}, {}, {});
    for (int id = 3; id <= 51; ++id) group.addLogs({entry(id)});
    EXPECT_EQ(group.getGuildLeagueLogAtIdx(0)->getId(), 2);
    EXPECT_EQ(group.getGuildLeagueLogAtIdx(49)->getId(), 51);
    EXPECT_EQ(group.getGuildLeagueLogAtIdx(50), nullptr);
}

TEST_F(GuildLeagueTest, OnlyAShownDefenderAbsentFromALoadedListIsCleared) {
    // Post 1 has a standing defender, 70, and a different one chosen for the next fight, 71. Post
    // 2 has only a chosen one, 72. This lets the test tell which of the two fields the panel looks
    // at.
    auto* posts = parsed<GuildLeagueDefender>(R"("defender_1":70,"defender_1_set":71,"defender_2_set":72)");
    playerData()->setGuildLeagueDefender(posts);
    auto* panel = make<GuildLeagueInfoPanel>();
    // With no members loaded, everybody would seem to have left the guild, so an empty list must
    // not clear a post.
    panel->updateGuildLeagueDefender(false);
    EXPECT_EQ(posts->getDefenderSet(2), 72) << "the members are not known yet";

    addMember(71);
    // Member 71 is known now, but in a fight the panel judges by the standing defender 70, who is
    // missing. The choice for post 1 is cleared for that reason although 71 himself is a member.
    panel->updateGuildLeagueDefender(true);
    EXPECT_EQ(posts->getDefenderSet(1), 0) << "in a fight it is the standing defender who has left";
    EXPECT_EQ(posts->getDefenderSet(2), 72) << "and the one chosen for the next fight is not looked at";
    panel->updateGuildLeagueDefender(false);
    EXPECT_EQ(posts->getDefenderSet(2), 0);
    deliverAll();
    const auto received = takeReceived();
    // Each cleared post tells the server once, with defender 0, in the order in which the posts
    // were cleared.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_THAT(received[0].query, testing::HasSubstr("post=1&defenderId=0"));
    EXPECT_THAT(received[1].query, testing::HasSubstr("post=2&defenderId=0"));
}

TEST_F(GuildLeagueTest, ChosenMembersComeFirstThenTheStrongerThenTheUnknown) {
    for (const int id : {81, 82, 83, 84}) addMember(id);
    // Member 81 gets no friend record, so his strength is unknown. For the others the same
    // argument fills id and battle power, so a higher id is also a stronger member.
    for (const int id : {82, 83, 84}) {
        playerData()->setGuildFriendInfo(parsed<FriendInfo>(R"("id":{0},"battle_power":{0})", id));
    }
    auto members = playerData()->getGuildMemberVector();
    // The sorter is given the ids already chosen. 82 leads although he is the weakest of the three
    // known, then come 84 and 83 by power, and 81 closes the list.
    std::ranges::sort(members, GuildLeagueMemberSort{{82}});
    std::vector<int> order;
    for (const PlayerGuildInfo* member : members) order.push_back(member->getPlayerId());
    EXPECT_EQ(order, (std::vector{82, 84, 83, 81}));
}

TEST_F(GuildLeagueTest, ARoutLastsThirtySeconds) {
    const auto routedAgo = [](int seconds) {
        scene()
            ->add(make<GuildLeagueMember>())
            ->updateInfo(parsed<PlayerInfo>(R"("player_figure":900)"), 1, kNow - seconds);
        return shown("guild_league_label_rout.png") != nullptr;
    };
    // The order of the two checks matters: shown() searches the whole scene, and the member of the
    // second check keeps his label there. After 1.1 more seconds his rout is over 30 seconds old
    // and the label has to go by itself.
    EXPECT_FALSE(routedAgo(30));
    EXPECT_TRUE(routedAgo(29));
    run(1.1f);
    EXPECT_FALSE(shown("guild_league_label_rout.png"));
}

TEST_F(GuildLeagueTest, ACastleTellsItsStandingAndOffersRepairToItsOwnersAndAttackToTheOthers) {
    GuildLeagueStatus* own = castle(1, 30);
    own->setGuildName("Reedwardens");
    own->setFortressHealth(45);
    GuildLeagueStatus* rival = castle(2, 70);
    rival->setGuildName("Mirefolk");
    rival->setFortressHealth(120);
    startFight({own, rival});

    // Lists the buttons found in a fixed order, each followed by a space, which is where the
    // trailing space in the expected texts comes from. One comparison thus covers both the buttons
    // offered and those left out.
    const auto actions = [] {
        std::string found;
        for (const char* button :
             {"guild_league_btn_recover.png", "guild_league_btn_destroy.png", "guild_league_btn_plunder.png"}) {
            if (shown(button)) found += std::string(button) + " ";
        }
        return found;
    };
    tap("guild_league_castle_2.png");
    EXPECT_TRUE(shown("Mirefolk"));
    EXPECT_TRUE(shown("70"));
    EXPECT_TRUE(shown("120"));
    EXPECT_TRUE(shown("+12%")) << "a tenth of the walls' health";
    EXPECT_EQ(actions(), "guild_league_btn_destroy.png guild_league_btn_plunder.png ");
    EXPECT_TRUE(shown("25")) << "what a plunder costs";
    EXPECT_TRUE(shown("20"));
    tap("tips_close.png");

    tap("guild_league_castle_1.png");
    EXPECT_TRUE(shown("Reedwardens"));
    // A tenth of 45 is 4.5 and is shown as 4, so the bonus is rounded down.
    EXPECT_TRUE(shown("+4%"));
    EXPECT_EQ(actions(), "guild_league_btn_recover.png ");
}

TEST_F(GuildLeagueTest, AnOfficerChoosesTheDaysOfFightAndOnlyAChangeIsSent) {
    playerData()->setPlayerGuildInfo(parsed<PlayerGuildInfo>(R"("guild_id":1,"post":3)"), false);
    // The third flag is missing from the record and counts as 0. One day of fight and two days
    // without are therefore shown before the first change.
    playerData()->setGuildLeagueArrange(parsed<GuildLeagueArrange>(R"("battle_flag_1":1,"battle_flag_2":0)"));
    int changes = 0;
    auto* arrange = m_screen->add(make<GuildLeagueArrangeLayer>([&] { ++changes; }));
    arrange->activate();
    run(0.5f);
    EXPECT_EQ(allShown(tr("STRING_GUILD_LEAGUE_TIPS9_1")).size(), 1u) << "Tuesday";
    EXPECT_EQ(allShown(tr("STRING_GUILD_LEAGUE_TIPS9_2")).size(), 2u);

    // Discards what opening the layer has sent, so that the check after the commit sees only
    // requests of the commit itself.
    takeReceived();
    tap("guild_league_btn_commit.png");
    EXPECT_TRUE(takeReceived().empty()) << "nothing was changed";

    arrange->activate();
    run(0.5f);
    tap("guild_league_btn_thur_2.png");
    EXPECT_EQ(allShown(tr("STRING_GUILD_LEAGUE_TIPS9_1")).size(), 2u);
    // The reply brings the stored arrangement back. The request carries all three flags and not
    // only the changed one, and the callback has run once over both commits, so committing without
    // a change does not call it.
    replyNext(R"({"guildLeagueArrange": {"battle_flag_1": 1, "battle_flag_2": 1}})");
    tap("guild_league_btn_commit.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("guildId=1&flag1=1&flag2=1&flag3=0"));
    EXPECT_EQ(changes, 1);
}

TEST_F(GuildLeagueTest, ADefendersCardOffersNoneOfTheMembersActions) {
    assets::loadSheet("image/ui/guild_1-0");
    playerData()->setPlayerGuildInfo(parsed<PlayerGuildInfo>(R"("guild_id":1,"post":3)"), false);
    addMember(71);
    // The player holds post 3 and the defender post 0, so a lack of rank cannot be the reason why
    // the card offers no buttons.
    playerData()->setGuildFriendInfo(parsed<FriendInfo>(R"("id":71,"player_name":"Ash","post":0,"player_figure":125)"));
    playerData()->setGuildLeagueDefender(parsed<GuildLeagueDefender>(R"("defender_1":71,"defender_1_set":71)"));
    startFight({castle(1, 0)});
    run(0.3f);
    loadPictures();
    const Node* figure = shown("image/hero/xtx125.png");
    ASSERT_TRUE(figure);
    TouchDispatcher::shared().tap(figure->getWorldBoundingBox().center());
    run(0.5f);
    EXPECT_TRUE(shown("Ash"));
    EXPECT_FALSE(shown("guild_btn_set_post.png"));
    EXPECT_FALSE(shown("guild_btn_fire.png"));
    EXPECT_FALSE(shown("guild_btn_add.png")) << "nor the offer of friendship that a member's card makes";
}

TEST_F(GuildLeagueTest, EachActionNeedsItsPower) {
    startFight({castle(1, 0), castle(2, 0)});
    tap("guild_league_castle_2.png");
    // Sets the power, taps and looks for the refusal. The five seconds before the tap let the
    // notice of an earlier call disappear, as it would otherwise be taken for a new refusal.
    // Destroying needs 20 and plundering 25, each checked at that value and one below.
    const auto isRefused = [](const char* button, int power) {
        playerData()->setPlayerGuildLeagueInfo(parsed<PlayerGuildLeagueInfo>(R"("league_power":{})", power));
        run(5);
        tap(button);
        return shown(tr("STRING_GUILD_LEAGUE_TIPS15")) != nullptr;
    };
    EXPECT_TRUE(isRefused("guild_league_btn_destroy.png", 19));
    EXPECT_FALSE(isRefused("guild_league_btn_destroy.png", 20));
    EXPECT_TRUE(isRefused("guild_league_btn_plunder.png", 24));
    EXPECT_FALSE(isRefused("guild_league_btn_plunder.png", 25));
}

TEST_F(GuildLeagueTest, TheOpponentIsAskedForFourTimesAtMost) {
    GuildLeagueCastleLayer* popup = m_screen->add(make<GuildLeagueCastleLayer>(m_screen));
    popup->updateInfo(parsed<GuildLeagueStatus>(R"("server_id":2,"guild_id":9)"), false);
    // Five failures wait, but the two calls together use up only four of them: the limit belongs
    // to the popup and is not counted anew for each call. The last request is for player 77, the
    // one asked for most recently.
    for (int failure = 0; failure < 5; ++failure) answerNext({.status = 500});
    popup->getOpponentInfo(0, 0);
    popup->getOpponentInfo(77, 5);
    deliverAll();
    const auto received = takeReceived();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_THAT(received.back().query, testing::HasSubstr("playerId=77"));
    EXPECT_EQ(playerData()->getGuildLeagueLogId(), 5u);

    // The round with log 0 has to come first, since it relies on the 5 set above. A log id other
    // than 0 then replaces it.
    for (const auto& [logId, kept] : {std::pair(0, 5u), {1, 1u}}) {
        popup->getOpponentInfo(78, logId);
        EXPECT_EQ(playerData()->getGuildLeagueLogId(), kept) << "a plunder without a log keeps the one before";
    }
}

TEST_F(GuildLeagueTest, PlunderThatIsNoWholeNumberCountsAsNone) {
    // The "90" is a string and counts as 0, so player 5 falls behind 40 and 10 to the last place,
    // yet he is not dropped from the ranking.
    const auto ranking = GuildLeagueRankInfo::ranking(JsonValue::parse(R"({"5":"90","6":10,"7":40})"));
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking.front()->getPlayerId(), 7);
    EXPECT_EQ(ranking.back()->getPlayerId(), 5);
    EXPECT_EQ(ranking.back()->getResource(), 0);
}

// Runs without the screen fixture, since the rule needs only the records passed to it.
TEST(GuildCampaignRules, AScoreStandsWithinItsGrade) {
    std::vector<GuildCompaignJudge*> grades;
    for (const auto& [name, range] : {std::pair("S", "[200,300]"), {"A", "[100,100]"}, {"X", "?"}, {"B", "[0,50]"}}) {
        grades.push_back(parsed<GuildCompaignJudge>(R"("judge":"{}","score":"{}")", name, range));
    }
    // 225 lies 25 points into a range of 100 points, hence 0.25. The range of A has no width, and
    // its fraction is 1 instead of a division by zero. 50 is the top of B, whose next grade is the
    // entry before it in the list, even though the range of X cannot be read. A score outside all
    // ranges has an empty grade and heads for MAX.
    const struct {
        int score;
        const char *grade, *next;
        float fraction;
    } cases[] = {{225, "S", "MAX", 0.25f}, {100, "A", "S", 1}, {50, "B", "X", 1}, {3333, "", "MAX", 1 / 3.0f}};
    for (const auto& [score, grade, next, fraction] : cases) {
        const auto progress = GradeProgress::of(grades, score);
        EXPECT_EQ(progress.grade, grade);
        EXPECT_EQ(progress.nextGrade, next);
        EXPECT_FLOAT_EQ(progress.fraction, fraction);
    }
}

TEST(GuildCampaignRules, TheFirstAndLastRewardsAreOpenEnded) {
    // The arguments are the wins, the index of the reward and the number of rewards. Index 0 is
    // open downwards, index 2 of 3 upwards, and the one between shows its bare number.
    EXPECT_EQ(winsText(1, 0, 1), "<=1");
    EXPECT_EQ(winsText(2, 1, 3), "2");
    EXPECT_EQ(winsText(5, 2, 3), ">=5");
}

}  // namespace
