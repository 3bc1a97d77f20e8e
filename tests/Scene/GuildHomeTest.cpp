// What the guild's home makes of replies that the stand-in server never sends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/Admin/GuildBattleSetLayer.h"
#include "Scene/Guild/Admin/GuildPostNameLayer.h"
#include "Scene/Guild/Admin/GuildQuitLayer.h"
#include "Scene/Guild/Admin/GuildSetLayer.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/GuildFlagPicker.h"
#include "Scene/Guild/Home/GuildAnnouncementLayer.h"
#include "Scene/Guild/Home/GuildFriendTips.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Scene/Guild/Home/GuildMemberCell.h"
#include "Util/Util.h"
#include "support/ScreenFixture.h"

namespace {

// The members of a JSON object without the outer braces, which fetch adds. Tests append further
// members to it, each starting with its own comma. Post 3 is the chief's, so a home filled from
// this sees the guild with the widest rights.
constexpr auto kGuild = R"("guildInfo":{"id":1,"guild_build_1_level":10},"playerGuildInfo":{"guild_id":1,"post":3})";

// Puts one guild home in the scene and fills it through canned replies. The guild details live in
// the shared player data rather than in the home, so a test can check both what is on screen and
// what was stored.
class GuildHomeTest : public ScreenFixture {
protected:
    // The flag is lowered before the home joins the scene, so it is already down when the home
    // enters. Tests load the details themselves with fetch.
    GuildHomeTest() {
        assets::loadAplSheet("image/ui/guild_apl-0");
        assets::loadSheet("image/ui/guild_1-0");
        m_home = make<GuildLayer>();
        m_home->setNeedRefresh(false);
        scene()->addChild(m_home);
    }
    // Player data is reached through a global accessor and outlives the fixture, so the guild is
    // dropped here lest the next test start inside it. Other records that tests store, such as the
    // player's own info, are not undone at this point.
    ~GuildHomeTest() override { playerData()->clearGuildInfo(); }

    // Takes the inside of a JSON object and wraps it in braces. The reply is queued before
    // initDate asks for the details, and deliverAll hands it over, so the home has handled it by
    // the time this returns. Calling it again within a test plays a later refresh of the same
    // home.
    void fetch(const std::string& members) {
        replyNext("{" + members + "}");
        m_home->initDate();
        deliverAll();
    }

    /// Whether the button of that picture carries its badge.
    static bool badgeOn(const std::string& button) {
        // A button that is not on screen also gives false. An expectation of no badge therefore
        // does not prove that the button is there.
        const Node* image = shown(button);
        // The badge is a sibling of the button's picture, so the search starts at the picture's
        // parent.
        return image && shownIn(image->getParent(), "image/major/icon_flag.png");
    }

