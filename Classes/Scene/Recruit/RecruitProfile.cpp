/*
 * Builds the board that introduces a hero's template, together with the skill items, the skill
 * tooltip and the destiny rows on it. The constructors lay out empty parts once, and updateInfo
 * then fills those same parts for each template it is given. Skills are rebuilt as child nodes of
 * a row, while destinies are kept in a list that the table reads through callbacks. A tap on a
 * skill fills, places and shows the one tooltip that all skills share, and the owner dialog's
 * touches hide it.
 */
#include "Scene/Recruit/RecruitProfile.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Util.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/IdleFigure.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/TouchLayer.h"
#include "Widget/Tips/IconTips.h"

namespace {

// Measured from one item's position to the next, so three skills stand at 0, 116 and 232 in their
// row.
constexpr float kSkillSpacing = 116;
constexpr Size kDestinyCell{441, 112};

}  // namespace

RecruitSkillItem::RecruitSkillItem(const SkillInfo& skill) {
    updateInfo(&skill);
}

void RecruitSkillItem::updateInfo(const SkillInfo* skill) {
    if (!skill) return;
    removeAllChildren();
    SkillIcon* icon = SkillIcon::create(skill);
    // The size comes first, since both the centred icon and the name's position are worked out
    // from it.
    setContentSize(icon->getContentSize());
    setAnchorPoint(Anchor::center);
    addCentered(icon);
    ui::label(this, skill->getName(), 16, getContentCenter() - Vec2(0, 10), GAME_DEFAULT_CONTENT_COLOR_1);
}

RecruitSkillTips::RecruitSkillTips() : RecruitSkillTips(Widths{}) {}

// The lines go into a node of their own, so an update can clear them without touching anything
// else on the panel.
RecruitSkillTips::RecruitSkillTips(Widths widths)
    : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_content(ui::node(this)), m_widths(widths) {}

void RecruitSkillTips::updateInfo(int skillId) {
    updateInfo(masterData()->getSkillInfo(skillId));
}

// Lines are stacked from the bottom up, because only their heights tell how tall the panel must
// be. The cool-down is therefore added first and ends up lowest, and the title is added last and
// ends up on top.
void RecruitSkillTips::updateInfo(const SkillInfo* skill) {
    if (!skill) return;
    m_content->removeAllChildren();
    float top = 0;
    const auto addAbove = [&](float gap, const std::string& text, float fontSize, float width, Color3 color) {
        KrLabelTTF* line = width > 0 ? ui::paragraph(m_content, text, fontSize, width, {14, top + gap}, color).get()
                                     : ui::label(m_content, text, fontSize, {14, top + gap}, color).get();
        // The position given above is the line's lower left corner. With another anchor the text
        // would not start at `top + gap`, and the sum below would no longer be its upper edge.
        line->setAnchorPoint(Anchor::bottomLeft);
        top += gap + line->getHeight();
    };
    addAbove(14, tr("STRING_COUNTDOWN_COLON_1", skill->getCoolDownSecond()), 18, m_widths.coolDown,
             GAME_DEFAULT_CONTENT_COLOR_1);
    addAbove(12, skill->getDescription2(), 18, m_widths.secondDescription, GAME_DEFAULT_CONTENT_COLOR_1);
    addAbove(12, skill->getDescription1(), 18, m_widths.firstDescription, GAME_DEFAULT_CONTENT_COLOR_1);
    addAbove(16, fmt::format("{} Lv {}", skill->getName(), skill->getLevel()), 20, m_widths.title,
             GAME_DEFAULT_TIPS_COLOR_3);
    // The width is fixed: text starts at 14 and wraps at 360 by default, so it ends by 374. The 30
    // is the margin above the title.
    setContentSize({380, top + 30});
}

RecruitDestinyItem::RecruitDestinyItem() : Sprite("recruit_destiny.png") {}

RecruitDestinyItem::RecruitDestinyItem(const DestinyInfo& destiny) : RecruitDestinyItem() {
    updateInfo(&destiny);
}

