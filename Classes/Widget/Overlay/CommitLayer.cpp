#include "Widget/Overlay/CommitLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/SceneFlow.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/MessagePanel.h"

namespace {

constexpr MessagePanel::Layout kLayout{
    .size = {460, 200}, .textPosition = {230, 130}, .textWidth = 420, .fontSize = 20};
constexpr float kButtonY = 45;
constexpr int kEnergyShopPage = 2;

void openShop(const SceneParams& params) {
    SceneFlow::current().switchDirectlyTo(SceneIdentifier::shop, SceneIdentifier::current, params);
}

}  // namespace

void CommitLayer::CommitOn(const std::string& text, Answer onYes, Answer onNo) {
    auto* question = make<CommitLayer>();
    question->updateInfo(text, std::move(onYes), std::move(onNo));
    question->popIn();
}

void CommitLayer::CommitOnWithOutCancel(const std::string& text, Answer onYes) {
    auto* question = make<CommitLayer>();
    question->updateInfo(text, std::move(onYes));
    question->popIn();
}

CommitLayer::CommitLayer(const std::string& yesFrame)
    : Overlay(ZORDER_COMMIT), m_panel(add(make<MessagePanel>(kLayout))) {
    Menu* menu = ui::menu(m_panel, getTouchPriority() - 1);
    m_yesButton = ui::button(menu, yesFrame, ui::midline(m_panel, kButtonY, -80), {this, &CommitLayer::commitTouched});
    m_noButton =
        ui::button(menu, "btn_cancel.png", ui::midline(m_panel, kButtonY, 80), {this, &CommitLayer::cancelTouched});
}

void CommitLayer::updateInfo(const std::string& text, Answer onYes, Answer onNo) {
    m_panel->setMessage(text);
    m_onYes = std::move(onYes);
    m_onNo = std::move(onNo);
}

void CommitLayer::updateInfo(const std::string& text, Answer onYes) {
    updateInfo(text, std::move(onYes), {});
    m_noButton->setVisible(false);
    m_yesButton->setPosition(ui::midline(m_panel, kButtonY));
}

void CommitLayer::showNotice(const std::string& textKey, Answer onYes) {
    updateInfo(tr(textKey), std::move(onYes), {});
    m_panel->centerMessage();
    popIn();
}

void CommitLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    answer(m_onYes);
}

void CommitLayer::cancelTouched() {
    AudioManager::playUICloseEffect();
    answer(m_onNo);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the dialog.
void CommitLayer::answer(Answer callback) {
    removeFromParent();
    if (callback) callback();
}

void CommitDiamondLayer::CommitDiamondOn() {
    make<CommitDiamondLayer>()->showNotice("STRING_DIAMOND_NOT_ENOUGN", [] { openShop({}); });
}

CommitDiamondLayer::CommitDiamondLayer() : CommitLayer("btn_buy.png") {}

void CommitEnergyLayer::CommitEnergyOn() {
    make<CommitEnergyLayer>()->showNotice("STRING_ENERGY_NOT_ENOUGN", [] {
        openShop({{"originalType", kEnergyShopPage}});
    });
}

CommitEnergyLayer::CommitEnergyLayer() : CommitLayer("btn_buy.png") {}
