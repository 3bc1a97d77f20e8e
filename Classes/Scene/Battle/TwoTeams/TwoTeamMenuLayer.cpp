/*
 * Keeps a column of hero icons for each of the two battle sides and passes what happens to a hero
 * on to that hero's icon. updateInfo fills the columns through addHeroIcon, and clearHeroIcons
 * empties them. In between, the report methods look their icon up with findHeroIcon, which needs
 * both the side and the hero id. Icons are appended, so a second updateInfo without clearHeroIcons
 * puts its icons below the first ones.
 */
#include "Scene/Battle/TwoTeams/TwoTeamMenuLayer.h"

#include "AI/Entity/HeroEntity.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/BattleRules.h"
#include "Util/RecordLists.h"
#include "Widget/Battle/HeroBattleIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kIconSpacing = 90;
}  // namespace

TwoTeamMenuLayer::TwoTeamMenuLayer(MenuCallback onQuit, MenuCallback onReturn)
    : m_onQuit(std::move(onQuit)), m_onReturn(std::move(onReturn)) {
    m_clock =
        ui::bitmapLabel(this, "90", ui::visiblePoint(Anchor::top) + Vec2(0, -37), "font/battle_number_yellow.fnt");
    ui::button(ui::menu(this), "btn_quit_red.png", ui::visiblePoint(Anchor::topLeft) + Vec2(76, -37),
               {this, &TwoTeamMenuLayer::backClicked});
}

void TwoTeamMenuLayer::updateInfo(const std::vector<HeroEntity*>& side0, const std::vector<HeroEntity*>& side1,
                                  const IconMaker& makeIcon) {
    for (const auto& [side, team] : {std::pair{BattleSide::player, &side0}, std::pair{BattleSide::opponent, &side1}}) {
        std::vector<PlayerHero*> heroes;
        for (const HeroEntity* member : *team) heroes.push_back(member->getPlayerHero());
        // The leader is picked from the whole team before the icons are made, then matched by
        // pointer below. A leader of another occupation than warrior leaves its side without a
        // main tank mark.
        const PlayerHero* leader = leaderOf(heroes);
        for (const PlayerHero* hero : heroes) {
            HeroBattleIcon* icon =
                makeIcon ? makeIcon(side, *hero) : HeroBattleIcon::create(HERO_STATE::twoTeams, hero);
            addHeroIcon(side, icon);
            if (hero == leader && hero->getOccupationId() == Occupation::warrior) icon->markMainTank();
        }
    }
}

// The column's size is read before the icon is pushed, so it counts the icons already above: the
// first goes 185 over the middle of the screen edge, the second 95, the third 5 and the fourth 85
// below it.
void TwoTeamMenuLayer::addHeroIcon(BattleSide side, HeroBattleIcon* icon) {
    const bool defends = side == BattleSide::opponent;
    if (defends) icon->setDefender(true);
    const Vec2 edge =
        defends ? ui::visiblePoint(Anchor::right) + Vec2(-122, 0) : ui::visiblePoint(Anchor::left) + Vec2(22, 0);
    auto& column = m_icons[side];
    column.push_back(add(icon, edge + Vec2(0, 185 - kIconSpacing * column.size()), Anchor::left));
}

void TwoTeamMenuLayer::clearHeroIcons() {
    // The exchange leaves m_icons empty before the first icon is removed, so no lookup can find an
    // icon that is on its way out.
    for (const auto& [side, column] : std::exchange(m_icons, {})) {
        for (HeroBattleIcon* icon : column) icon->removeFromParent();
    }
}

std::vector<HeroBattleIcon*> TwoTeamMenuLayer::getHeroIcons(BattleSide side) const {
    // A side without icons has no entry; find keeps the lookup const, where operator[] would add
    // one. The caller gets a copy of the list.
    const auto found = m_icons.find(side);
    return found == m_icons.end() ? std::vector<HeroBattleIcon*>() : found->second;
}

// Each side's icons are looked up apart: the two players' records may share an id, and one dictionary for both sides
// would give every report for that id to the opponent's icon.
HeroBattleIcon* TwoTeamMenuLayer::findHeroIcon(BattleSide side, int heroId) const {
    return firstOf(getHeroIcons(side), [heroId](const HeroBattleIcon* icon) { return icon->getHeroId() == heroId; });
}

void TwoTeamMenuLayer::updateBloodInfo(BattleSide side, int heroId, float health) {
    if (HeroBattleIcon* icon = findHeroIcon(side, heroId)) icon->changeHpToValue(health);
}

void TwoTeamMenuLayer::setDeath(BattleSide side, int heroId) {
    HeroBattleIcon* icon = findHeroIcon(side, heroId);
    // The check lets a repeated death report pass without running the icon's death a second time.
    if (icon && icon->isAlive()) icon->setDeath();
}

void TwoTeamMenuLayer::onHeal(BattleSide side, int heroId, float amount) {
    if (HeroBattleIcon* icon = findHeroIcon(side, heroId)) icon->onHeal(amount);
}

void TwoTeamMenuLayer::showSkill(BattleSide side, int heroId, const std::string& skillName) {
    if (HeroBattleIcon* icon = findHeroIcon(side, heroId)) icon->showSkill(skillName);
}

void TwoTeamMenuLayer::addBuff(BattleSide side, int heroId, BuffNode* buff) {
    if (HeroBattleIcon* icon = findHeroIcon(side, heroId)) icon->addBuff(buff);
}

void TwoTeamMenuLayer::removeBuff(BattleSide side, int heroId, BuffNode* buff) {
    if (HeroBattleIcon* icon = findHeroIcon(side, heroId)) icon->removeBuff(buff);
}

void TwoTeamMenuLayer::setLeftBattleTime(float seconds) {
    // Time below zero shows as 0, and the rest is rounded to whole seconds: 59.6 gives "60", 0.4
    // gives "0".
    m_clock->setText(fmt::format("{:.0f}", std::max(0.0f, seconds)));
}

void TwoTeamMenuLayer::setScore(int rounds, int wins) {
    // The label is made at the first score, so a battle that reports none has no score line. With
    // 3 rounds and 2 wins it reads "2:1".
    if (!m_score)
        m_score = ui::bitmapLabel(this, "", m_clock->getPosition() + Vec2(0, -45), "font/team_compaign_font.fnt");
    m_score->setText(fmt::format("{}:{}", wins, rounds - wins));
}
