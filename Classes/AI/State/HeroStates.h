/*
 * Gives every hero state a type name with a sharedInstance(), whichever way the state is made. The
 * states that each mode has are only aliases, which look up their object through heroState by
 * battle type and role. The three walking states are real classes, exist once, and serve the
 * battles against monsters alone. A major hero in HeroMoveState draws the others into
 * HeroFollowState; one that has stopped is caught up with in HeroApproachState. All three plan a
 * route on entry, walk it frame by frame and end through the hero's finishMove.
 */
#pragma once

#include "AI/Entity/HeroEntity.h"

/// The state with that role in that battle mode. The modes against monsters share one family of states, and each
/// two-team mode has its own.
HeroState* heroState(BattleType type, HeroRole role);

/// Names one state of a family.
template <BattleType type, HeroRole role>
struct HeroStateOf {
    // Makes no object of its own. It offers the same call as the walking states below, so code
    // that changes or tests a state need not know which kind it deals with.
    static HeroState* sharedInstance() { return heroState(type, role); }
};

// Against monsters. Heroes of every mode die in this family's states.
using HeroInitialState = HeroStateOf<BattleType::mission, HeroRole::initial>;
using HeroGlobalState = HeroStateOf<BattleType::mission, HeroRole::global>;
using HeroStandState = HeroStateOf<BattleType::mission, HeroRole::stand>;
using HeroChaseState = HeroStateOf<BattleType::mission, HeroRole::chase>;
using HeroAttackState = HeroStateOf<BattleType::mission, HeroRole::attack>;
using HeroLeapState = HeroStateOf<BattleType::mission, HeroRole::leap>;
using HeroDieState = HeroStateOf<BattleType::mission, HeroRole::die>;
using HeroDeadState = HeroStateOf<BattleType::mission, HeroRole::dead>;

/// The major hero walks to where the player tapped.
class HeroMoveState final : public HeroState, public Shared<HeroMoveState> {
public:
    HeroMoveState() : HeroState("HeroMoveState", Messaging::declined) {}
    // Drops the target and plans a route to the hero's target position, which must therefore be
    // set before the state is entered.
    void enter(HeroEntity* hero) override;
    // Ends the move once no way points are left. The hero walks at its real move speed, without
    // the bonus that the other two states add for lagging behind.
    void execute(HeroEntity* hero, float dt) override;
};

/// A hero that has fallen far behind catches up with a major hero that is not walking.
class HeroApproachState final : public HeroState, public Shared<HeroApproachState> {
public:
    HeroApproachState() : HeroState("HeroApproachState", Messaging::declined) {}
    // Heads for the formation place of the hero's index, clamped to the places there are: a
    // negative index takes the first place and one too high the last. Without a major hero nothing
    // is planned, and execute then ends the state.
    void enter(HeroEntity* hero) override;
    // Ends within 300 of the major hero's body, that is below 350 for a radius of 50. The target
    // position remembers where the major hero was when the route was planned, so a new route is
    // planned only after it has moved.
    void execute(HeroEntity* hero, float dt) override;
};

/// A hero keeps its place behind the walking major hero.
class HeroFollowState final : public HeroState, public Shared<HeroFollowState> {
public:
    HeroFollowState() : HeroState("HeroFollowState", Messaging::declined) {}
    // Stores the major hero's own position as the target position, though the route leads to the
    // follow place. A follow place equal to the zero vector counts as none, and the route is left
    // as it was.
    void enter(HeroEntity* hero) override;
    // Goes on while the major hero walks or stands, so a short halt does not break up the
    // formation, and ends as soon as it does anything else, such as chase a monster. The speed
    // bonus grows from the gap to the major hero's body: 250 away with a radius of 50 counts as a
    // lag of 200.
    void execute(HeroEntity* hero, float dt) override;
    // Runs however the state is left. The mark changes how the hero picks its next monster in
    // missions and the tutorial, and HeroStandState removes it once a monster is found.
    void exit(HeroEntity* hero) override { hero->setJustExitedFollow(true); }
};

