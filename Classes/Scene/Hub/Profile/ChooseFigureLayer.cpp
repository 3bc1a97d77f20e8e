/*
 * Shows a popup grid with one portrait button for each distinct hero model of the player, and
 * hands the tapped model's id to a callback before closing. Callers pass either the callback
 * itself or the profile panel, in which case the callback is tied to that panel. Each button
 * carries its model id as its tag, and closing without a choice calls nothing.
 */
#include "Scene/Hub/Profile/ChooseFigureLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Hub/Profile/MainUserInfoLayer.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLayerPriority = -300;
constexpr int kMenuPriority = -301;
constexpr int kListPriority = -302;
constexpr int kColumns = 5;
constexpr Size kCellSize{120, 120};
constexpr Size kListSize{600, 340};

}  // namespace

void ChooseFigureLayer::CommitOn(Choice onChosen) {
    make<ChooseFigureLayer>(std::move(onChosen))->popIn();
}

void ChooseFigureLayer::CommitOn(MainUserInfoLayer* profile) {
    auto* picker = make<ChooseFigureLayer>(Choice());
    // Replaces the empty callback given above, so it must run before a cell can be tapped.
    picker->setUserInfoLayer(profile);
    picker->popIn();
}

void ChooseFigureLayer::setUserInfoLayer(MainUserInfoLayer* profile) {
    m_onChosen = weakCall(profile, &MainUserInfoLayer::setFigure);
}

ChooseFigureLayer::ChooseFigureLayer(Choice onChosen) : Overlay(ZORDER_COMMIT), m_onChosen(std::move(onChosen)) {
    setTouchPriority(kLayerPriority);
    Sprite* panel =
        ui::sprite(this, "image/ui/common_bg_3.png", ui::visibleCenter() + Vec2(0, 50)).scale(ui::scaleFactor());
    ui::sprite(panel, "bk_setting_huawen.png", ui::belowTop(panel, 25));
    ui::sprite(panel, "lbl_change_figure.png", ui::belowTop(panel, 65));
    addCandidates(panel);
    ui::button(ui::menu(panel, kMenuPriority), "tips_close.png", ui::fromTopRight(panel, {24, 35}),
               {this, &ChooseFigureLayer::onClickClose});
}

void ChooseFigureLayer::addCandidates(Node* panel) {
    const std::set<int> models = playerData()->getPlayerHeroModelIdSet();
    // Rounds up: 11 models give (11 + 4) / 5 = 3 rows and a height of 360, which is more than the
    // 340 in view.
    const int rows = (static_cast<int>(models.size()) + kColumns - 1) / kColumns;
    const float height = rows * kCellSize.height;

    ScrollView* list = ui::scrollView(panel, {ui::midline(panel, 15, -kListSize.width / 2), kListSize}, kListPriority);
    list->setContainerSize({kListSize.width, height});
    list->scrollToTop();

    Menu* menu = ui::gameMenu(list, kMenuPriority).get();
    int index = 0;
    for (const int model : models) {
        Node* cell =
            ui::button(menu, "hero_border_2.png", ui::gridPosition(index++, kColumns, {50, height - 50}, kCellSize),
                       {this, &ChooseFigureLayer::onClickSelect})
                .tag(model);
        ui::remotePicture(cell, pictures::portrait(model), cell->getContentCenter());
    }
}

void ChooseFigureLayer::onClickSelect(MenuItem* candidate) {
    AudioManager::playUIOpenEffect();
    // The choice goes out first, because the removal may destroy this layer, and with it the
    // callback and the tapped button.
    m_onChosen(candidate->getTag());
    removeFromParent();
}

void ChooseFigureLayer::onClickClose() {
    AudioManager::playUICloseEffect();
    removeFromParent();
}