    GuildLayer* m_home;
};

// The reply lists the members out of order, with posts 0, 2 and 3, and gives the player's own
// entry an outdated name and level. The rows must come out as 3, 2, 0, and the own row must use
// the stored player info instead.
TEST_F(GuildHomeTest, TheHomeShowsTheGuildItsFundsAndItsMembersByPost) {
    playerData()->setPlayerInfo(
        fromJson<PlayerInfo>(
            R"({"id": 7, "player_name": "Me", "player_level": 40, "login_time": 1, "player_figure": 125})"),
        false);
    // Doubled braces are literal ones for fmt. The single argument {0} is used twice and sets the
    // last login of both other members to one hour before the test's present.
    fetch(fmt::format(
        R"("guildInfo": {{"id": 41, "guild_name": "Reedwardens", "guild_announcement": "Drill at dusk",
                          "guild_build_1_level": 5, "post_name_0": "Member", "post_name_2": "Deputy",
                          "post_name_3": "Chief"}},
           "playerGuildInfo": {{"guild_id": 41, "player_id": 7, "post": 3, "guild_money": 1234}},
           "playerGuildBuild": {{"player_id": 7, "invest_1": 1, "invest_2": 1, "invest_value": 55}},
           "playerInfoArray": [{{"id": 8, "player_name": "Ash", "player_level": 22, "login_time": {0}, "player_figure": 125}},
                               {{"id": 9, "player_name": "Briar", "player_level": 30, "login_time": {0}, "player_figure": 125}},
                               {{"id": 7, "player_name": "Stale", "player_level": 1}}],
           "playerGuildInfoArray": [{{"player_id": 8, "post": 0}}, {{"player_id": 9, "post": 2}},
                                    {{"player_id": 7, "post": 3}}],
           "playerGuildBuildArray": [{{"player_id": 8, "invest_value": 300}}],
           "guildPlayerDkpArray": [{{"top_dungeon_id": 3, "dkp_num": 12000}}], "requireCount": 1)",
        kNow - 3600));
    run(0.2f);

    EXPECT_TRUE(shown("Reedwardens"));
    EXPECT_TRUE(shown("Drill at dusk"));
    EXPECT_TRUE(shown("41"));
    EXPECT_TRUE(shown("Lv 5"));
    // Three is the length of playerInfoArray, the player included. The limit comes from the master
    // data for hall level 5, so the test does not depend on the figure in that table.
    EXPECT_TRUE(shown(fmt::format("3/{}", masterData()->getGuildBaseInfo(5)->getMemberCount())));
    EXPECT_TRUE(shown(Util::getFormatNumber(1234)));
    EXPECT_TRUE(shown(Util::getFormatNumber(12000)));
    EXPECT_EQ(allShown("0").size(), 5u + 1) << "the five other chapters' points, and the deputy's contribution";

    // The chief first, with the player's own records; then by post.
    std::vector<std::vector<std::string>> rows;
    // A row is found through its dividing line, whose parent is the cell. The cast skips lines
    // with the same picture that belong to something else. Rows are kept in the order allShown
    // returns them, which the checks by index rely on.
    for (const Node* node : allShown("image/ui/common_line_1.png")) {
        if (const auto* row = dynamic_cast<const GuildMemberCell*>(node->getParent())) rows.push_back(textsIn(row));
    }
    ASSERT_EQ(rows.size(), 3u);
    using testing::IsSupersetOf;
    using Texts = std::vector<std::string>;
    // Level 40 comes from setPlayerInfo, not the 1 in the reply, and 55 comes from
    // playerGuildBuild, since playerGuildBuildArray has no entry for player 7. Briar has no build
    // record at all and so shows 0.
    EXPECT_THAT(rows[0], IsSupersetOf(Texts{"Me", "Lv 40", "55", "Chief"}));
    EXPECT_THAT(rows[1], IsSupersetOf(Texts{"Briar", "Lv 30", "0", "Deputy"}));
    EXPECT_THAT(rows[2], IsSupersetOf(Texts{"Ash", "Lv 22", "300", "Member", Util::getFormatTimeStr3(3600)}));

    // A member's row opens the member's card, which is fetched once.
    takeReceived();
    replyNext(R"({"id": 8, "player_name": "Ash", "player_level": 22, "player_figure": 125})");
    tap("Ash");
    deliverAll();
    run(0.3f);
    auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("friendId=8"));
    ASSERT_TRUE(playerData()->getGuildFriendInfo(8));

    // A request waits for an officer; the buildings have all been invested in.
    EXPECT_TRUE(badgeOn("guild_btn_set.png"));
    EXPECT_FALSE(badgeOn("guild_btn_build.png"));
    // The second reply changes both badges at once: no requests are left, and invest_1 drops from
    // 1 to 0.
    fetch(std::string(kGuild) + R"(, "playerGuildBuild": {"player_id": 7, "invest_1": 0}, "requireCount": 0)");
    EXPECT_FALSE(badgeOn("guild_btn_set.png"));
    EXPECT_TRUE(badgeOn("guild_btn_build.png")) << "nothing invested yet";
}

TEST_F(GuildHomeTest, ARequestShowsOnTheSettingsOnlyForAnOfficer) {
    // Naming std::tuple in the first case fixes the element type, so the others can be bare
    // braces. Five requests give post 1 no badge, and the chief gets none at a count of zero: both
    // the post and a waiting request are needed.
    for (const auto& [post, count, badge] : {std::tuple{3, 1, true}, {2, 1, true}, {1, 5, false}, {3, 0, false}}) {
        fetch(fmt::format(R"("guildInfo": {{"id": 1}}, "playerGuildInfo": {{"guild_id": 1, "post": {}}},
                             "requireCount": {})",
                          post, count));
        // On failure the post and the count are printed side by side, so 15 means post 1 with 5
        // requests.
        EXPECT_EQ(badgeOn("guild_btn_set.png"), badge) << post << count;
    }
}

