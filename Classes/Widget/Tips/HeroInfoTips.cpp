/*
 * Lays out a hero's details on a fixed-size panel and refills it for each hero. The constructor
 * creates the labels and slot icons once, and updateInfo rewrites them, while skills and
 * destinies, whose number varies, are rebuilt under one extras node. The derived panel adds a
 * close button that hands the closing to the owning popup, since the popup also has to move itself
 * back.
 */
#include "Widget/Tips/HeroInfoTips.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/FriendInfoTips.h"

BaseHeroInfoTips* BaseHeroInfoTips::create() {
    return make<BaseHeroInfoTips>();
}

BaseHeroInfoTips::BaseHeroInfoTips()
    : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_menu(ui::menu(this)),
      m_level(ui::bitmapLabel(this, "", {24, 572}).anchor(Anchor::left).color(GAME_DEFAULT_CONTENT_COLOR_1)),
      m_name(ui::label(this, "", 18, {}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left)), m_extras(ui::node(this)) {
    // The size is set in the base constructor, so the derived one can already place its close
    // button from the top right corner.
    NineSlice::setContentSize({286, 620});
    addEquipmentSlots();
    addAttributes();
    addAssessments();
    for (const auto& [key, y] : {std::pair("STRING_SKILL", 184), std::pair("STRING_DESTINY", 88)}) {
        ui::bitmapLabel(this, tr(key), {24, y}).anchor(Anchor::left).scale(0.8f).color(GAME_DEFAULT_TIPS_COLOR_1);
    }
}

void BaseHeroInfoTips::addEquipmentSlots() {
    for (int index = 0; const int slot : ui::slotsInColumns()) {
        const int column = index / ui::kSlotsPerColumn;
        // The column is computed before this line advances the index. The first slot of the second
        // column has column 1 and row 0 and lands at 120, 520.
        const int row = index++ % ui::kSlotsPerColumn;
        m_equipment[slot] =
            ui::place(this, ui::equipmentSlot(slot), {50 + column * 70, 520 - row * 70}).scale(0.85f).z(100);
    }
}

void BaseHeroInfoTips::addAttributes() {
    const auto addIcon = [this](const char* picture, float y) {
        return ui::sprite(this, picture, {170, y}).scale(0.8f);
    };
    addIcon("icon_enhance.png", 535);
    m_occupationLevel = addValue({190, 535});
    // This icon is kept in a member because showAttributes updates it for the hero's occupation;
    // the other icons stay as they are.
    m_attackIcon = addIcon("icon_attack_1.png", 490);
    m_attack = addValue({190, 490});
    addIcon("icon_defence.png", 445);
    m_defence = addValue({190, 445});
    addIcon("icon_health.png", 400);
    m_health = addValue({190, 400});

    m_hit = addValue({160, 355});
    m_dodge = addValue({160, 335});
    m_parry = addValue({160, 315});
    m_critical = addValue({160, 295});
}

void BaseHeroInfoTips::addAssessments() {
    ui::sprite(this, "icon_skeleton.png", {24, 255}).anchor(Anchor::left);
    m_battlePower = addValue({52, 255}, 1);
    m_battlePower->setColor(GAME_FLAG_GREEN);
    ui::sprite(this, "icon_equipment.png", {24, 220}).anchor(Anchor::left);
    m_equipmentPower = addValue({52, 220}, 1);
    m_equipmentPower->setColor(GAME_DEFAULT_TIPS_COLOR_2);
}

Label* BaseHeroInfoTips::addValue(Vec2 position, float scale) {
    return ui::bitmapLabel(this, "", position).anchor(Anchor::left).scale(scale);
}

void BaseHeroInfoTips::updateInfo(const SimpleHeroInfo* hero) {
    // Clearing comes before the null check, so a null hero empties the skills and destinies, while
    // the other texts and the slot icons stay as they were.
    m_extras->removeAllChildren();
    if (!hero) return;

    m_level->setText(fmt::format("Lv {}", hero->getLevel()));
    // Placed after the level text is set, because the name starts at that label's right edge:
    // going from Lv 9 to Lv 10 pushes it along.
    m_name->setPosition(ui::rightOf(m_level, 5));
    m_name->setText(hero->getName());
    for (const auto& [slot, icon] : m_equipment) {
        icon->updateInfo(masterData()->getEquipmentInfo(hero->getEquipmentId(slot)));
    }
    showAttributes(*hero);
    m_battlePower->setText(tr("STRING_BATTLE_ASSESSE") + ":" + Util::getFormatNumber(hero->getBattlePower()));
    // Shows the total divided by the number of slots, so it is an average per slot and not the
    // sum.
    m_equipmentPower->setText(tr("STRING_EQUIPMENT_ASSESSE") + ":" +
                              Util::getFormatNumber(hero->getEquipmentPower() / EquipmentSlot::kCount));
    showSkillsAndDestinies(*hero);
}

