#pragma once

#include "engine/Nodes/Node.h"
#include "engine/Sprite/SpriteFrame.h"

namespace engine {

/// The widths of a nine-slice's unstretched borders: `{50, 30}` is 50 at the left and right, 30 at the top and bottom.
/// Both 0, as by default, makes each border a third of the picture.
struct Insets {
    float horizontal = 0;
    float vertical = 0;
};

/// Borders of no width, so that the whole picture stretches.
inline constexpr Insets kWholeStretches{-1, -1};

/// A picture whose middle stretches to the content size (the "preferred size") while its borders keep theirs. Anchored
/// at its centre.
class NineSlice : public Node {
public:
    NineSlice();
    /// `picture` as for `Sprite`. The size is the picture's until one is set.
    explicit NineSlice(const std::string& picture, Insets insets = {});
    static NineSlice* create(const std::string& picture, Insets insets = {});
    static NineSlice* create(const std::string& picture, Insets insets, Size size);

    /// Keeps the content size, unless that is still zero.
    void setPicture(const std::string& picture, Insets insets = {});
    Size getPictureSize() const;
    std::string getPictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> m_frame;
    Insets m_insets;
};

}  // namespace engine
