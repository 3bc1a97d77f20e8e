// The mode screens' dialogs whose buttons answer only once their pop-in has ended.

#include "Manager/Resources/Assets.h"
#include "Scene/Arena/CompaignLogLayer.h"
#include "Scene/Arena/CompaignRuleLayer.h"
#include "Scene/Expedition/ExpeditionDialogs.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

// The rows below mix dialogs of two modes, so the sheets of both are loaded before any dialog is
// made.
class ModeDialogPopIn : public ScreenFixture {
protected:
    ModeDialogPopIn() {
        for (const char* sheet : {"expedition-0", "compaign-0"}) assets::loadSheet(fmt::format("image/ui/{}", sheet));
    }
};

TEST_F(ModeDialogPopIn, ButtonsAnswerOnlyOnceThePopInHasEnded) {
    struct Row {
        const char* name;
        std::function<ActivateLayer*()> create;
        const char* closeButton;
    };
    const std::vector<Row> dialogs{
        {"expedition opponent", [] { return make<ExpeditionOpponentTips>(); }, "tips_close.png"},
        {"expedition chest", [] { return make<ExpeditionRewardLayer>(); }, "btn_commit.png"},
        {"expedition rules", [] { return make<ExpeditionRuleLayer>(); }, "tips_close.png"},
        {"arena rules", [] { return make<CompaignRuleLayer>(); }, "tips_close.png"},
        {"arena log",
         [this] {
             // Queued inside this row's factory, the reply waits for the log alone. Queued ahead
             // of the loop, it would already be there while the other dialogs run.
             replyNext("[]");
             return make<CompaignLogLayer>();
         },
         "tips_close.png"},
    };
    for (const auto& [name, create, closeButton] : dialogs) {
        SCOPED_TRACE(name);
        ActivateLayer* dialog = ui::place(scene(), create()).z(100);
        // The button is looked up again at each tap. The assertion returns from the lambda alone,
        // so a missing button fails the test but the loop goes on.
        const auto tapClose = [closeButton] {
            const Node* close = shown(closeButton);
            ASSERT_TRUE(close);
            TouchDispatcher::shared().tap(close->getWorldBoundingBox().center());
        };
        dialog->activate();
        run(0.1f);
        tapClose();
        // At 0.1 s the tap must go unheard. By 0.3 s the pop-in has to be over, or the second tap
        // would be lost too.
        run(0.2f);
        // The log asks for its entries once it has popped in.
        deliverAll();
        EXPECT_TRUE(dialog->isActivate()) << "closed during the pop-in";
        tapClose();
        EXPECT_FALSE(dialog->isActivate());
        run(0.2f);
        // Four rows share the picture tips_close.png, so a dialog left in the scene could be found
        // in place of the next one.
        dialog->removeFromParent();
    }
}

}  // namespace
