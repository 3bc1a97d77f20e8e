#include "Widget/Tips/HeroInfoTips.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Model/Codes.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/FriendInfoTips.h"

namespace {

struct SlotPlace {
    int slot;
    const char* border;
    const char* caption;
    Vec2 position;
};

constexpr SlotPlace kSlots[] = {
    {EquipmentSlot::head, "icon_border_head.png", "label_head.png", {50, 520}},
    {EquipmentSlot::weapon, "icon_border_weapon.png", "label_weapon.png", {50, 450}},
    {EquipmentSlot::offHand, "icon_border_offHand_shield.png", "label_offhand.png", {50, 380}},
    {EquipmentSlot::jewelry, "icon_border_jewelry.png", "label_jewelry.png", {50, 310}},
    {EquipmentSlot::chest, "icon_border_chest.png", "label_chest.png", {120, 520}},
    {EquipmentSlot::shoulder, "icon_border_shoulder.png", "label_shoulder.png", {120, 450}},
    {EquipmentSlot::leg, "icon_border_leg.png", "label_leg.png", {120, 380}},
    {EquipmentSlot::feet, "icon_border_feet.png", "label_feet.png", {120, 310}},
};

std::string destinyText(const DestinyInfo& destiny) {
    const std::string name = Util::getAttributeStr(destiny.getType());
    switch (destiny.getType()) {
    case AttributeType::parry:
    case AttributeType::critical:
    case AttributeType::attackSpeed: return fmt::format("{} + {:.0f}%", name, destiny.getRate() / 10.0);
    case AttributeType::hit:
    case AttributeType::dodge: return fmt::format("{} + {}", name, destiny.getRate());
    default: return fmt::format("{} + {}%", name, destiny.getRate());
    }
}

}  // namespace

BaseHeroInfoTips* BaseHeroInfoTips::create() {
    return make<BaseHeroInfoTips>();
}

BaseHeroInfoTips::BaseHeroInfoTips()
    : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_menu(ui::menu(this)),
      m_level(ui::bitmapLabel(this, "", {24, 572}).anchor(Anchor::left).color(GAME_DEFAULT_CONTENT_COLOR_1)),
      m_name(ui::label(this, "", 18, {}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left)), m_extras(ui::node(this)) {
    NineSlice::setContentSize({286, 620});
    addEquipmentSlots();
    addAttributes();
    addAssessments();
    ui::bitmapLabel(this, tr("STRING_SKILL"), {24, 184})
        .anchor(Anchor::left)
        .scale(0.8f)
        .color(GAME_DEFAULT_TIPS_COLOR_1);
    ui::bitmapLabel(this, tr("STRING_DESTINY"), {24, 88})
        .anchor(Anchor::left)
        .scale(0.8f)
        .color(GAME_DEFAULT_TIPS_COLOR_1);
}

void BaseHeroInfoTips::addEquipmentSlots() {
    for (const SlotPlace& place : kSlots) {
        EquipmentIcon* icon = ui::place(this, EquipmentIcon::create(place.border), place.position).scale(0.85f).z(100);
        ui::sprite(icon, place.caption, {40, 20});
        m_equipment[place.slot] = icon;
    }
}

void BaseHeroInfoTips::addAttributes() {
    const auto addIcon = [this](const char* picture, float y) {
        return ui::sprite(this, picture, {170, y}).scale(0.8f);
    };
    addIcon("icon_enhance.png", 535);
    m_occupationLevel = addValue({190, 535});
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
    m_extras->removeAllChildren();
    if (!hero) return;

    m_level->setText(fmt::format("Lv {}", hero->getLevel()));
    m_name->setPosition(ui::rightOf(m_level, 5));
    m_name->setText(hero->getName());
    for (const auto& [slot, icon] : m_equipment) {
        icon->updateInfo(masterData()->getEquipmentInfo(hero->getEquipmentId(slot)));
    }
    showAttributes(*hero);
    m_battlePower->setText(tr("STRING_BATTLE_ASSESSE") + ":" + Util::getFormatNumber(hero->getBattlePower()));
    m_equipmentPower->setText(tr("STRING_EQUIPMENT_ASSESSE") + ":" +
                              Util::getFormatNumber(hero->getEquipmentPower() / EquipmentSlot::kCount));
    showSkillsAndDestinies(*hero);
}

void BaseHeroInfoTips::showAttributes(const SimpleHeroInfo& hero) {
    const int occupation = hero.getOccupationId();
    const OccupationGrowInfo* growth = masterData()->getOccupationGrowInfo(occupation, hero.getStar());
    const std::int64_t limitPerLevel = growth ? growth->getLimitPerLevel() : 0;
    m_occupationLevel->setText(fmt::format("{}/{}", hero.getOccupationLevel(), hero.getLevel() * limitPerLevel));

    const bool magic = occupation == Occupation::mage || occupation == Occupation::priest;
    if (magic) m_attackIcon->setPicture("icon_attack_2.png");
    if (occupation == Occupation::warrior || occupation == Occupation::hunter)
        m_attackIcon->setPicture("icon_attack_1.png");
    m_attack->setText(fmt::format("{}-{}", hero.getAttackPointMin(), hero.getAttackPointMax()));
    m_defence->setText(std::to_string(hero.getDefencePoint()));
    m_health->setText(std::to_string(hero.getHealthPoint()));

    m_hit->setText(fmt::format("{}: {}", tr("STRING_ATTR_HIT"), hero.getHitRate()));
    m_dodge->setText(fmt::format("{}: {}", tr("STRING_ATTR_DODGE"), hero.getDodgeRate()));
    m_parry->setText(fmt::format("{}: {:.1f}%", tr("STRING_ATTR_PARRY"), hero.getParryRate() / 10.0));
    m_critical->setText(fmt::format("{}: {:.1f}%", tr("STRING_ATTR_CRITICAL"), hero.getCriticalRate() / 10.0));
}

void BaseHeroInfoTips::showSkillsAndDestinies(const SimpleHeroInfo& hero) {
    float x = 66;
    for (const SkillInfo* skill : hero.getSkillArray()) {
        ui::place(m_extras, SkillIcon::create(skill), {x, 135}).scale(0.85f).color(GAME_FLAG_GREEN);
        x += 72;
    }
    float y = 66;
    for (const int id : hero.getDestintIds()) {
        const DestinyInfo* destiny = masterData()->getDestinyInfo(id);
        if (!destiny) continue;
        ui::bitmapLabel(m_extras, destinyText(*destiny), {25, y})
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
    m_owner = owner;
    menu()->setTouchPriority(owner->controlPriority());
}

void HeroInfoTips::closeTouched() {
    AudioManager::playUICloseEffect();
    if (m_owner) m_owner->hideHeroInfoTips();
}
