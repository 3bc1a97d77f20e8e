#pragma once

#include "Widget/Dialog/DialogFrame.h"

namespace frames {

/// The wide frame as the castle and the smithy have it.
inline constexpr DialogFrame kManor = [] {
    DialogFrame frame = kWide;
    frame.closeInset = {24, 39};
    return frame;
}();

/// The castle's: the same with its corner pieces centred on their points.
inline constexpr DialogFrame kCastle = [] {
    DialogFrame frame = kManor;
    frame.cornerPiecesCentred = true;
    return frame;
}();

}  // namespace frames