void BaseHeroInfoTips::showAttributes(const SimpleHeroInfo& hero) {
    const int occupation = hero.getOccupationId();
    const OccupationGrowInfo* growth = masterData()->getOccupationGrowInfo(occupation, hero.getStar());
    // The cap grows with the hero's level: at level 30 with 5 per level, an occupation level of 12
    // reads 12/150. Without a growth record the cap reads 0. The 64-bit factor makes the product
    // 64-bit too.
    const std::int64_t limitPerLevel = growth ? growth->getLimitPerLevel() : 0;
    m_occupationLevel->setText(fmt::format("{}/{}", hero.getOccupationLevel(), hero.getLevel() * limitPerLevel));

    ui::showAttackIcon(m_attackIcon, occupation);
    m_attack->setText(fmt::format("{}-{}", hero.getAttackPointMin(), hero.getAttackPointMax()));
    m_defence->setText(std::to_string(hero.getDefencePoint()));
    m_health->setText(std::to_string(hero.getHealthPoint()));

    m_hit->setText(fmt::format("{}: {}", tr("STRING_ATTR_HIT"), hero.getHitRate()));
    m_dodge->setText(fmt::format("{}: {}", tr("STRING_ATTR_DODGE"), hero.getDodgeRate()));
    // Parry and critical are held in tenths of a percent, so 125 reads 12.5%; hit and dodge above
    // are shown as plain numbers.
    m_parry->setText(fmt::format("{}: {:.1f}%", tr("STRING_ATTR_PARRY"), hero.getParryRate() / 10.0));
    m_critical->setText(fmt::format("{}: {:.1f}%", tr("STRING_ATTR_CRITICAL"), hero.getCriticalRate() / 10.0));
}

void BaseHeroInfoTips::showSkillsAndDestinies(const SimpleHeroInfo& hero) {
    constexpr float kFirst = 66;
    constexpr float kPitch = 72;
    float x = kFirst;
    // Skill icons stand at x = 66, 138, 210 and so on, with no limit on their number here.
    for (const SkillInfo* skill : hero.getSkillArray()) {
        ui::place(m_extras, SkillIcon::create(skill), {x, 135}).scale(0.85f).color(GAME_FLAG_GREEN);
        x += kPitch;
    }
    float y = 66;
    for (const int id : hero.getDestintIds()) {
        const DestinyInfo* destiny = masterData()->getDestinyInfo(id);
        // An unknown destiny is skipped before y moves, so the lines follow at 66, 44, 22 without
        // a gap.
        if (!destiny) continue;
        ui::bitmapLabel(m_extras, ui::destinyEffect(*destiny), {25, y})
            .anchor(Anchor::left)
            .scale(0.75f)
            .color(GAME_FLAG_GREEN);
        y -= 22;
    }
}

HeroInfoTips* HeroInfoTips::create() {
    return make<HeroInfoTips>();
}

HeroInfoTips::HeroInfoTips() {
    ui::button(menu(), "tips_close.png", ui::fromTopRight(this, {26, 36}), {this, &HeroInfoTips::closeTouched});
}

void HeroInfoTips::setFriendInfoTips(FriendInfoTips* owner) {
    // The owner must not be null, as its priority is read at once. The close button's menu takes
    // over the popup's control priority.
    m_owner = owner;
    menu()->setTouchPriority(owner->controlPriority());
}

void HeroInfoTips::closeTouched() {
    AudioManager::playUICloseEffect();
    // The panel does not hide itself: the owner hides it and recentres the summary in one step.
    // The weak reference is checked first, as no owner may be set.
    if (m_owner) m_owner->hideHeroInfoTips();
}