// Follows one count through the whole exchange: 2 after the details, 1 once Ash is accepted, 0
// once Briar is ignored. The badge on the home's settings button must go out with the last one.
TEST_F(GuildHomeTest, AnOfficerTakesOrTurnsAwayEachRequestAndTheBadgeCountsTheRest) {
    fetch(R"("guildInfo": {"id": 1, "guild_build_1_level": 10, "apply_type": 0},
             "playerGuildInfo": {"guild_id": 1, "post": 3}, "requireCount": 2)");
    m_home->getGuildSetLayer()->activate();
    run(0.3f);
    // The picture must be on screen, because the result of shown is used unchecked. Its parent is
    // the menu item that holds the enabled state.
    const auto enabled = [](const char* picture) {
        return dynamic_cast<const MenuItem*>(shown(picture)->getParent())->isEnabled();
    };
    for (const char* button : {"guild_btn_apply_4.png", "guild_btn_post_set.png", "guild_btn_battle_set.png"})
        EXPECT_TRUE(enabled(button)) << button;
    EXPECT_TRUE(badgeOn("guild_btn_apply_4.png"));

    // Empties the record of sent requests, so that at(0) further down is the request for the list
    // and not the one for the details.
    takeReceived();
    replyNext(R"({"result": 0, "guildRequireArray": [{"player_id": 8}, {"player_id": 9}],
                  "playerInfoArray": [{"id": 8, "player_name": "Ash", "player_level": 12, "player_figure": 125},
                                      {"id": 9, "player_name": "Briar", "player_level": 14, "player_figure": 125}]})");
    tap("guild_btn_apply_4.png");
    run(0.3f);
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr("getRequireList"));
    EXPECT_TRUE(shown("Ash"));
    EXPECT_TRUE(shown("Lv 14"));
    EXPECT_EQ(allShown("guild_btn_agree.png").size(), 2u) << "the empty third row has no buttons";
    EXPECT_TRUE(shown("guild_btn_off.png")) << "joining takes a request";

    // The reply to an acceptance carries the new member's records. These are what make Ash a guild
    // member in the player data and a row in the home.
    replyNext(R"({"result": 0, "playerInfoArray": [{"id": 8, "player_name": "Ash", "player_figure": 125}],
                  "playerGuildInfoArray": [{"player_id": 8, "post": 0}]})");
    // Both rows use the same button picture, so the tap goes to a position instead of a name. The
    // first one is Ash's, which playerId=8 in the query confirms.
    TouchDispatcher::shared().tap(allShown("guild_btn_agree.png").front()->getWorldBoundingBox().center());
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("playerId=8"));
    EXPECT_TRUE(playerData()->isGuildMember(8));
    EXPECT_EQ(allShown("guild_btn_agree.png").size(), 1u);
    EXPECT_TRUE(shown("Ash")) << "now among the home's members";
    EXPECT_EQ(m_home->getRequireCount(), 1);

    // Ignoring returns no player records: Briar must leave the count without becoming a member.
    // With one row left, the button can be tapped by its picture.
    replyNext(R"({"result": 0})");
    tap("guild_btn_ignore.png");
    deliverAll();
    run(0.1f);
    const auto ignored = takeReceived();
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_THAT(ignored[0].path, testing::HasSubstr("ignoreGuildRequire"));
    EXPECT_THAT(ignored[0].query, testing::HasSubstr("playerId=9"));
    EXPECT_FALSE(playerData()->isGuildMember(9));
    EXPECT_EQ(m_home->getRequireCount(), 0);
    EXPECT_FALSE(badgeOn("guild_btn_set.png"));

    // The switch sends the opposite of the current type, here 1 in place of 0, and the reply
    // returns the guild with the new value.
    replyNext(R"({"result": 0, "guildInfo": {"id": 1, "guild_build_1_level": 10, "apply_type": 1}})");
    tap("guild_btn_off.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("applyType=1"));
    EXPECT_TRUE(shown("guild_btn_on.png"));
}

