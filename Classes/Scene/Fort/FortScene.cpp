/*
 * Builds the fort scene: a sideways-scrolling picture with tappable buildings under a resource
 * banner. One table, kSites, supplies each building's picture, name and place. A tap goes from the
 * building's sprite to FortLayer::buildTouched, which either asks FortScene to open a screen on
 * top of the fort or leaves for another scene. FortScene keeps one pointer per kind of screen, set
 * by activate and cleared by deactivate, and that pointer is how a returning screen is found and
 * removed.
 */
#include "Scene/Fort/FortScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Fort/Exploration/ExplorationLayer.h"
#include "Scene/Fort/Growth/HeroAdvancedLayer.h"
#include "Scene/Fort/Growth/HeroStarLayer.h"
#include "Scene/Fort/MunitionStoreLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/ScrollView.h"
#include "Widget/TopBanner.h"

namespace {

// The height gives the scale that fits the picture to the visible area, and the width times that
// scale is how far the view can be dragged.
constexpr Size kPictureSize{1469, 640};
constexpr int kTouchPriority = -100;
// FortLayer is added to the scene without a z-order, so a screen at this height is drawn over the
// buildings and the banner.
constexpr int kScreenZ = 9000;

struct Site {
    FORT_BUILD building;
    const char* picture;
    const char* nameKey;
    /// Of the name plate, in the building's picture.
    Vec2 platePosition;
    // Measured from the middle of the background in the picture's own unscaled points, since the
    // parent node carries the scale. An x of 635 therefore lies near the right edge, which is at
    // 1469 / 2 = 734.5.
    Vec2 position;
};

/// Where two overlap, the earlier one takes the tap.
constexpr Site kSites[] = {
    {FORT_BUILD::backToCity, "fort_build_back_city.png", "STRING_FORT_BUILD_BACK_CITY", {115, 15}, {635, -60}},
    {FORT_BUILD::exploration, "fort_build_exploration.png", "STRING_FORT_BUILD_EXPLORATION", {165, 0}, {385, -20}},
    {FORT_BUILD::teamCampaign,
     "fort_build_team_compaign.png",
     "STRING_FORT_BUILD_TEAM_COMPAIGN",
     {150, -15},
     {60, 110}},
    {FORT_BUILD::heroStar, "fort_build_hero_star.png", "STRING_FORT_BUILD_HERO_STAR", {150, -15}, {120, -140}},
    {FORT_BUILD::heroAdvance, "fort_build_hero_advance.png", "STRING_FORT_BUILD_HERO_ADVANCE", {150, -5}, {-120, 0}},
    {FORT_BUILD::munitionStore,
     "fort_build_munition_store.png",
     "STRING_FORT_BUILD_MUNITION_STORE",
     {160, 0},
     {-370, -100}},
};

/// A building with its name plate.
class FortBuild : public Sprite {
public:
    /// Null for a value that names none of the buildings, or for a picture that the sheet lacks.
    static FortBuild* create(FORT_BUILD type) {
        // Looked up by value, not by index, because the table's order differs from the enum's:
        // backToCity is the last enumerator but the first row.
        const auto* site = std::ranges::find(kSites, type, &Site::building);
        if (site == std::end(kSites) || !SpriteFrameCache::get(site->picture)) return nullptr;
        return make<FortBuild>(*site);
    }

    explicit FortBuild(const Site& site) : Sprite(site.picture), m_type(site.building) {
        constexpr const char* kPlate = "major_build_title_bg.png";
        const Node* name =
            ui::bitmapLabel(this, tr(site.nameKey), site.platePosition, "font/ui_font_major.fnt").scale(1.1f).z(11);
        // The name is created first because the plate is sized from it: a measured width of 140
        // gives a plate 200 wide. The z-orders 10 and 11 keep the text above the plate although
        // the plate is added later.
        const Size plate(name->getWidth() + 60, Sprite::create(kPlate)->getHeight() + 6);
        ui::stretched(this, kPlate, plate, site.platePosition, kWholeStretches).z(10);
    }

