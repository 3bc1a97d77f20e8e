#pragma once

#include "Prelude.h"

/// One of the standard looks of a dialog: a panel picture and where its trimmings go. A dialog that differs in one
/// figure copies a look and changes that.
struct DialogFrame {
    const char* picture;
    /// How far the panel's middle lies above that of the visible area.
    float rise;
    /// The close button's distance from the top right corner.
    Vec2 closeInset;
    /// How far below the top the ornament hangs, if there is one.
    std::optional<float> ornamentDrop = {};
    /// The plate that carries the title, if there is one, and its offset from the middle of the top edge.
    const char* titlePlate = nullptr;
    Vec2 titlePlateOffset = {};
    /// The title's offset from the middle of its plate; without a plate, from the panel's top left corner.
    Vec2 titleOffset = {};
    bool cornerPieces = false;
    /// Whether the corner pieces stand centred on their points rather than hung there by their outer corners.
    bool cornerPiecesCentred = false;

    /// Adds the ornament, the title (unless its picture is empty) and the corner pieces to a panel.
    void decorate(Node* panel, const std::string& titlePicture) const;

    /// The same look without the ornament.
    constexpr DialogFrame withoutOrnament() const {
        DialogFrame plain = *this;
        plain.ornamentDrop.reset();
        return plain;
    }
};

namespace frames {

/// 835 x 520, with a title plate and corner pieces: shops and lists of the hub.
inline constexpr DialogFrame kWide{.picture = "image/ui/common_bg_2.png",
                                   .rise = 26,
                                   .closeInset = {24, 38},
                                   .titlePlate = "common_border_title_2.png",
                                   .titlePlateOffset = {-110, -75},
                                   .titleOffset = {-130, 0},
                                   .cornerPieces = true};
/// 712 x 480: ranks and logs.
inline constexpr DialogFrame kList{.picture = "image/ui/common_bg_3.png",
                                   .rise = 18,
                                   .closeInset = {26, 36},
                                   .ornamentDrop = 20,
                                   .titleOffset = {356, -60}};
/// 450 x 540: rules and narrow lists.
inline constexpr DialogFrame kNarrow{.picture = "image/ui/common_bg_4.png",
                                     .rise = -6,
                                     .closeInset = {23, 24},
                                     .ornamentDrop = 4,
                                     .titleOffset = {110, -34}};
/// 835 x 520, with a title bar across it: timed events.
inline constexpr DialogFrame kEvent{.picture = "image/ui/common_bg_6.png",
                                    .rise = 26,
                                    .closeInset = {24, 38},
                                    .titlePlate = "image/ui/common_title_1.png",
                                    .titlePlateOffset = {0, -85}};
/// 508 x 320: purchases and other small questions.
inline constexpr DialogFrame kSmall{.picture = "image/ui/tips_bg.png",
                                    .rise = -6,
                                    .closeInset = {23, 24},
                                    .ornamentDrop = 4,
                                    .titleOffset = {254, -40}};

}  // namespace frames
