/*
 * Runs battles between two hero teams, and on top of them a match of several rounds. Each team is
 * both held by the battle and enlisted with its controller, and the result comes from which team
 * has run out of heroes. In a match, checkBattleResult turns a round's result into either the
 * match's result or a pause; nextRound then clears the field, and updateEntity brings in new teams
 * and ends the pause.
 */
#include "AI/Controller/TwoTeamBattles.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/RecordLists.h"

namespace {

// A side with this many rounds has the match, so a third round is played only at one each.
constexpr int kRoundsThatDecide = 2;

}  // namespace

TwoTeamBattleEntity* TwoTeamBattleEntity::create(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent) {
    return make<TwoTeamBattleEntity>(map, player, opponent);
}

TwoTeamBattleEntity::TwoTeamBattleEntity(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent)
    : BattleController(map, Relays()) {
    setTeams(player, opponent);
}

TwoTeamBattleEntity::~TwoTeamBattleEntity() = default;

// Serves the constructor and each later round; assigning the members lets go of the teams held
// before.
void TwoTeamBattleEntity::setTeams(HeroTeamEntity* player, HeroTeamEntity* opponent) {
    m_player = player;
    m_opponent = opponent;
    enlist(*player);
    enlist(*opponent);
}

HeroTeamEntity* TwoTeamBattleEntity::getHeroTeamEntityTarget(BattleSide side) const {
    if (side == BattleSide::player) return m_opponent;
    return side == BattleSide::opponent ? m_player.get() : nullptr;
}

std::vector<GameEntity*> TwoTeamBattleEntity::getOpponentsOf(const HeroEntity& hero) const {
    HeroTeamEntity* team = getHeroTeamEntityTarget(hero.getSide());
    if (!team) return {};
    const std::vector<HeroEntity*> heroes = team->getAllHeroEntityArray();
    return {heroes.begin(), heroes.end()};
}

void TwoTeamBattleEntity::removeFromTeam(GameEntity& fighter) {
    const BattleSide side = fighter.asHero()->getSide();
    if (side == BattleSide::player) m_player->removeUselessEntity(&fighter);
    if (side == BattleSide::opponent) m_opponent->removeUselessEntity(&fighter);
}

BattleResult TwoTeamBattleEntity::checkBattleResult() {
    // The player's team is looked at first, which is what makes a simultaneous wipe-out a loss.
    if (m_player->getAllHeroEntityArray().empty()) return announce(BattleResult::lost);
    if (m_opponent->getAllHeroEntityArray().empty()) return announce(BattleResult::won);
    return BattleResult::running;
}

void TwoTeamBattleEntity::updateFighters(float dt) {
    m_player->updateGame(dt);
    m_opponent->updateGame(dt);
}

// Team campaign

TeamCompaignBattleEntity* TeamCompaignBattleEntity::create(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent) {
    return make<TeamCompaignBattleEntity>(map, player, opponent);
}

TeamCompaignBattleEntity::TeamCompaignBattleEntity(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent)
    : TwoTeamBattleEntity(map, player, opponent) {}

TeamCompaignBattleEntity::~TeamCompaignBattleEntity() = default;

void TeamCompaignBattleEntity::setHeroArray(const std::vector<PlayerHero*>& round2,
                                            const std::vector<PlayerHero*>& round3) {
    // The keys are round numbers as m_round counts them. Round 1 has no entry, so
    // getOpponentHeroArray finds nothing for it.
    m_opponentsByRound[2].assign(round2.begin(), round2.end());
    m_opponentsByRound[3].assign(round3.begin(), round3.end());
}

std::vector<PlayerHero*> TeamCompaignBattleEntity::getOpponentHeroArray() const {
    const auto found = m_opponentsByRound.find(m_round);
    return found == m_opponentsByRound.end() ? std::vector<PlayerHero*>() : borrowed(found->second);
}

void TeamCompaignBattleEntity::nextRound() {
    const std::array teams{getHeroTeamEntity0(), getHeroTeamEntity1()};
    for (HeroTeamEntity* team : teams) {
        for (HeroEntity* hero : team->getAllHeroEntityArray()) hero->clear();
    }
    // Left registered, the last round's heroes would still take the blows on their way to them, and the display
    // would show those on the same heroes of the next round.
    for (GameEntity* fighter : getFighters()) EntityManager::sharedInstance()->removeEntity(fighter);
    // Emptied only now, because the loop that clears the heroes still had to read them from their
    // teams.
    for (HeroTeamEntity* team : teams) team->removeAllEntity();
    // Also off the map, which stays for the next round: forgotten effects would go on showing there.
    SkillSpriteManager::sharedInstance()->removeAll();
    // The count rises before updateEntity, so that getOpponentHeroArray already gives the coming
    // round's heroes while its teams are being made.
    ++m_round;
    m_betweenRounds = true;
}

void TeamCompaignBattleEntity::updateEntity(HeroTeamEntity* player, HeroTeamEntity* opponent) {
    // Has to come before setTeams, which enlists the new fighters.
    emptyLists();
    setTeams(player, opponent);
    getListener().updateBattleManu();
    m_roundWon = false;
    m_betweenRounds = false;
}

BattleResult TeamCompaignBattleEntity::checkBattleResult() {
    // The teams are empty after nextRound, so without this return the check below would count the
    // pause as another lost round.
    if (m_betweenRounds) return BattleResult::betweenRounds;
    const BattleResult round = TwoTeamBattleEntity::checkBattleResult();
    if (round == BattleResult::running) return round;

    const bool won = round == BattleResult::won;
    if (won) ++m_wins;
    // Rounds that were not won were lost, the current one included. Losing round 2 after winning
    // round 1 gives 2 - 1 = 1, so the match goes on; losing round 3 as well gives 3 - 1 = 2, which
    // decides it.
    const int roundsGoneThisWay = won ? m_wins : m_round - m_wins;
    if (roundsGoneThisWay >= kRoundsThatDecide) return round;
    m_roundWon = won;
    return BattleResult::roundOver;
}
