/*
 * Places a plain TopBanner at the top left of the visible area, scaled to the screen.
 */
#include "Scene/Dungeon/DungeonTopBanner.h"

#include "Widget/Kit/Build.h"
#include "Widget/TopBanner.h"

DungeonTopBanner::DungeonTopBanner() {
    TopBanner* banner = TopBanner::create(TopBanner::plain);
    banner->setTouchPriority(kTouchPriority);
    ui::place(this, banner, ui::visiblePoint(Anchor::topLeft)).scale(ui::scaleFactor());
}
