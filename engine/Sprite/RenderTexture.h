#pragma once

#include "engine/Nodes/Node.h"
#include "engine/Render/Texture.h"

namespace engine {

/// A transparent canvas, anchored at its centre, on which nodes are painted with their own blends: one can cut a hole
/// in another.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);
    static RenderTexture* create(Size size);

    /// Paints a parentless node, placed in the canvas's own space, over what was painted before.
    /// The node is kept, and really drawn when the canvas next is (and again after a lost context), so do not change it
    /// afterwards.
    void paint(Node* node);
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void repaint();

    std::vector<Ref<Node>> m_painted;
    Ref<Texture> m_texture;
    int m_paintedContext = 0;
};

}  // namespace engine