void RecruitDestinyItem::updateInfo(const DestinyInfo* shown) {
    if (!shown) return;
    // The background is this sprite's own picture, so clearing the children takes away only the
    // words.
    removeAllChildren();
    const DestinyInfo& destiny = *shown;
    constexpr Color3 kPlain{255, 248, 222};
    const auto word = [this](const std::string& text, Color3 color) {
        return ui::label(this, text, 18, {}, color).get();
    };
    std::vector<Node*> heroes{word(destiny.getName(), GAME_DEFAULT_TIPS_COLOR_3),
                              word(tr("STRING_DESTINY_TIPS_1"), kPlain)};
    for (const auto& [name, owned] : ui::destinyHeroes(destiny))
        heroes.push_back(word(name, owned ? GAME_DEFAULT_CONTENT_COLOR_2 : kPlain));
    // The words were all created at the origin. They get their places only here, once the whole
    // line is known.
    ui::lineUp(heroes, {14, 72}, 5);

    // Whether the effect is on depends on the model ids of the player's heroes. An active effect
    // is green; an inactive one stays plain and gets a third word that says it is off.
    const bool active = destiny.isActive(playerData()->getPlayerHeroModelIdSet());
    std::vector<Node*> effect{word(tr("STRING_DESTINY_TIPS_2"), kPlain),
                              word(ui::destinyEffect(destiny), active ? GAME_FLAG_GREEN : kPlain)};
    if (!active) effect.push_back(word(tr("STRING_EFFECT_OFF"), kPlain));
    ui::lineUp(effect, {14, 36}, 5);
}

RecruitProfile::RecruitProfile(TouchLayer* owner)
    : RecruitProfile(owner, [](const DestinyInfo& destiny) { return make<RecruitDestinyItem>(destiny); }) {}

RecruitProfile::RecruitProfile(TouchLayer* owner, const DestinyCell& destinyCell)
    : RecruitProfile(owner, destinyCell, Look{}) {}

// The parts must exist before updateInfo is called, since it writes to them without checking. The
// owner is kept as a plain pointer and is used again whenever skills are shown, so it has to
// outlive the board's updates.
RecruitProfile::RecruitProfile(TouchLayer* owner, const DestinyCell& destinyCell, const Look& look)
    : Sprite("image/ui/recruit_detail_bg.jpg"), m_owner(owner), m_look(look) {
    addFigure();
    addAttributes();
    m_skillRow = ui::node(this, look.skillRow);
    // The callbacks read m_destinies at the time the table asks, so a new list needs only a
    // reload. `destinyCell` is captured by copy because rows are made long after the constructor's
    // argument is gone.
    m_destinyTable = ui::table(this, {360, 3, kDestinyCell.width, 180}, owner->controlPriority(),
                               {.size = kDestinyCell,
                                .count = [this] { return static_cast<int>(m_destinies.size()); },
                                .make = [this, destinyCell](int index) { return destinyCell(*m_destinies[index]); },
                                .corner = Vec2(0, 4)});
    // The tooltip hangs on the dialog or the given parent, not on the board, so its position must
    // be converted into that parent's space when it is shown.
    Node* tipParent = look.tipParent ? look.tipParent : owner;
    m_skillTips = ui::place(tipParent, make<RecruitSkillTips>(look.tipWidths)).z(200).hidden();
    owner->onAnyTouch(weakCall(this, &RecruitProfile::hideTips));
}

void RecruitProfile::addFigure() {
    ui::sprite(this, "recruit_figure_bg.png", {168, 315});
    m_figure = ui::place(this, make<IdleFigure>(), m_look.figure).scale(1.2f);
    Sprite* plate = ui::sprite(this, "occupation_flag_bg_1.png", m_look.flagPlate).scale(0.9f);
    m_occupationFlag = ui::sprite(plate, "flag_warrior.png").scale(0.8f);
    m_star = ui::place(this, Sprite::create(), m_look.star).scale(0.85f);
}