// Three requests are waiting, so the missing badge is due to post 1 and not to an empty list.
// Leaving the guild stays open to such a member.
TEST_F(GuildHomeTest, AMemberMayNeitherHandleRequestsNorRenamePostsNorChooseTheDungeon) {
    fetch(R"("guildInfo": {"id": 1}, "playerGuildInfo": {"guild_id": 1, "post": 1}, "requireCount": 3)");
    m_home->getGuildSetLayer()->activate();
    run(0.3f);
    for (const char* button : {"guild_btn_apply_4.png", "guild_btn_post_set.png", "guild_btn_battle_set.png"})
        EXPECT_FALSE(dynamic_cast<const MenuItem*>(shown(button)->getParent())->isEnabled()) << button;
    EXPECT_FALSE(badgeOn("guild_btn_apply_4.png"));
    EXPECT_TRUE(dynamic_cast<const MenuItem*>(shown("guild_btn_quit.png")->getParent())->isEnabled());
}

// Runs promotion and dismissal on the same card in turn. The dismissal relies on the card still
// being open after the new post has been set.
TEST_F(GuildHomeTest, TheChiefMayPromoteOrFireAMemberAndTheHomeShowsIt) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_name": "Me", "player_figure": 125})"), false);
    fetch(R"("guildInfo": {"id": 1, "guild_build_1_level": 10, "post_name_0": "Member", "post_name_1": "Elder",
                           "post_name_2": "Deputy", "post_name_3": "Chief"},
             "playerGuildInfo": {"guild_id": 1, "player_id": 7, "post": 3},
             "playerInfoArray": [{"id": 8, "player_name": "Ash", "player_figure": 125}],
             "playerGuildInfoArray": [{"player_id": 7, "post": 3}, {"player_id": 8, "post": 0}])");
    run(0.2f);
    replyNext(R"({"id": 8, "player_name": "Ash", "post": 0, "player_figure": 125})");
    tap("Ash");
    deliverAll();
    run(0.3f);
    takeReceived();
    ASSERT_TRUE(shown("guild_btn_set_post.png"));
    EXPECT_TRUE(shown("guild_btn_fire.png"));
    EXPECT_TRUE(shown("guild_btn_add.png")) << "no friend yet";

    tap("guild_btn_set_post.png");
    run(0.3f);
    // The lookup is guarded because a missing label would otherwise be dereferenced; the assertion
    // then names the post that was not offered.
    for (const char* post : {"Member", "Elder", "Deputy"}) {
        const auto* choice = dynamic_cast<const MenuItem*>(shown(post) ? shown(post)->getParent() : nullptr);
        ASSERT_TRUE(choice) << post;
        EXPECT_TRUE(choice->isEnabled()) << post;
    }
    // The reply holds a result and no member record, so the new post shown on the card and in the
    // row has to come from the choice that was sent.
    replyNext(R"({"result": 0})");
    tap("Deputy");
    deliverAll();
    run(0.3f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("memberId=8&post=2"));
    ASSERT_TRUE(playerData()->getGuildFriendInfo(8));
    EXPECT_EQ(playerData()->getGuildFriendInfo(8)->getPostId(), 2);
    EXPECT_EQ(allShown("Deputy").size(), 2u) << "on the card and in the home's row";

    // This tap only brings up the confirmation. The request goes out with the commit button, which
    // is why the reply is queued between the two taps.
    tap("guild_btn_fire.png");
    replyNext(R"({"result": 0})");
    tap("btn_commit.png");
    deliverAll();
    run(0.3f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("memberId=8"));
    EXPECT_FALSE(playerData()->isGuildMember(8));
    EXPECT_FALSE(shown("Ash"));
}

// Post 2 is used for both halves: first the player opens their own card, where no action is
// offered, then that of a plain member, where the post dialog opens but its Deputy entry is
// disabled.
TEST_F(GuildHomeTest, TheOwnCardOffersNothingAndADeputyMayNotMakeAnotherDeputy) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_name": "Me", "player_figure": 125})"), false);
    fetch(R"("guildInfo": {"id": 1, "post_name_2": "Deputy"},
             "playerGuildInfo": {"guild_id": 1, "player_id": 7, "post": 2},
             "playerInfoArray": [{"id": 8, "player_name": "Ash", "player_figure": 125}],
             "playerGuildInfoArray": [{"player_id": 7, "post": 2}, {"player_id": 8, "post": 0}])");
    run(0.2f);
    replyNext(R"({"id": 7, "player_name": "Me", "post": 2, "player_figure": 125})");
    tap("Me");
    deliverAll();
    run(0.3f);
    EXPECT_FALSE(shown("guild_btn_add.png"));
    EXPECT_FALSE(shown("guild_btn_set_post.png"));
    EXPECT_FALSE(shown("guild_btn_fire.png"));
    // The own card is closed and given half a second to go before the next row is tapped.
    m_home->getGuildFriendTips()->deactivate();
    run(0.5f);

    replyNext(R"({"id": 8, "player_name": "Ash", "post": 0, "player_figure": 125})");
    tap("Ash");
    deliverAll();
    run(0.3f);
    tap("guild_btn_set_post.png");
    run(0.3f);
    ASSERT_TRUE(shown("Deputy"));
    EXPECT_FALSE(dynamic_cast<const MenuItem*>(shown("Deputy")->getParent())->isEnabled());
}

