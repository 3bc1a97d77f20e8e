/*
 * Builds one row of the skill list in either of two shapes, one for a hero's skill and one for a
 * castellan's. Each updateInfo overload records the row's type and skill id, then adds the plate,
 * icons, price and button as children. When pressed, the button reads the recorded type and id and
 * passes an id to the panel, which does the work.
 */
#include "Scene/Hero/Panels/SkillCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/Panels/HeroSkillPanel.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr Vec2 kPricePlace{445, 98};
}

SkillCell::SkillCell(HeroSkillPanel* panel) : GraySprite("hero_cell_bg.png"), m_panel(panel) {}

template <class Skill>
void SkillCell::addNameAndIcon(const char* plate, const Skill* skill) {
    // The id is stored here for both overloads, so this has to run before they look up m_skillId +
    // 1.
    m_skillId = skill->getId();
    Sprite* namePlate = ui::sprite(this, plate, {0, getHeight()}).anchor(Anchor::topLeft);
    ui::label(namePlate, skill->getName(), 22, {16, namePlate->getHeight() / 2}, {241, 238, 123}).anchor(Anchor::left);
    ui::place(this, SkillIcon::create(), {60, 60})->updateInfo(skill);
}

template <class Skill>
void SkillCell::addNextLevel(const Skill* next) {
    ui::sprite(this, "hero_skill_arrow.png", {190, 60});
    // Without a record for the next level the arrow still shows, with no icon behind it.
    if (next) ui::place(this, SkillIcon::create(), {320, 60})->updateInfo(next);
}

// Children are added and none are removed, so a second call would draw a second row over the
// first.
void SkillCell::updateInfo(const SkillInfo* skill) {
    if (!skill) return;
    m_type = Type::heroSkill;
    addNameAndIcon("hero_cell_name_bg.png", skill);
    // At the top level the row ends here, with neither price nor button.
    if (skill->getLevel() >= kTopSkillLevel) {
        ui::sprite(this, "hero_skill_max.png");
        return;
    }
    // The levels of one skill have consecutive ids: a skill with id 101 shows 102 as its next
    // level.
    addNextLevel(masterData()->getSkillInfo(m_skillId + 1));
    addCardPrice(*skill);
    addButton("hero_btn_level_up.png");
}

void SkillCell::addCardPrice(const SkillInfo& skill) {
    ui::sprite(this, "hero_skill_cost_1.png", kPricePlace);
    const ItemInfo* card = masterData()->getItemInfo(skill.getSkillCardId());
    if (!card) return;
    const int need = skill.getLevelUpNeed();
    ui::remotePicture(this, pictures::item(card->getIconNum()), kPricePlace - Vec2(28, 0)).scale(0.65f);
    // The count is only coloured by whether the player owns enough cards. The button stays
    // enabled, so a press without enough of them still reaches the panel.
    ui::bitmapLabel(this, fmt::format("x{}", need), kPricePlace + Vec2(4, 0))
        .anchor(Anchor::left)
        .color(ui::enoughColor(ownedCount(card->getId()) >= need));
}

void SkillCell::updateInfo(const CastellanSkillInfo* skill, bool learnt) {
    if (!skill) return;
    m_type = Type::castellanSkill;
    m_learnt = learnt;
    setIsGray(!learnt);
    addNameAndIcon("hero_cell_name_bg_2.png", skill);
    // An unlearnt skill is itself the offer; a learnt one offers the level after it.
    if (!learnt) {
        addCoinOffer("hero_btn_learn.png", skill);
    } else if (isTopCastellanSkill(m_skillId)) {
        ui::sprite(this, "hero_skill_max.png");
    } else {
        const CastellanSkillInfo* next = masterData()->getCastellanSkillInfo(m_skillId + 1);
        addNextLevel(next);
        addCoinOffer("hero_btn_level_up.png", next);
    }
}

void SkillCell::addCoinOffer(const char* buttonPicture, const CastellanSkillInfo* wanted) {
    // With no record to offer, the button is still drawn, but disabled and without a price.
    addButton(buttonPicture)->setEnabled(wanted && wanted->isLearnable());
    if (!wanted) return;
    // The level is tested before the coins, so a player below it sees the required level in place
    // of a price.
    if (playerData()->getPlayerInfo()->getPlayerLevel() < wanted->getLevelRequire()) {
        ui::label(this, tr("STRING_SKILL_TIPS_1", wanted->getLevelRequire()), 16, kPricePlace, GAME_FLAG_RED);
        return;
    }
    ui::sprite(this, "hero_skill_cost_2.png", kPricePlace);
    ui::lineUpCentered(
        {ui::sprite(this, "icon_coin.png", {}), ui::bitmapLabel(this, std::to_string(wanted->getCost()), {})
                                                    .scale(0.85f)
                                                    .color(ui::enoughColor(wanted->isLearnable()))},
        kPricePlace, 4);
}

MenuItem* SkillCell::addButton(const char* picture) {
    return ui::grayButton(ui::menu(this), picture, {445, 37}, {this, &SkillCell::btnTouched});
}

void SkillCell::btnTouched() {
    AudioManager::playUIOpenEffect();
    if (m_type == Type::heroSkill) m_panel->skillLevelUpTouched(m_skillId);
    // A learnt skill 205 asks for 206, an unlearnt 205 for 205 itself. This matches the record
    // whose price the row shows.
    if (m_type == Type::castellanSkill) m_panel->skillLearnTouched(m_learnt ? m_skillId + 1 : m_skillId);
}
