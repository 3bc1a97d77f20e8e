/*
 * Loads the sheets of the hub's panels, the arena and the town into the shared asset caches.
 * Nothing is returned, so these run before the scene that draws from them is built.
 */
#include "Manager/Resources/Assets.h"
#include "Scene/Transition/Screens/Screens.h"
#include "engine/Render/TextureBatch.h"

namespace screens {

std::vector<std::string> hubPanelPictures() {
    return {"image/ui/manor-0.pvr.ccz", "image/ui/smithy-0.pvr.ccz", "image/ui/main-0.pvr.ccz"};
}

void loadHubPanels() {
    loadTextures(hubPanelPictures());
    assets::loadSheet("image/ui/manor-0");
    assets::loadAplSheet("image/ui/manor_apl-0");
    assets::loadSheet("image/ui/smithy-0");
    assets::loadAplSheet("image/ui/smithy_apl-0");
    assets::loadSheet("image/ui/main-0");
}

void loadArenaSheets() {
    assets::loadSheet("image/ui/compaign-0");
    assets::loadAplSheet("image/ui/compaign_apl-0");
    assets::loadAplSheet("image/ui/compaign_apl-1");
}

void loadTownUnlessFromCity(const SceneParams& params) {
    // A direct switch out of the hub carries this flag, set in `TransitionScene::DirectScene`.
    if (!params.getBool("fromCity")) assets::loadHubBackgrounds();
}

}  // namespace screens
