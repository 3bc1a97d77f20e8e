/*
 * Turns a row of text into a picture by drawing its layers in order onto one image. The first word
 * of a layer picks a painter from a table merged from all groups, and options then place its box.
 * The painter takes its own words from the same row before the row is finished. Layers with
 * transparency, greying or clipping go through an image of their own, and the others draw straight
 * onto the picture.
 */
#include "Art/Layers.h"

namespace content {
namespace {

Painter findPainter(const std::string& kind, const Row& row) {
    static const Painters painters = [] {
        Painters all;
        for (auto group : {widgetPainters, shapePainters, sceneryPainters, buildingPainters, groundsPainters,
                           figurePainters, goodsPainters}) {
            // `merge` leaves out a key that is already there, so when two groups share a name the
            // earlier group keeps it.
            all.merge(group());
        }
        return all;
    }();
    const auto found = painters.find(kind);
    // `fail` must not return, because the next line reads through the iterator.
    if (found == painters.end()) row.fail(fmt::format("there is no layer kind \"{}\"", kind));
    return found->second;
}

/// Pixels or percentages, measured across and up in turn.
std::vector<double> toLengths(const std::string& text, char separator, size_t count, Box whole, const Row& row) {
    auto parts = splitText(text, separator);
    // One number serves for both sides, and a percentage is still taken of each side: "50%" of 200
    // by 100 gives 100 and 50.
    if (parts.size() == 1 && count == 2) parts.push_back(parts.front());
    if (parts.size() != count) row.fail(fmt::format("\"{}\" should be {} numbers", text, count));
    std::vector<double> lengths;
    for (const std::string& part : parts) {
        const double side = lengths.size() % 2 == 0 ? whole.width : whole.height;
        const bool isShare = part.ends_with('%');
        lengths.push_back(isShare ? row.toNumber(part.substr(0, part.size() - 1)) * side / 100 : row.toNumber(part));
    }
    return lengths;
}

/// The sources measure from the bottom left corner, as the game does.
Box takePlacement(Row& row, Box whole) {
    // The options apply in a fixed order, whatever their order in the text: "size" keeps the
    // centre of "box", "at" moves that centre and keeps the size, and "inset" trims the result.
    Box box = whole;
    if (const auto text = row.takeOption("box")) {
        const auto numbers = toLengths(*text, ',', 4, whole, row);
        // Turns the lower edge into the upper one: in a picture 100 high, "10,20,30,40" has its
        // top at 100 - 20 - 40 = 40.
        box = {numbers[0], whole.height - numbers[1] - numbers[3], numbers[2], numbers[3]};
    }
    if (const auto text = row.takeOption("size")) {
        const auto numbers = toLengths(*text, 'x', 2, whole, row);
        box = Box::around(box.centre(), numbers[0], numbers[1]);
    }
    if (const auto text = row.takeOption("at")) {
        const auto numbers = toLengths(*text, ',', 2, whole, row);
        box = Box::around({numbers[0], whole.height - numbers[1]}, box.width, box.height);
    }
    if (const auto text = row.takeOption("inset")) {
        const auto numbers = toLengths(*text, ',', 2, whole, row);
        box = box.inset(numbers[0], numbers[1]);
    }
    if (box.shortSide() <= 0) row.fail("a layer has no room");
    return box;
}

void drawLayer(const Image& picture, Row& row) {
    const Painter painter = findPainter(row.take("the layer's kind"), row);
    const Box box = takePlacement(row, picture.box());
    const double alpha = row.takeNumber("alpha", 1);
    const bool greyed = row.takeFlag("greyed");
    const bool inside = row.takeFlag("inside");
    const bool needsOwnImage = alpha < 1 || greyed || inside;

    // Without an image of its own the layer draws on a copy of the handle, which shares the
    // picture's pixels. That is why the early return below loses nothing.
    Image target = needsOwnImage ? Image(picture.width(), picture.height()) : picture;
    Canvas canvas(target);
    canvas.transform(box.centre(), row.takeNumber("rotate", 0), row.takeFlag("flip") ? -1 : 1);
    painter(canvas, box, row);
    // Comes after the painter, since only then have all the words that belong to the layer been
    // taken.
    row.finish();
    if (!needsOwnImage) return;

    if (greyed) target.makeGrey();
    Canvas below(picture);
    // ATOP paints only where the picture already has something, so the layer is clipped to what
    // lies below it.
    if (inside) cairo_set_operator(below.context(), CAIRO_OPERATOR_ATOP);
    // Fading the finished layer once keeps its overlapping shapes from showing through each other.
    below.draw(target, picture.box(), alpha);
}

}  // namespace

Image drawLayers(Extent size, const Row& layers) {
    const Image picture(size.width, size.height);
    try {
        for (Row& layer : layers.split("+")) drawLayer(picture, layer);
    } catch (const SourceError&) {
        throw;
    } catch (const std::runtime_error& error) {
        // Errors from drawing, such as a letter that no font has, know nothing of the source, so
        // the row reports them.
        layers.fail(error.what());
    }
    return picture;
}

}  // namespace content
