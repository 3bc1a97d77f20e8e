#pragma once

#include "Art/Canvas.h"

namespace content {

struct TextStyle {
    Colour colour = kCream;
    /// Transparent for plain letters without outline and shadow.
    Colour outline = kInk;
    /// In pixels; 0 for as large as the box allows. Text that does not fit is wrapped or made smaller.
    double size = 0;
    /// 0 left, 0.5 centre, 1 right.
    double alignment = 0.5;
};

void drawText(Canvas& canvas, const std::string& text, Box box, const TextStyle& style);

/// One letter of a bitmap font, with a margin on every side of its line box.
struct Glyph {
    Image image;
    int margin;
    int advance;
};
Glyph drawGlyph(const std::string& letter, const TextStyle& style);

/// The emoji, cropped and scaled to fit the size. Throws std::runtime_error when the font lacks it.
Image emojiImage(const std::string& emoji, double width, double height);
/// Draws the emoji as large as fits, in the middle of the box.
void drawEmoji(Canvas& canvas, const std::string& emoji, Box box);
/// The same with a dark rim and a shadow, so that it stands out on any ground.
void drawSticker(Canvas& canvas, const std::string& emoji, Box box);
/// Stands the emoji on a point of the ground, over its shadow.
void plantEmoji(Canvas& canvas, const std::string& emoji, Point foot, double size);

}  // namespace content
