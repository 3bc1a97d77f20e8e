#pragma once

#include "engine/Nodes/Node.h"

namespace engine {

/// A node of the design size that is positioned by its bottom left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
};

/// A layer filled with one colour; the colour's alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color4 color);
    LayerColor(Color4 color, Size size);
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of one screen's nodes.
class Scene : public Node {
public:
    Scene();
    static Scene* create();
};

}  // namespace engine
