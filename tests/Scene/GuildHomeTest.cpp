// What the guild's home makes of replies that the stand-in server never sends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "support/ScreenFixture.h"

namespace {

constexpr auto kGuild = R"("guildInfo":{"id":1,"guild_build_1_level":10},"playerGuildInfo":{"guild_id":1,"post":3})";

class GuildHomeTest : public ScreenFixture {
protected:
    GuildHomeTest() {
        assets::loadAplSheet("image/ui/guild_apl-0");
        assets::loadSheet("image/ui/guild_1-0");
        m_home = make<GuildLayer>();
        m_home->setNeedRefresh(false);
        scene()->addChild(m_home);
    }
    ~GuildHomeTest() override { playerData()->clearGuildInfo(); }

    void fetch(const std::string& members) {
        replyNext("{" + members + "}");
        m_home->initDate();
        deliverAll();
    }

    GuildLayer* m_home;
};

TEST_F(GuildHomeTest, ALeagueThatWasClosedStaysClosed) {
    fetch(std::string(kGuild) + R"(,"guildLeagueFlag":0)");
    fetch(std::string(kGuild) + R"(,"guildLeagueFlag":1)");
    tap("guild_btn_league.png");
    EXPECT_TRUE(shown("跨服战暂未开启"));
}

TEST_F(GuildHomeTest, OnlyEmptyDetailsClearTheStoredGuild) {
    fetch(kGuild);
    fetch(R"("guildInfo":null,"requireCount":0)");
    EXPECT_TRUE(playerData()->getGuildInfo());
    fetch("");
    EXPECT_FALSE(playerData()->getGuildInfo());
}

TEST_F(GuildHomeTest, ADetailsReplyKeepsTheMembersPopups) {
    fetch(kGuild);
    playerData()->setGuildFriendInfo(FriendInfo::create(JsonValue::parse(R"({"id":5})")));
    fetch(kGuild);
    EXPECT_TRUE(playerData()->getGuildFriendInfo(5));
}

TEST_F(GuildHomeTest, AnActionsResultDecidesWhatRuns) {
    struct Case {
        const char* result;
        const char* steps;
        bool staysOpen;
        bool keepsGuild;
    };
    for (const Case& c :
         {Case{"0", "any done ", true, true}, Case{"1", "any ", false, false}, Case{"2", "any demoted ", false, true},
          Case{"3", "any ", true, true}, Case{R"("0")", "", true, true}, Case{"null", "", true, true}}) {
        SCOPED_TRACE(c.result);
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
