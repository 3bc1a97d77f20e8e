/*
 * Draws the previews whose source place or label contains a filter text onto one sheet and writes
 * it as a PNG. Each match is drawn, shrunk and labelled as a cell of its own; the cells are then
 * packed like an atlas and laid over a plain background.
 */
#include "Art/Lettering.h"
#include "Build.h"
#include "Output/Encoding.h"

namespace content {
namespace {

constexpr double kLabelHeight = 14;
constexpr double kNarrowestCell = 90;

Image labelled(const Preview& preview, double longestSide) {
    Image picture = preview.draw();
    const double scale = longestSide / std::max(picture.width(), picture.height());
    // Pictures are shrunk but not enlarged: 1000 by 400 with a limit of 480 becomes 480 by 192, in
    // a cell of 484 by 208.
    if (scale < 1) picture = picture.scaled(picture.width() * scale, picture.height() * scale);
    const Image cell(std::max<double>(picture.width(), kNarrowestCell) + 4, picture.height() + kLabelHeight + 2);
    Canvas canvas(cell);
    const int margin = (cell.width() - picture.width()) / 2;
    canvas.draw(picture, picture.box().moved(margin, 0));
    const Box foot{0, double(picture.height()), double(cell.width()), kLabelHeight};
    drawText(canvas, preview.label, foot, {.colour = kSilver, .outline = kInk.faded(0)});
    return cell;
}

}  // namespace

void writePreview(const std::vector<Preview>& previews, const std::string& filter, const std::filesystem::path& file) {
    std::vector<Preview> chosen;
    // An empty filter is found in every text and so chooses all previews.
    std::ranges::copy_if(previews, std::back_inserter(chosen), [&](const Preview& preview) {
        return (preview.place + ' ' + preview.label).find(filter) != std::string::npos;
    });
    if (chosen.empty()) throw std::runtime_error("error: no picture's source or name contains " + filter);
    std::vector<Image> cells;
    // A single match may use up to 2000 pixels, as it need not share the sheet.
    for (const Preview& preview : chosen) cells.push_back(labelled(preview, chosen.size() == 1 ? 2000 : 480));
    const Image pictures = packAtlas(cells).texture;
    const Image sheet(pictures.width(), pictures.height());
    Canvas canvas(sheet);
    // Filled before the cells are drawn, so that it shows through their transparent parts.
    canvas.rectangle(sheet.box()).fill(rgb(0x3b3f47));
    canvas.draw(pictures, sheet.box());
    writeFile(file, toPng(sheet));
}

}  // namespace content
