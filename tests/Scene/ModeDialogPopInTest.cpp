// The mode screens' dialogs whose buttons answer only once their pop-in has ended.

#include "Manager/Resources/Assets.h"
#include "Scene/Expedition/ExpeditionDialogs.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

class ModeDialogPopIn : public ScreenFixture {
protected:
    ModeDialogPopIn() { assets::loadSheet("image/ui/expedition-0"); }
};

TEST_F(ModeDialogPopIn, ButtonsAnswerOnlyOnceThePopInHasEnded) {
    struct Row {
        const char* name;
        std::function<ActivateLayer*()> create;
        const char* closeButton;
    };
    const std::vector<Row> dialogs{
        {"expedition opponent", [] { return make<ExpeditionOpponentTips>(nullptr); }, "tips_close.png"},
        {"expedition chest", [] { return make<ExpeditionRewardLayer>(); }, "btn_commit.png"},
    };
    for (const auto& [name, create, closeButton] : dialogs) {
        SCOPED_TRACE(name);
        ActivateLayer* dialog = ui::place(scene(), create()).z(100);
        const auto tapClose = [closeButton] {
            const Node* close = shown(closeButton);
            ASSERT_TRUE(close);
            TouchDispatcher::shared().tap(close->getWorldBoundingBox().center());
        };
        dialog->activate();
        run(0.1f);
        tapClose();
        run(0.2f);
        EXPECT_TRUE(dialog->isActivate()) << "closed during the pop-in";
        tapClose();
        EXPECT_FALSE(dialog->isActivate());
        run(0.2f);
        dialog->removeFromParent();
    }
}

}  // namespace