// Arena
using HeroCompaignInitialState = HeroStateOf<BattleType::arena, HeroRole::initial>;
using HeroCompaignGlobalState = HeroStateOf<BattleType::arena, HeroRole::global>;
using HeroCompaignStandState = HeroStateOf<BattleType::arena, HeroRole::stand>;
using HeroCompaignChaseState = HeroStateOf<BattleType::arena, HeroRole::chase>;
using HeroCompaignAttackState = HeroStateOf<BattleType::arena, HeroRole::attack>;
using HeroCompaignLeapState = HeroStateOf<BattleType::arena, HeroRole::leap>;
using HeroCompaignDieState = HeroStateOf<BattleType::arena, HeroRole::die>;
using HeroCompaignDeadState = HeroStateOf<BattleType::arena, HeroRole::dead>;

// Expedition
using HeroExpeditionInitialState = HeroStateOf<BattleType::expedition, HeroRole::initial>;
using HeroExpeditionGlobalState = HeroStateOf<BattleType::expedition, HeroRole::global>;
using HeroExpeditionStandState = HeroStateOf<BattleType::expedition, HeroRole::stand>;
using HeroExpeditionChaseState = HeroStateOf<BattleType::expedition, HeroRole::chase>;
using HeroExpeditionAttackState = HeroStateOf<BattleType::expedition, HeroRole::attack>;
using HeroExpeditionLeapState = HeroStateOf<BattleType::expedition, HeroRole::leap>;
using HeroExpeditionDieState = HeroStateOf<BattleType::expedition, HeroRole::die>;
using HeroExpeditionDeadState = HeroStateOf<BattleType::expedition, HeroRole::dead>;

// Guild league
using HeroGuildLeagueInitialState = HeroStateOf<BattleType::guildLeague, HeroRole::initial>;
using HeroGuildLeagueGlobalState = HeroStateOf<BattleType::guildLeague, HeroRole::global>;
using HeroGuildLeagueStandState = HeroStateOf<BattleType::guildLeague, HeroRole::stand>;
using HeroGuildLeagueChaseState = HeroStateOf<BattleType::guildLeague, HeroRole::chase>;
using HeroGuildLeagueAttackState = HeroStateOf<BattleType::guildLeague, HeroRole::attack>;
using HeroGuildLeagueLeapState = HeroStateOf<BattleType::guildLeague, HeroRole::leap>;
using HeroGuildLeagueDieState = HeroStateOf<BattleType::guildLeague, HeroRole::die>;
using HeroGuildLeagueDeadState = HeroStateOf<BattleType::guildLeague, HeroRole::dead>;

// Guild campaign
using HeroGuildCompaignInitialState = HeroStateOf<BattleType::guildCampaign, HeroRole::initial>;
using HeroGuildCompaignGlobalState = HeroStateOf<BattleType::guildCampaign, HeroRole::global>;
using HeroGuildCompaignStandState = HeroStateOf<BattleType::guildCampaign, HeroRole::stand>;
using HeroGuildCompaignChaseState = HeroStateOf<BattleType::guildCampaign, HeroRole::chase>;
using HeroGuildCompaignAttackState = HeroStateOf<BattleType::guildCampaign, HeroRole::attack>;
using HeroGuildCompaignLeapState = HeroStateOf<BattleType::guildCampaign, HeroRole::leap>;
using HeroGuildCompaignDieState = HeroStateOf<BattleType::guildCampaign, HeroRole::die>;
using HeroGuildCompaignDeadState = HeroStateOf<BattleType::guildCampaign, HeroRole::dead>;

// Team campaign
using HeroTeamCompaignInitialState = HeroStateOf<BattleType::teamCampaign, HeroRole::initial>;
using HeroTeamCompaignGlobalState = HeroStateOf<BattleType::teamCampaign, HeroRole::global>;
using HeroTeamCompaignStandState = HeroStateOf<BattleType::teamCampaign, HeroRole::stand>;
using HeroTeamCompaignChaseState = HeroStateOf<BattleType::teamCampaign, HeroRole::chase>;
using HeroTeamCompaignAttackState = HeroStateOf<BattleType::teamCampaign, HeroRole::attack>;
using HeroTeamCompaignLeapState = HeroStateOf<BattleType::teamCampaign, HeroRole::leap>;
using HeroTeamCompaignDieState = HeroStateOf<BattleType::teamCampaign, HeroRole::die>;
using HeroTeamCompaignDeadState = HeroStateOf<BattleType::teamCampaign, HeroRole::dead>;
