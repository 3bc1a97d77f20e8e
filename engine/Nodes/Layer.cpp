/*
 * Sets up the window-sized nodes: coverWindow gives layers and scenes the window's size, a central
 * pivot and placement by the corner. A LayerColor gets this from the Layer constructor, then keeps
 * its fill in the node's own colour and opacity, which reach the renderer through the DrawState.
 */
#include "engine/Nodes/Layer.h"

#include "engine/App/Director.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Tint.h"

namespace engine {
namespace {

void coverWindow(Node& node) {
    node.setContentSize(Director::shared().getWinSize());
    node.setAnchorPoint(Anchor::center);
    node.setPositionedByCorner(true);
}

}  // namespace

Layer::Layer() {
    coverWindow(*this);
}

Layer* Layer::create() {
    return make<Layer>();
}

LayerColor::LayerColor(Color4 color) : LayerColor(color, Director::shared().getWinSize()) {}

LayerColor::LayerColor(Color4 color, Size size) {
    // Replaces the window's size that the Layer constructor has set; the pivot and the corner
    // placement stay.
    Node::setContentSize(size);
    Node::setColor(withoutAlpha(color));
    Node::setOpacity(color.a);
}

LayerColor* LayerColor::create(Color4 color) {
    return make<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    return make<LayerColor>(color, size);
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad({}, state, getLocalBounds());
}

Scene::Scene() {
    coverWindow(*this);
}

Scene* Scene::create() {
    return make<Scene>();
}

}  // namespace engine