TEST_F(GuildHomeTest, TheDungeonChoiceTakesTwoDifferentChaptersThatTheHallHasReached) {
    // The hall is at level 6: Cinder Deep opens at 2, Dragon Roost at 5 and Hollow Tower at 8.
    fetch(R"("guildInfo": {"id": 1, "guild_build_1_level": 6}, "playerGuildInfo": {"guild_id": 1, "post": 3},
             "guildDungeonSetting": {"dungeon_id_next_1": 3, "dungeon_id_next_2": 0})");
    // The dialog is made directly instead of being opened from the settings, so it has to be given
    // its home before it is activated.
    auto* choice = m_home->add(make<GuildBattleSetLayer>());
    choice->setGuildLayer(m_home);
    choice->activate();
    run(0.3f);
    EXPECT_TRUE(shown("Cinder Deep"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_SET_4", 2)));
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_SET_5", 25)));
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_SET_1"))) << "the second slot holds none";

    ASSERT_EQ(allShown("guild_btn_empty_3.png").size(), 2u);
    // Both slots carry the same button picture, so a slot is picked by index, 0 being the first.
    // The frames run after each tap let the chapter list open, and then let the choice take
    // effect, before anything else is tapped.
    const auto choose = [&](int slot, const char* chapter) {
        TouchDispatcher::shared().tap(allShown("guild_btn_empty_3.png")[slot]->getWorldBoundingBox().center());
        run(0.5f);
        tap(chapter);
        run(0.5f);
    };
    // Cinder Deep is id 3 and already fills the first slot. Choosing it for the second must not
    // make its name appear twice.
    choose(1, "Cinder Deep");
    EXPECT_EQ(allShown("Cinder Deep").size(), 1u) << "a chapter fills one slot only";
    // Hollow Tower needs hall level 8 and the hall has 6, so the message names the missing level
    // and the second slot stays empty.
    choose(1, "Hollow Tower");
    EXPECT_TRUE(shown(tr("STRING_GUILD_DUNGEON_LEVEL", 8)));
    tap("tips_close.png");
    run(3);
    // Dragon Roost needs 5, which level 6 covers. The label for an empty slot must then be gone,
    // as both slots are filled.
    choose(1, "Dragon Roost");
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_SET_4", 5)));
    EXPECT_FALSE(shown(tr("STRING_GUILD_LABEL_SET_1")));

    takeReceived();
    // This reply is the setting itself, with no result member around it, and it replaces the
    // stored one. Dragon Roost is id 1, hence nextId2=1.
    replyNext(R"({"guild_id": 1, "dungeon_id_next_1": 3, "dungeon_id_next_2": 1})");
    tap("guild_btn_set_battle.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("guildId=1&nextId1=3&nextId2=1"));
    EXPECT_EQ(playerData()->getGuildDungeonSetting()->getDungeonIdNext2(), 1);
}

TEST_F(GuildHomeTest, ThePostsAreRenamedOnlyWhenEachHasAName) {
    fetch(R"("guildInfo": {"id": 1, "post_name_0": "Member", "post_name_1": "Elder", "post_name_2": "Deputy",
                           "post_name_3": "Chief"},
             "playerGuildInfo": {"guild_id": 1, "post": 3})");
    auto* names = m_home->add(make<GuildPostNameLayer>());
    names->setGuildLayer(m_home);
    names->activate();
    run(0.3f);
    std::vector<TextField*> boxes;
    // A std::function is used because the lambda calls itself by name. It visits a node before its
    // children, so the boxes come out in tree order, which the next checks show to be posts 0 to
    // 3.
    std::function<void(Node*)> collect = [&](Node* node) {
        if (auto* box = dynamic_cast<TextField*>(node)) boxes.push_back(box);
        for (Node* child : node->getChildren()) collect(child);
    };
    collect(names);
    // Has to be an assertion, since boxes[1] is indexed below.
    ASSERT_EQ(boxes.size(), 4u);
    std::vector<std::string> shownNames;
    for (const TextField* box : boxes) shownNames.push_back(box->getText());
    EXPECT_THAT(shownNames, testing::ElementsAre("Member", "Elder", "Deputy", "Chief"));

    takeReceived();
    // One blank name is enough to stop the whole change: the hint appears and nothing is sent,
    // although the other three are still filled in.
    boxes[1]->setText("");
    tap("guild_btn_post_set_2.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_POST_TIPS_1")));
    EXPECT_TRUE(takeReceived().empty());
    run(3);
    boxes[1]->setText("Sage");
    replyNext(R"({"result": 0})");
    tap("guild_btn_post_set_2.png");
    deliverAll();
    // The query runs from the highest post down to the lowest, the reverse of the boxes. Only post
    // 1 differs from what was fetched.
    EXPECT_THAT(takeReceived().at(0).query,
                testing::HasSubstr("postName3=Chief&postName2=Deputy&postName1=Sage&postName0=Member"));
}

