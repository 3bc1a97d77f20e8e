/*
 * Puts a look's trimmings on a finished panel, placing most of them by the panel's own size.
 */
#include "Widget/Dialog/DialogFrame.h"

#include "Widget/Kit/Build.h"

void DialogFrame::decorate(Node* panel, const std::string& titlePicture) const {
    constexpr int kTrimZ = 2;
    if (ornamentDrop) ui::sprite(panel, "icon_decoration_2.png", ui::belowTop(panel, *ornamentDrop)).z(kTrimZ);

    // An empty title leaves out the plate as well.
    if (titlePlate && !titlePicture.empty()) {
        Sprite* plate = ui::sprite(panel, titlePlate, ui::belowTop(panel, 0) + titlePlateOffset).z(kTrimZ);
        ui::sprite(plate, titlePicture, plate->getContentCenter() + titleOffset);
    } else if (!titlePicture.empty()) {
        // On `kList`, 712 x 480, the offset (356, -60) puts the title at (356, 420).
        ui::sprite(panel, titlePicture, Vec2(0, panel->getHeight()) + titleOffset).z(kTrimZ);
    }

    if (cornerPieces) {
        // The 467 counts from the panel's lower edge, so on a stretched panel the pieces do not
        // move with the top.
        ui::sprite(panel, "icon_decoration.png", {17, 467})
            .anchor(cornerPiecesCentred ? Anchor::center : Anchor::topLeft)
            .z(kTrimZ);
        ui::sprite(panel, "icon_decoration.png", {panel->getWidth() - 17.5f, 467})
            .anchor(cornerPiecesCentred ? Anchor::center : Anchor::topRight)
            .flipped()
            .z(kTrimZ);
    }
}
