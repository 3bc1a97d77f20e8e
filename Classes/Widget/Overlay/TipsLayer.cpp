#include "Widget/Overlay/TipsLayer.h"

#include "Widget/Overlay/MessagePanel.h"
#include "Widget/ZOrder.h"

namespace {

constexpr MessagePanel::Layout kLayout{.size = {360, 90}, .textPosition = {180, 38}, .textWidth = 290, .fontSize = 20};
constexpr Vec2 kRise{0, 120};

/// Set while a tip lives, wherever it is.
bool tipShowing = false;

}  // namespace

void TipsLayer::TipsOn(const std::string& text) {
    Scene* scene = Director::shared().getRunningScene();
    if (!scene || tipShowing) return;
    tipShowing = true;
    scene->addChild(make<TipsLayer>(text), ZORDER_ALERT, ZORDER_ALERT);
}

TipsLayer::TipsLayer(const std::string& text) {
    MessagePanel* panel = add(make<MessagePanel>(kLayout));
    panel->setMessage(text);
    panel->setPosition(panel->getPosition() - kRise);
    panel->setOpacity(0);
    panel->runAction(sequence(together(moveBy(0.5f, kRise), fadeIn(0.5f)), delay(1),
                              together(moveBy(0.5f, kRise), fadeOut(0.5f)), call([this] { remove(); })));
}

TipsLayer::~TipsLayer() {
    tipShowing = false;
}

void TipsLayer::remove() {
    tipShowing = false;
    removeFromParent();
}