TEST_F(GuildHomeTest, AMemberLeavesTheGuildButItsChiefDisbandsIt) {
    // Each case pairs a post with the question, the request path and the farewell it must lead to.
    // The same dialog serves both and picks by post.
    for (const auto& [post, question, path, farewell] :
         {std::tuple{0, "STRING_GUILD_LABEL_12_1", "guild/quitGuild", "STRING_GUILD_LABEL_0_5"},
          {3, "STRING_GUILD_LABEL_12_2", "guild/disbandGuild", "STRING_GUILD_LABEL_0_6"}}) {
        SCOPED_TRACE(post);
        // Fetched on each pass, because leaving in the first one clears the stored guild.
        fetch(fmt::format(R"("guildInfo": {{"id": 1}}, "playerGuildInfo": {{"guild_id": 1, "post": {}}})", post));
        auto* quit = m_home->add(make<GuildQuitLayer>());
        quit->setGuildLayer(m_home);
        quit->activate();
        run(0.3f);
        EXPECT_TRUE(shown(tr(question)));
        EXPECT_TRUE(shown(post == 3 ? "guild_btn_quit_3.png" : "guild_btn_quit_2.png"));
        takeReceived();
        // A guild_id of 0 in the player's own record says that the player now belongs to no guild.
        replyNext(R"({"result": 0, "playerGuildInfo": {"guild_id": 0}})");
        tap(post == 3 ? "guild_btn_quit_3.png" : "guild_btn_quit_2.png");
        deliverAll();
        EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr(path));
        EXPECT_FALSE(playerData()->getGuildInfo());
        EXPECT_TRUE(shown(tr(farewell)));
        // The dialog is taken out and the farewell given time to pass, so the second round does
        // not find the first one's texts and buttons.
        quit->removeFromParent();
        run(3);
    }
}

TEST_F(GuildHomeTest, AFlagIsChosenFromTheDefaultAndWhatThePlayerOwns) {
    fetch(std::string(kGuild));
    // The item id, padded to four digits, names the picture: 5 becomes dj0005.png and 70 becomes
    // dj0070.png.
    for (const int item : {5, 70}) {
        playerData()->setPlayerItem(fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": 1}})", item)));
    }
    m_home->getGuildFlagLayer()->activate();
    run(0.5f);
    // The item pictures have to be loaded before they can be looked for on screen.
    loadPictures();
    EXPECT_TRUE(shown("image/item/dj0005.png"));
    EXPECT_TRUE(shown("image/item/dj0070.png"));
    takeReceived();
    replyNext(R"({"result": 0, "guildInfo": {"id": 1, "guild_build_1_level": 10, "flag_id": 70}})");
    tap("image/item/dj0070.png");
    deliverAll();
    run(0.5f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("flagId=70"));
    EXPECT_EQ(playerData()->getGuildInfo()->getFlagId(), 70);
    EXPECT_FALSE(m_home->getGuildFlagLayer()->isActivate());
}

