#include "Widget/Overlay/TipsLayer.h"

#include "Widget/Overlay/MessagePanel.h"
#include "Widget/ZOrder.h"

namespace {

constexpr MessagePanel::Layout kLayout{
    .size = {360, 90}, .textPosition = {180, 38}, .textWidth = 290, .fontSize = 20, .textRoom = 52};
constexpr Vec2 kRise{0, 120};

bool showsTip(const Scene& scene) {
    return std::ranges::any_of(scene.getChildren(),
                               [](const Node* child) { return dynamic_cast<const TipsLayer*>(child) != nullptr; });
}

}  // namespace

void TipsLayer::TipsOn(const std::string& text) {
    Scene* scene = Director::shared().getRunningScene();
    if (scene && !showsTip(*scene)) scene->addChild(make<TipsLayer>(text), ZORDER_ALERT, ZORDER_ALERT);
}

TipsLayer::TipsLayer(const std::string& text) {
    MessagePanel* panel = add(make<MessagePanel>(kLayout));
    panel->setMessage(text);
    panel->setPosition(panel->getPosition() - kRise);
    panel->setOpacity(0);
    panel->runAction(sequence(together(moveBy(0.5f, kRise), fadeIn(0.5f)), delay(1),
                              together(moveBy(0.5f, kRise), fadeOut(0.5f)), call([this] { remove(); })));
}

void TipsLayer::remove() {
    removeFromParent();
}