    FORT_BUILD getType() const { return m_type; }

private:
    FORT_BUILD m_type;
};

}  // namespace

FortScene* FortScene::scene() {
    auto* scene = make<FortScene>();
    scene->addChild(make<FortLayer>(scene));
    return scene;
}

void FortScene::activateExplorationLayer() {
    activate(m_exploration, make<ExplorationLayer>());
}

void FortScene::activateHeroStarLayer() {
    activate(m_heroStar, make<HeroStarLayer>());
}

void FortScene::activateHeroAdvancedLayer() {
    activate(m_heroAdvanced, make<HeroAdvancedLayer>());
}

void FortScene::activateMunitionStoreLayer() {
    activate(m_munitionStore, make<MunitionStoreLayer>());
}

// The slot is taken by reference, so the four public functions share this code and each still
// fills its own member. The screen needs the scene pointer before its return button can work.
void FortScene::activate(FortScreen*& slot, FortScreen* screen) {
    slot = screen;
    screen->setFortScene(this);
    addChild(screen, kScreenZ);
}

void FortScene::deactivate(FortScreen*& slot) {
    // An empty slot means that the screen is closed already. After the removal the slot is
    // cleared, since the parent may have held the last reference and the pointer could otherwise
    // dangle.
    if (!slot) return;
    slot->removeFromParent();
    slot = nullptr;
}

FortLayer::FortLayer(FortScene* fortScene) : m_fortScene(fortScene) {
    addBuildings(addGrounds());
    TopBanner* banner = TopBanner::create(TopBanner::withCastellan);
    ui::place(this, banner, ui::visiblePoint(Anchor::topLeft)).scale(ui::scaleFactor()).z(10)->showMedal();
    enableTouch(kTouchPriority, false);
}

Node* FortLayer::addGrounds() {
    const Rect visible = ui::visibleRect();
    const float scale = visible.size.height / kPictureSize.height;
    const Size content(kPictureSize.width * scale, visible.size.height);
    ScrollView* view = ui::scrollView(this, visible, 0, ScrollDirection::horizontal);
    // With a visible area of 480 x 320 the scale is 320 / 640 = 0.5 and the content is 734.5 wide.
    // The offset is then 480 - 734.5 = -254.5, which opens the view at the picture's right end,
    // where the way back to the city stands.
    view->setContainerSize(content);
    view->setBounceable(false);
    view->setContentOffset({visible.size.width - content.width, 0});

    // Scaling this node and not the sprite lets the buildings added to it use the picture's own
    // coordinates at every screen size.
    Node* grounds = ui::node(view, content.center()).scale(scale);
    ui::sprite(grounds, "image/fort/fort_bg_1.jpg", {0, 0});
    return grounds;
}

void FortLayer::addBuildings(Node* grounds) {
    for (const Site& site : kSites) {
        FortBuild* build = FortBuild::create(site.building);
        // A building whose picture is not loaded is left out, and the remaining ones still appear.
        if (!build) continue;
        ui::place(grounds, build, site.position);
        onTap(build, [this, build] { buildTouched(build->getType()); });
    }
}

// Four buildings open a screen within this scene, so the fort stays beneath it. The team campaign
// and the way back to the city switch to another scene and pass the fort's identifier along.
void FortLayer::buildTouched(FORT_BUILD building) {
    const auto leaveFor = [](SceneIdentifier target) {
        TransitionScene::switchDirectlyTo(target, SceneIdentifier::fort);
    };

    AudioManager::playUIOpenEffect();
    switch (building) {
    case FORT_BUILD::exploration: m_fortScene->activateExplorationLayer(); break;
    case FORT_BUILD::heroStar: m_fortScene->activateHeroStarLayer(); break;
    case FORT_BUILD::heroAdvance: m_fortScene->activateHeroAdvancedLayer(); break;
    case FORT_BUILD::munitionStore: m_fortScene->activateMunitionStoreLayer(); break;
    case FORT_BUILD::teamCampaign: leaveFor(SceneIdentifier::teamCampaign); break;
    case FORT_BUILD::backToCity: leaveFor(SceneIdentifier::hub); break;
    }
}