// The text is sent back unedited, so the query proves that the edit box was filled with the stored
// announcement. The match ends before the first space and so does not depend on how spaces are
// encoded.
TEST_F(GuildHomeTest, TheAnnouncementIsEditedFromWhatItSays) {
    fetch(
        R"("guildInfo": {"id": 1, "guild_announcement": "Drill at dusk"}, "playerGuildInfo": {"guild_id": 1, "post": 3})");
    m_home->getGuildAnnouncementLayer()->activate();
    run(0.5f);
    ASSERT_TRUE(shown("Drill at dusk"));
    takeReceived();
    replyNext(R"({"result": 0, "guildInfo": {"id": 1, "guild_announcement": "Drill at dusk"}})");
    tap("guild_btn_edit_2.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("announcement=Drill"));
}

TEST_F(GuildHomeTest, SettingsThatThePostDoesNotAllowAreDisabledButNotGrey) {
    // Nothing is fetched here. The settings layer stands alone in the scene, without a home, and
    // takes the post from the player data, which must be set before the layer is activated.
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id": 1, "post": 0})"), false);
    auto* settings = scene()->add(make<GuildSetLayer>());
    settings->activate();
    run(0.5f);
    for (const char* button : {"guild_btn_apply_4.png", "guild_btn_post_set.png", "guild_btn_battle_set.png"}) {
        EXPECT_TRUE(disabledButNotGrey(button));
    }
}

// The first reply closes the league with 0 and the second sends 1. Tapping the button must still
// give the message that the cross-server battle is not open yet, so a later 1 does not undo the
// closing.
TEST_F(GuildHomeTest, ALeagueThatWasClosedStaysClosed) {
    fetch(std::string(kGuild) + R"(,"guildLeagueFlag":0)");
    fetch(std::string(kGuild) + R"(,"guildLeagueFlag":1)");
    tap("guild_btn_league.png");
    EXPECT_TRUE(shown("跨服战暂未开启"));
}

// A null guildInfo beside another member leaves the stored guild alone; it goes only when the
// details have no members at all.
TEST_F(GuildHomeTest, OnlyEmptyDetailsClearTheStoredGuild) {
    fetch(kGuild);
    fetch(R"("guildInfo":null,"requireCount":0)");
    EXPECT_TRUE(playerData()->getGuildInfo());
    fetch("");
    EXPECT_FALSE(playerData()->getGuildInfo());
}

// The card of member 5 is stored between two identical replies, so the second one would be what
// dropped it.
TEST_F(GuildHomeTest, ADetailsReplyKeepsTheMembersPopups) {
    fetch(kGuild);
    playerData()->setGuildFriendInfo(FriendInfo::create(JsonValue::parse(R"({"id":5})")));
    fetch(kGuild);
    EXPECT_TRUE(playerData()->getGuildFriendInfo(5));
}

// Calls apply directly with a parsed reply, so no request is involved. The order of the words in
// steps shows which callbacks ran and in what order.
TEST_F(GuildHomeTest, AnActionsResultDecidesWhatRuns) {
    struct Case {
        // Raw JSON text placed into the reply unquoted, which lets the table tell the number 0
        // from the string "0" and from null.
        const char* result;
        const char* steps;
        bool staysOpen;
        bool keepsGuild;
    };
    // Only 0 reaches onDone and only 2 reaches afterNotAllowed; onAnyResult runs first for each of
    // the four numbers. Results 1 and 2 close the dialog, and 1 also clears the guild. A string or
    // null runs nothing and changes nothing, even when the string reads "0".
    for (const Case& c :
         {Case{"0", "any done ", true, true}, Case{"1", "any ", false, false}, Case{"2", "any demoted ", false, true},
          Case{"3", "any ", true, true}, Case{R"("0")", "", true, true}, Case{"null", "", true, true}}) {
        SCOPED_TRACE(c.result);
        // Restores the guild for each case, since result 1 removes it.
        fetch(kGuild);
        ActivateLayer* dialog = m_home->add(make<ActivateLayer>());
        dialog->activate();
        std::string steps;
        const guild::Action action{.dialog = dialog,
                                   .home = m_home,
                                   .onAnyResult = [&] { steps += "any "; },
                                   .onDone = [&](const Reply&) { steps += "done "; },
                                   .afterNotAllowed = [&] { steps += "demoted "; }};
        action.apply(Reply(JsonValue::parse(fmt::format(R"({{"result":{}}})", c.result))));

        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(dialog->isActivate(), c.staysOpen);
        EXPECT_EQ(playerData()->getGuildInfo() != nullptr, c.keepsGuild);
    }
}

}  // namespace
