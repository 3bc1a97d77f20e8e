/*
 * Builds one place of the town from a table of looks and keeps its flag, effects and picture in
 * step with the stores. Creation looks the place up, then sets the picture, tap area, title plate,
 * effects and flag in that order. Afterwards the flag follows notifications while the building is
 * on stage, whereas the castle's picture and the stable's rider change only when the hub calls
 * updateInfo. Whether a place is open or flagged is decided by the hub's rules, not here.
 */
#include "Scene/Hub/MajorBuild.h"

#include "AI/Item/AnimationFactory.h"
#include "Manager/Notifications.h"
#include "Manager/Resources/AtlasManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Start/StartRules.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

using enum MAJOR_BUILD;

struct Look {
    const char* picture;
    const char* titleKey;
    Vec2 titlePosition;
    /// Where buildings stand close, only a part of the picture takes taps.
    std::optional<Rect> touchArea = {};
};

// A place without an entry here cannot be created, because initWithType fails on it. Titles are
// translation keys, resolved when the plate is made.
const std::map<MAJOR_BUILD, Look> kLooks = {
    {mine, {"major_build_mine.png", "STRING_MAJOR_BUILD_MINE", {200, 0}, Rect(50, 50, 260, 300)}},
    {market, {"major_build_market.png", "STRING_MAJOR_BUILD_MARKET", {238, -15}}},
    {castle, {"major_build_castle_1.png", "STRING_MAJOR_BUILD_CASTLE", {292, 10}}},
    {message, {"major_build_message.png", "STRING_MAJOR_BUILD_MESSAGE", {95, -10}}},
    {dungeon, {"major_build_dungeon.png", "STRING_MAJOR_BUILD_DUNGEON", {160, 0}}},
    {mission, {"major_build_mission.png", "STRING_MAJOR_BUILD_MISSION", {230, 10}}},
    {recruit, {"major_build_recruit.png", "STRING_MAJOR_BUILD_RECRUIT", {200, 20}}},
    {compaign, {"major_build_compaign.png", "STRING_MAJOR_BUILD_COMPAIGN", {200, 10}}},
    {mounts, {"major_build_mounts.png", "STRING_MAJOR_BUILD_MOUNTS", {178, 0}}},
    {blacksmith, {"major_build_blacksmith.png", "STRING_MAJOR_BUILD_BLACKSMITH", {180, 0}}},
    {guild, {"major_build_guild.png", "STRING_MAJOR_BUILD_GUILD", {218, 10}}},
    {expedition, {"major_build_expedition.png", "STRING_MAJOR_BUILD_EXPEDITION", {150, 50}}},
    {task, {"major_build_task.png", "STRING_MAJOR_BUILD_TASK", {115, 0}}},
    {manorHero, {"major_build_manor_hero.png", "STRING_MAJOR_BUILD_MANOR_HERO", {160, 60}, Rect(50, 50, 200, 200)}},
    {guildCompaign, {"major_build_guild_compaign.png", "STRING_MAJOR_BUILD_GUILD_COMPAIGN", {80, 0}}},
    {fort, {"major_build_fort.png", "STRING_MAJOR_BUILD_FORT", {108, 0}, Rect(50, 0, 100, 200)}},
};

constexpr int kOver = 0;
// A negative z draws the movement before the building's own picture, so it shows behind it.
constexpr int kBehind = -1;

/// A movement of the town's armature. It plays once its place is open, except at the recruiting hall, which has it
/// always.
struct Effect {
    MAJOR_BUILD place;
    int movement;
    Blend blend;
    int z;
};

// A place may have several rows, which play together as layers: the mission place has two over its
// picture and one behind it.
constexpr Effect kEffects[] = {
    {mine, 0, kBlendAdditive, kOver},       {dungeon, 2, kBlendNormal, kBehind},
    {mission, 4, kBlendAdditive, kOver},    {mission, 5, kBlendNormal, kOver},
    {mission, 6, kBlendNormal, kBehind},    {recruit, 3, kBlendAdditive, kOver},
    {blacksmith, 1, kBlendNormal, kOver},   {expedition, 7, kBlendNormal, kOver},
    {expedition, 8, kBlendAdditive, kOver}, {expedition, 9, kBlendNormal, kBehind},
    {task, 10, kBlendAdditive, kOver},
};

constexpr int kHighestCastlePicture = 4;

