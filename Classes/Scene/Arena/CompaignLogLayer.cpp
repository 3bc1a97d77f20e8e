/*
 * Sets up the shared ladder log with the arena's own request, and raises its controls after the
 * pop-in.
 */
#include "Scene/Arena/CompaignLogLayer.h"

#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

CompaignLogLayer::CompaignLogLayer()
    : LadderLogLayer(WebApi::getLog, {.levelFromLeft = false, .tableFoot = 13}, frames::kList.withoutOrnament()) {
    raiseMenuAfterPopIn();
    raiseAfterPopIn(table(), controlPriority());
}
