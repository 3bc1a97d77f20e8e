/*
 * Shows the player's heroes on the left and the castellan's skills on the right. Reports about a
 * hero find their icon by hero id, and an id without an icon is ignored. A touch on a skill asks
 * the battle layer to cast it; only after a successful cast does the button cool down and, where
 * the mode wants it, a duration bar appear. Those bars share a small table of places, in which 0
 * marks a free one.
 */
#include "Scene/Battle/Hud/OneTeamMenuLayer.h"

#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Field/OneTeamBattleLayer.h"
#include "Widget/Battle/BattleSkillBtn.h"
#include "Widget/Battle/DBMBar.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kDurationBarSpacing = 35;

}  // namespace

OneTeamMenuLayer::OneTeamMenuLayer(OneTeamBattleLayer* layer) : m_layer(layer), m_menu(ui::menu(this)) {}

Vec2 OneTeamMenuLayer::heroPlace(int index) {
    // Icons are 88 apart: index 0 lies 180 above the middle of the left edge, index 1 at 92, index
    // 5 at -260.
    return ui::visiblePoint(Anchor::left) + Vec2(22, -40 + (5 - 2 * index) * 44);
}

MenuItem* OneTeamMenuLayer::addQuitButton(MenuCallback callback) {
    return ui::button(m_menu, "btn_quit_red.png", ui::visiblePoint(Anchor::topLeft) + Vec2(76, -37),
                      std::move(callback));
}

// ---- Heroes

void OneTeamMenuLayer::addHeroIcons(HERO_STATE state) {
    const std::vector<PlayerHero*> heroes = playerData()->getPlayerHeroBattleArray();
    for (int i = 0; i < std::ssize(heroes); ++i) {
        // Keyed by hero id, which is how all later reports name the hero.
        m_heroIcons[heroes[i]->getId()] = add(HeroBattleIcon::create(state, heroes[i]), heroPlace(i), Anchor::left);
    }
    const PlayerHero* leader = leaderOf(heroes);
    // The icon is used unchecked, which relies on the leader coming from the same list as the
    // icons made above.
    if (leader && leader->getOccupationId() == Occupation::warrior) findHeroIcon(leader->getId())->markMainTank();
}

HeroBattleIcon* OneTeamMenuLayer::findHeroIcon(int heroId) const {
    const auto found = m_heroIcons.find(heroId);
    return found == m_heroIcons.end() ? nullptr : found->second;
}

void OneTeamMenuLayer::updateBloodInfo(int heroId, float health) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->changeHpToValue(health);
}

void OneTeamMenuLayer::changeBloodInfo(int heroId, float change) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->changeHpByValue(change);
}

void OneTeamMenuLayer::setDeath(int heroId) {
    HeroBattleIcon* icon = findHeroIcon(heroId);
    // A second report of the same death is dropped while the icon is already dead.
    if (icon && icon->isAlive()) icon->setDeath();
}

void OneTeamMenuLayer::onHeal(int heroId, float amount) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->onHeal(amount);
}

void OneTeamMenuLayer::showSkill(int heroId, const std::string& skillName) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->showSkill(skillName);
}

void OneTeamMenuLayer::addBuff(int heroId, BuffNode* buff) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->addBuff(buff);
}

void OneTeamMenuLayer::removeBuff(int heroId, BuffNode* buff) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->removeBuff(buff);
}

void OneTeamMenuLayer::stopHeroIcons() {
    for (const auto& [heroId, icon] : m_heroIcons) icon->stop();
}

// ---- The castellan's skills

void OneTeamMenuLayer::addSkillButtons(std::optional<float> durationBarY, bool visible) {
    // Without a height the mode gets no duration bars; `skillTouched` checks this before it adds
    // one.
    m_durationBarY = durationBarY;
    const PlayerManorSkill* equipped = playerData()->getPlayerManorSkill();
    if (!equipped) return;

    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        // An empty slot stays null in m_skillButtons but keeps its place: slot 3 lies at 170 - 2 *
        // 100 = -30 even if slot 2 is empty.
        if (equipped->getSkillId(slot) == 0) continue;
        BattleSkillBtn* button =
            BattleSkillBtn::create(equipped->getSkillId(slot), [this, slot] { skillTouched(slot); });
        button->setOn(true);
        const Vec2 position = ui::visiblePoint(Anchor::right) + Vec2(-55, 170 - (slot - 1) * 100);
        m_skillButtons[slot - 1] = ui::place(m_menu, button, position).visible(visible);
    }
}

BattleSkillBtn* OneTeamMenuLayer::skillButton(int slot) const {
    // Slots count from 1, the array from 0. Out-of-range and empty slots both give null, so
    // callers need one check.
    return slot >= 1 && slot <= kSkillSlots ? m_skillButtons[slot - 1] : nullptr;
}

void OneTeamMenuLayer::showSkillBtn(int slot) {
    if (Node* button = skillButton(slot)) button->setVisible(true);
}

void OneTeamMenuLayer::skillTouched(int slot) {
    BattleSkillBtn* button = skillButton(slot);
    if (!button || button->inCD()) return;
    const int skillId = button->getCastellanSkillId();
    logInfo("Skill Touch {}", skillId);
    // A refused cast leaves the button ready for another try.
    if (!m_layer->playCastellanSkill(skillId)) return;
    button->setCD();
    if (m_durationBarY) addDBM(skillId);
}

void OneTeamMenuLayer::addDBM(int castellanSkillId) {
    CastellanSkillDBM* bar = add(CastellanSkillDBM::create());
    bar->updateInfo(castellanSkillId);
    // The end callback frees the place taken below; without it the table would fill up and later
    // bars would find none.
    bar->setTarget(weakCall(this, &OneTeamMenuLayer::DBMEnd));

    const auto free = std::ranges::find(m_durationSlots, 0);
    if (free == m_durationSlots.end()) return;
    *free = castellanSkillId;
    // The first free place is used: from a height of 120 the bars lie at 120, 85 and so on
    // downwards.
    const float y = *m_durationBarY - (free - m_durationSlots.begin()) * kDurationBarSpacing;
    bar->setPosition(ui::visiblePoint(Anchor::bottom) + Vec2(0, y));
}

void OneTeamMenuLayer::DBMEnd(DBMBar* bar) {
    // The place is found by skill id, since the table holds ids and not bars. The other bars stay
    // where they are, and the next cast fills the gap.
    const auto slot = std::ranges::find(m_durationSlots, static_cast<CastellanSkillDBM*>(bar)->getCastellanSkillId());
    if (slot != m_durationSlots.end()) *slot = 0;
    bar->removeFromParent();
}

void OneTeamMenuLayer::stop() {
    for (BattleSkillBtn* button : m_skillButtons) {
        // Empty slots are null. The hero icons go on; a display that wants them halted calls
        // `stopHeroIcons` as well.
        if (button) button->stop();
    }
}
