/*
 * Lists the missions that drop an item and leads to the one whose button is touched. `updateInfo`
 * looks the missions up, grouped by chapter, and lays them out from the top down, after which it
 * sizes the scrolling list to fit. The texts go into one node and the buttons into a menu beside
 * it; both are emptied and moved together, or the buttons would part from their rows.
 * `isMissionOpen` decides which buttons can be touched.
 */
#include "Widget/Dialog/DropMapLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/SceneFlow.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLevel = 100;
constexpr Size kListSize{429, 460};
constexpr const char* kTitleFont = "font/mission_font.fnt";
constexpr float kTitleScale = 0.65f;

struct GradeLook {
    std::string name;
    Color3 color = GAME_WHITE;
};

// An unknown grade gets an empty name and white.
GradeLook gradeLook(int grade) {
    switch (grade) {
    case 1: return {tr("STRING_MISSION_GRADE_1"), GAME_GREEN};
    case 2: return {tr("STRING_MISSION_GRADE_2"), GAME_BLUE};
    case 3: return {tr("STRING_MISSION_GRADE_3"), {232, 76, 255}};
    case 4: return {tr("STRING_MISSION_GRADE_4"), GAME_RED};
    default: return {};
    }
}

// The map sorts the chapters by id, while missions keep the order of the drop record within their
// chapter. An item without a record gives an empty map, and mission ids without master data are
// left out.
std::map<int, std::vector<const MissionInfo*>> missionsByChapter(int itemId) {
    std::map<int, std::vector<const MissionInfo*>> chapters;
    const DropMapInfo* drops = masterData()->getDropMapInfo(itemId);
    if (!drops) return chapters;
    for (const int missionId : drops->getMissionMap()) {
        if (const MissionInfo* mission = masterData()->getMissionInfo(missionId))
            chapters[mission->getTopMissionId()].push_back(mission);
    }
    return chapters;
}

}  // namespace

bool isMissionOpen(const MissionInfo& mission) {
    if (playerData()->getCurTopMissionId() < mission.getTopMissionId()) return false;
    // Within a grade, a mission needs the player's record of the one before it, found as id - 1;
    // this relies on neighbouring missions having consecutive ids.
    if (mission.getSortOrder() >= 2) return playerData()->getPlayerMissionById(mission.getId() - 1) != nullptr;
    if (mission.getGrade() == 1) return true;
    // The first mission of a higher grade waits for the last one of the grade below in the same
    // chapter: grade 3 needs the last of grade 2. Without such a mission it stays closed.
    const MissionInfo* gate =
        masterData()->getLastMissionInfoByTopIdAndGrade(mission.getTopMissionId(), mission.getGrade() - 1);
    return gate && playerData()->getPlayerMissionById(gate->getId());
}

DropMapLayer* DropMapLayer::create() {
    return make<DropMapLayer>();
}

DropMapLayer::DropMapLayer() : DialogLayer(kLevel) {
    assets::loadSheet("image/ui/drop-0");
    addFrame(frames::kNarrow, "drop_label_drop.png");
    // Half the list's width to the left of the midline centres it: 429 wide on a panel of 450
    // leaves 10.5 on either side.
    m_list = ui::scrollView(panel(), {ui::midline(panel(), 10, -kListSize.width / 2), kListSize}, controlPriority(2));
    m_content = ui::node(m_list);
    m_goButtons = ui::menu(m_list, controlPriority(3));
}

void DropMapLayer::updateInfo(int itemId) {
    m_content->removeAllChildren();
    m_goButtons->removeAllChildren();

    constexpr float kRowHeight = 62;
    float y = 0;
    for (const auto& [chapterId, missions] : missionsByChapter(itemId)) {
        addChapterTitle(chapterId, y);
        y -= 80;
        for (const MissionInfo* mission : missions) {
            addMission(*mission, y);
            y -= kRowHeight;
        }
        // Takes back the last row's step and leaves 35 before the next title. One chapter with two
        // missions has its title at 0 and rows at -80 and -142, and ends at -177.
        y += kRowHeight - 35;
    }

    const float height = -y;
    // Rows have negative heights, so the origin is raised by the total to bring them into the
    // container.
    m_content->setPositionY(height);
    m_goButtons->setPositionY(height);
    m_list->setContainerSize({kListSize.width, height});
    // Shows the top of the list first: a content height of 177 gives an offset of 460 - 177 = 283,
    // and one above 460 a negative offset.
    m_list->setContentOffset({0, kListSize.height - height});
}

void DropMapLayer::addChapterTitle(int chapterId, float y) {
    Sprite* plate = ui::sprite(m_content, "drop_title_bg.png", {0, y}).anchor(Anchor::topLeft);
    if (const TopMissionInfo* chapter = masterData()->getTopMissionInfo(chapterId)) {
        ui::bitmapLabel(plate, chapter->getTitle(), plate->getContentCenter(), kTitleFont).scale(0.75f);
    }
}

void DropMapLayer::addMission(const MissionInfo& mission, float y) {
    const GradeLook grade = gradeLook(mission.getGrade());
    Label* title = ui::bitmapLabel(m_content, mission.getTitle(), {74, y}, kTitleFont);
    title->setScale(kTitleScale);
    ui::label(m_content, "(" + grade.name + ")", 20, {202, y}, grade.color);
    // The tag carries the mission's id to `missionTouched`. Whether the mission is open is settled
    // here, so a change in progress shows only after the next `updateInfo`.
    ui::grayButton(m_goButtons, "drop_btn_go.png", {338, y}, {this, &DropMapLayer::missionTouched})
        .tag(mission.getId())
        .enabled(isMissionOpen(mission));
}

void DropMapLayer::missionTouched(MenuItem* button) {
    AudioManager::playUIOpenEffect();
    SceneFlow::current().switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub,
                                          {{"missionId", button->getTag()}, {"showDetail", 1}});
}