void RecruitProfile::addAttributes() {
    // Values share one height and differ only in x. Anchored left, a longer number grows to the
    // right and keeps clear of the icon before it.
    const auto addValue = [this](float x) {
        Label* value = ui::bitmapLabel(this, "", {x, 359});
        if (m_look.valuesFromLeft) {
            value->setAnchorPoint(Anchor::left);
            value->setScale(0.9f);
        }
        return value;
    };
    m_name = ui::label(this, "", 24, m_look.name).anchor(Anchor::left);
    m_attackIcon = ui::sprite(this, "icon_attack_1.png", m_look.attackIcon);
    m_attack = addValue(m_look.valueX[0]);
    m_defence = addValue(m_look.valueX[1]);
    m_health = addValue(m_look.valueX[2]);
    // Only the defence and health icons can be left out. With the default look they stand 24
    // before their values, at 558 and 688; the attack icon is a member because updateInfo changes
    // it with the occupation.
    if (!m_look.valueIcons) return;
    ui::sprite(this, "icon_defence.png", {m_look.valueX[1] - 24, 360});
    ui::sprite(this, "icon_health.png", {m_look.valueX[2] - 24, 360});
}

void RecruitProfile::updateInfo(const MonsterInfo& monster) {
    m_figure->show(monster.getModelId());
    m_star->setPicture(fmt::format("icon_star_lv_{}.png", monster.getStar()));
    m_name->setText(monster.getName());
    m_name->setColor(Util::getLevelColor(monster.getStar()));
    ui::showOccupationFlag(m_occupationFlag, monster.getOccupationId());
    ui::showAttackIcon(m_attackIcon, monster.getOccupationId());
    m_attack->setText(fmt::format("{}-{}", monster.getAttackPointMin(), monster.getAttackPointMax()));
    m_defence->setText(std::to_string(monster.getDefencePoint()));
    m_health->setText(std::to_string(monster.getHealthPoint()));
    showSkills(monster);
    showDestinies(monster);
}

void RecruitProfile::showSkills(const MonsterInfo& monster) {
    m_skillRow->removeAllChildren();
    for (float x = 0; const Ref<SkillInfo>& skill : monster.getSkillArray()) {
        Node* item = ui::place(m_skillRow, make<RecruitSkillItem>(*skill), {x, 0});
        // The handler keeps the skill's id, and the tooltip looks the skill up again when tapped.
        // The item is passed along as the thing to stand beside.
        m_owner->onTap(item, [this, item, skillId = skill->getId()] { showSkillTips(skillId, item); });
        x += kSkillSpacing;
    }
}

// The text must be set before the place is computed, because the tooltip's size follows from it.
// The place is found in world coordinates, where skill and screen can be compared, and then
// converted for the tooltip's parent.
void RecruitProfile::showSkillTips(int skillId, const Node* beside) {
    m_skillTips->updateInfo(skillId);
    const Vec2 world = placeTip(beside->getWorldBoundingBox(), m_skillTips->getWorldBoundingBox().size,
                                TipSide::leftCentered, ui::visibleRect(), m_look.tipHold);
    m_skillTips->setPosition(m_skillTips->getParent()->toNodeSpace(world));
    m_skillTips->setVisible(true);
}

void RecruitProfile::moveSkillRow(Vec2 position) {
    m_skillRow->setPosition(position);
}

void RecruitProfile::hideTips() {
    m_skillTips->setVisible(false);
}

// Ids without a destiny in the master data are dropped, so three ids of which one is unknown give
// two rows. The reload has to follow the refill, since the table's rows are indices into this
// list.
void RecruitProfile::showDestinies(const MonsterInfo& monster) {
    m_destinies.clear();
    for (const int destinyId : monster.getDestinyIds()) {
        if (DestinyInfo* destiny = masterData()->getDestinyInfo(destinyId)) m_destinies.emplace_back(destiny);
    }
    m_destinyTable->reloadData();
}
