// The key that a soft keyboard offers for ending each of the game's text boxes.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Scene/Guild/Admin/GuildPostNameLayer.h"
#include "Scene/Guild/Home/GuildAnnouncementLayer.h"
#include "Scene/Guild/Joining/GuildApplyLayer.h"
#include "Scene/Guild/Joining/GuildCreateLayer.h"
#include "Scene/Hub/Profile/InputDialogs.h"
#include "Scene/Social/Chat/MainChatLayer.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Scene/Social/Mail/BugReportPage.h"
#include "Scene/Start/Account/CredentialsLayer.h"
#include "Scene/Start/NewPlayer/SelectNameLayer.h"
#include "Scene/Start/SelectScene.h"
#include "Scene/Start/StartScene.h"
#include "Scene/Transition/Screens/Screens.h"
#include "support/ScreenFixture.h"

namespace {

using Key = TextField::ReturnKey;

// Visits a node before its children and these in order, so the keys come out in the order of the
// node tree, which is how the expected lists are written.
void collectKeys(Node* node, std::vector<Key>& keys) {
    if (const auto* field = dynamic_cast<const TextField*>(node)) keys.push_back(field->getReturnKey());
    for (Node* child : node->getChildren()) collectKeys(child, keys);
}

struct Screen {
    const char* name;
    // A function and not a finished node: the parameters are created before the fixture has loaded
    // its sheets, so the screen may only be built inside the test.
    std::function<Node*()> make;
    /// Of its text boxes, in the order of the node tree.
    std::vector<Key> keys;
};

class TextFields : public ScreenFixture, public testing::WithParamInterface<Screen> {
protected:
    TextFields() {
        // Loaded in the constructor, so that the pictures are there before any of the screens is
        // made.
        for (const char* sheet :
             {"image/ui/start-0", "image/ui/select-0", "image/ui/main-0", "image/ui/bug-0", "image/ui/message-0"}) {
            assets::loadSheet(sheet);
        }
        assets::loadSheet("image/user/user_info-0");
        assets::loadAplSheet("image/ui/start_apl-0");
        assets::loadAplSheet("image/ui/select_apl-0");
        screens::processGuild({});
    }
    // Player data outlives the test, so the guild information set up by the constructor is cleared
    // for whatever runs next.
    ~TextFields() override { playerData()->clearGuildInfo(); }
};

TEST_P(TextFields, OfferTheirOwnReturnKey) {
    Node* screen = scene()->add(GetParam().make());
    std::vector<Key> keys;
    collectKeys(screen, keys);
    // Compares number and order as well as the keys, so a text box added to a screen needs an
    // entry in its list.
    EXPECT_EQ(keys, GetParam().keys);
}

// The account layers get only a plain pointer to the scene. The static reference keeps it alive
// for as long as they may use it, and the scene is made at the first call, not while the
// parameters are listed.
Ref<StartScene> startScene() {
    static Ref<StartScene> scene = make<StartScene>();
    return scene;
}

// The name of each entry becomes the end of its test's name, so it must be unique and made of
// letters, digits or underscores. The bug report page expects five equal keys, one for each of its
// boxes.
INSTANTIATE_TEST_SUITE_P(
    Screens, TextFields,
    testing::Values(
        Screen{"Account", [] { return make<StartAccountLayer>(startScene().get()); }, {Key::done, Key::normal}},
        Screen{"Register", [] { return make<StartRegisterLayer>(startScene().get()); }, {Key::done, Key::normal}},
        Screen{"NameChoice", [] { return make<SelectNameLayer>(nullptr); }, {Key::done}},
        Screen{"Rename", [] { return make<ChangeNameLayer>(); }, {Key::done}},
        Screen{"ActiveCode", [] { return make<ActiveCodeLayer>(); }, {Key::done}},
        Screen{"GuildCreate", [] { return make<GuildCreateLayer>(nullptr); }, {Key::done}},
        Screen{"GuildApply", [] { return make<GuildApplyLayer>(nullptr); }, {Key::done}},
        Screen{"GuildPosts", [] { return make<GuildPostNameLayer>(); }, {Key::done, Key::done, Key::done, Key::done}},
        Screen{"GuildAnnouncement", [] { return make<GuildAnnouncementLayer>(); }, {Key::done}},
        Screen{"Chat", [] { return make<MainChatLayer>(); }, {Key::done}},
        Screen{"FriendSearch", [] { return make<MainFriendLayer>(); }, {Key::normal}},
        Screen{"BugReport", [] { return make<BugReportPage>(); }, std::vector<Key>(5, Key::normal)}),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