/// Leaves in the settings how far the last flag check came: two steps, and for the mine up to five more.
void recordFlagProgress(MAJOR_BUILD place) {
    // The mine records 3 when none of its conditions hold and 7 when all four do; other places
    // record 2.
    const int step = place == mine ? 3 + mineConditionsMet() : 2;
    Settings::setString("key_updateflag", fmt::format("update step {}, m_eType:{}, time:{}", step,
                                                      static_cast<int>(place), Util::getCurrentTime()));
}

}  // namespace

MajorBuild* MajorBuild::create(MAJOR_BUILD type) {
    auto* building = make<MajorBuild>();
    return building->initWithType(type) ? building : nullptr;
}

bool MajorBuild::initWithType(MAJOR_BUILD type) {
    const auto found = kLooks.find(type);
    // Both checks come before anything is changed, so a failed call leaves the building untouched.
    if (found == kLooks.end() || !SpriteFrame::exists(found->second.picture)) return false;
    const Look& look = found->second;
    // Must be set before updateEffect and updateFlag, which both go by it.
    m_type = type;
    setPicture(look.picture);
    // Made for each place, though only the stable fills it. Its z of 5 keeps the rider above the
    // picture and below the title plate at 10.
    m_riderNode = ui::node(this).z(5);
    if (look.touchArea) {
        m_touchArea = ui::node(this, look.touchArea->origin);
        m_touchArea->setContentSize(look.touchArea->size);
    }
    addTitlePlate(tr(look.titleKey), look.titlePosition);
    // The title plate has to exist by the time updateFlag runs, as the flag is hung on it.
    updateEffect();
    updateFlag();
    return true;
}

void MajorBuild::addTitlePlate(const std::string& title, Vec2 position) {
    NineSlice* plate = add(NineSlice::create("major_build_title_bg.png", kWholeStretches), position, 10);
    Label* label = ui::bitmapLabel(plate, title, {}, "font/ui_font_major.fnt").scale(1.1f);
    // The plate is sized from its text, and only then can the label be centred on it. A label 100
    // wide gives a plate 160 wide, so longer translations still fit.
    plate->setContentSize({label->getWidth() + 60, plate->getHeight() + 6});
    label->setPosition(plate->getContentCenter());
    m_titlePlate = plate;
}

// Only adds armatures and never removes any, so a second call would stack a second set on the
// first. initWithType calls it once.
void MajorBuild::updateEffect() {
    if (m_type != recruit && buildingRefusal(m_type)) return;
    for (const Effect& effect : kEffects) {
        if (effect.place != m_type) continue;
        ui::armature(this, "xinzhucheng_fxq", getContentCenter(), effect.movement).z(effect.z)->setBlend(effect.blend);
    }
}

void MajorBuild::updateFlag() {
    recordFlagProgress(m_type);
    showFlag(m_titlePlate, hasFlag(m_type), ui::fromTopRight(m_titlePlate, {7, 17}));
}

void MajorBuild::updateInfo() {
    if (m_type == castle) {
        // The clamp covers the missing manor and levels beyond the last picture: level 0 shows
        // picture 1, level 3 shows picture 3 and level 9 shows picture 4.
        setPicture(fmt::format("major_build_castle_{}.png", std::clamp(castleLevel(), 1, kHighestCastlePicture)));
    } else if (m_type == mounts) {
        showRider();
    }
}

void MajorBuild::showRider() {
    // Cleared before the checks below, so that a player without a mount leaves the stable empty
    // instead of keeping an earlier rider.
    m_riderNode->removeAllChildren();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    const int modelId = player->getPlayerModel();
    // The two basic castellan models have no mount and are therefore not looked up; a null model
    // then ends the method.
    const bool onFoot = modelId == castellanModelOf(Castellan::hunter) || modelId == castellanModelOf(Castellan::mage);
    const ModelCastellanInfo* model = onFoot ? nullptr : masterData()->getModelCastellanInfo(modelId);
    if (!model) return;

    AtlasManager::load(AtlasManager::getAtlasPathArray(model));
    Action* stand = AnimationFactory::createCastellanAction(modelId, ModelAction::kStand, MoveDirection::downRight);
    ui::place(m_riderNode, Sprite::create(), {178, 42}).flipped()->runAction(forever(stand));
}

void MajorBuild::onEnter() {
    Sprite::onEnter();
    Notifications::observe(Topic::kUpdateMainTask, this, &MajorBuild::updateFlag);
    // These two listen to a second topic as well, so their flags can also change without any news
    // about main tasks.
    if (m_type == mine || m_type == message)
        Notifications::observe(Topic::kMajorUpdateFlag, this, &MajorBuild::updateFlag);
}

void MajorBuild::onExit() {
    Notifications::removeAll(this);
    Sprite::onExit();
}
