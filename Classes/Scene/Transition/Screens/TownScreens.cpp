#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/AtlasManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Fort/FortScene.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Shop/ShopScene.h"
#include "Scene/Social/Mail/MessageScene.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Transition/Screens/Screens.h"
#include "engine/Render/TextureBatch.h"

namespace screens {
namespace {

constexpr const char* kTownMusic = "rz01.mp3";

/// The two default figures have no sheets of their own here.
void loadCastellanAtlases() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    const int figure = player->getPlayerModel();
    if (figure == castellanModelOf(Castellan::hunter) || figure == castellanModelOf(Castellan::mage)) return;
    AtlasManager::load(AtlasManager::getAtlasPathArray(masterData()->getModelCastellanInfo(figure)));
}

}  // namespace

Scene* processCity(const SceneParams&) {
    // After a purge, decoding the hub's large pictures is the slowest part of a switch, so they are all decoded side by
    // side from here on: the sheets below wait each for its own, and the town's backgrounds, which this switch does not
    // load, are taken by the hub's own sprites as it is built.
    std::vector<std::string> pictures = hubPanelPictures();
    std::ranges::copy(assets::hubBackgroundPictures(), std::back_inserter(pictures));
    const TextureBatch decoding(pictures);
    loadHubPanels();
    assets::loadSheet("image/major/major-0");
    assets::loadArmature(kCastellanGlow);
    assets::loadArmature(kTownEffects);
    loadCastellanAtlases();
    AudioManager::playBackgroundMusic(kTownMusic);
    return MajorScene::scene();
}

Scene* processFort(const SceneParams&) {
    assets::loadSheet("image/ui/hero_star-0");
    assets::loadSheet("image/fort/fort-0");
    assets::loadSheet("image/major/major-0");
    AudioManager::playBackgroundMusic(kTownMusic);
    return FortScene::scene();
}

Scene* processShop(const SceneParams& params) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    return ShopScene::scene(params.getInt("originalType", 1), params.getInt("page_num"));
}

Scene* processMessage(const SceneParams&) {
    assets::loadSheet("image/ui/message-0");
    assets::loadAplSheet("image/ui/message_apl-0");
    assets::loadSheet("image/ui/bug-0");
    return MessageScene::scene();
}

}  // namespace screens
