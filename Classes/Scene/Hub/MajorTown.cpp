#include "Scene/Hub/MajorTown.h"

#include "Scene/Hub/MajorBuild.h"
#include "Scene/Transition/TransitionManager.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

using enum MAJOR_BUILD;

constexpr Size kTownSize{3000, 640};
constexpr int kTouchPriority = -100;
/// How much of the front plane's movement the two others take back.
constexpr float kMiddleLag = 0.5f;
constexpr float kBackLag = 0.75f;

/// From the middle of the town. Where two overlap, the earlier one takes the tap.
constexpr std::pair<MAJOR_BUILD, Vec2> kFrontBuildings[] = {
    {mine, {-1305, -40}},   {manorHero, {-1005, -120}}, {fort, {-1195, -200}},      {castle, {-828, 95}},
    {market, {-753, -148}}, {message, {1330, 10}},      {task, {-440, -210}},       {dungeon, {-370, 32}},
    {mission, {-135, -60}}, {compaign, {150, 60}},      {guildCompaign, {390, 90}}, {recruit, {280, -175}},
    {mounts, {670, -25}},   {blacksmith, {1032, 98}},   {guild, {1066, -162}},
};

float townScale() {
    return ui::visibleRect().size.height / kTownSize.height;
}

/// Two pictures that meet at the plane's origin.
Node* addPlane(ui::Parent parent, int number, const char* extension) {
    Node* plane = ui::node(parent).scale(townScale());
    ui::sprite(plane, fmt::format("image/major/major_bg_{}_1.{}", number, extension), {}).anchor(Anchor::right);
    ui::sprite(plane, fmt::format("image/major/major_bg_{}_2.{}", number, extension), {}).anchor(Anchor::left);
    return plane;
}

}  // namespace

MajorTown::MajorTown(std::function<void(MAJOR_BUILD)> onBuildingTapped)
    : m_onBuildingTapped(std::move(onBuildingTapped)),
      m_scroll(ui::scrollView(this, ui::visibleRect(), 0, ScrollDirection::horizontal).get()) {
    m_scroll->setContainerSize(kTownSize * townScale());
    addPlanes();
    m_scroll->setOnScroll([this] { scrolled(); });
    restoreOffset();
    enableTouch(kTouchPriority, false);
}

void MajorTown::addPlanes() {
    Node* front = addPlane(m_scroll, 1, "png");
    front->setPosition(m_scroll->getContainerSize().center());
    for (const auto& [type, position] : kFrontBuildings) addBuilding(front, type, position);

    m_middle = addPlane(front, 2, "png");
    m_middle->setZOrder(-1);
    addBuilding(m_middle, expedition, {440, 192});

    m_back = addPlane(front, 3, "jpg");
    m_back->setZOrder(-2);
}

void MajorTown::addBuilding(Node* plane, MAJOR_BUILD type, Vec2 position) {
    MajorBuild* building = MajorBuild::create(type);
    // A building whose picture is missing is made as nothing, and the town stands without it.
    if (!building) return;
    ui::place(plane, building, position);
    m_buildings[type] = building;
    // Tested where it is drawn: the middle plane moves with the parallax, so a box in its parent's space would miss.
    onTap(building->getTouchArea(), [this, type] { m_onBuildingTapped(type); });
}

void MajorTown::centerOn(float x) {
    m_scroll->setContentOffset({(m_scroll->getViewSize().width - kTownSize.width) / 2 - x, 0});
}

void MajorTown::rememberOffset() const {
    TransitionManager::sharedInstance()->setMajorOffSet(m_scroll->getContentOffset().x);
}

void MajorTown::restoreOffset() {
    const float offset = TransitionManager::sharedInstance()->getMajorOffSet();
    if (Util::isFloatEqual(offset, -1)) return centerOn(0);
    m_scroll->setContentOffset({offset, 0});
}

void MajorTown::scrolled() {
    const float farthest = m_scroll->getMinOffset().x;
    const float offset = std::max(farthest, std::min(m_scroll->getContentOffset().x, 0.0f));
    if (offset != m_scroll->getContentOffset().x) m_scroll->setContentOffset({offset, 0});

    const float fromMiddle = farthest / 2 - offset;
    m_middle->setPosition({fromMiddle * kMiddleLag, 0});
    m_back->setPosition({fromMiddle * kBackLag, 0});
}
