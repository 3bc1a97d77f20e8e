#pragma once

#include "AI/BattleTypes.h"

#include <string>

class BuffNode;

/// All that a battle tells its screen and asks of it. A screen overrides what its mode shows.
/// A `heroId` is the id of the hero's record; the side is `none` in battles against monsters.
class BattleListener {
public:
    virtual ~BattleListener() = default;

    /// A listener that shows nothing, for a battle whose screen is not there.
    static BattleListener& silent();

    /// Whether the opening is over. Until then no wave arrives, and two teams only stand.
    virtual bool isFighting() const { return false; }

    // Heroes

    virtual void updateBloodInfo(BattleSide, int /*heroId*/, float /*health*/) {}
    virtual void onHeal(BattleSide, int /*heroId*/, float /*amount*/) {}
    virtual void showSkill(BattleSide, int /*heroId*/, const std::string& /*skillName*/) {}
    virtual void setDeath(BattleSide, int /*heroId*/) {}
    virtual void addBuff(BattleSide, int /*heroId*/, BuffNode*) {}
    virtual void removeBuff(BattleSide, int /*heroId*/, BuffNode*) {}

    // Missions and the tutorial

    virtual void addKillCount(int /*heroId*/, int /*count*/) {}
    /// So many monster groups have just arrived.
    virtual void addWaveInfo(int /*groups*/) {}
    virtual void updateBuildBloodInfo(float /*health*/) {}
    /// The building's explosion is over: time for the defeat screen.
    virtual void ancientBloomCallback() {}

    // Bosses, and the damage statistics

    virtual void addBattleCount(int /*heroId*/, int /*damage*/) {}
    virtual void clearBattleCount() {}
    virtual void showBossBloodBar(float /*health*/, float /*enrageStart*/, float /*enrageDuration*/) {}
    virtual void updateBossBloodInfo(float /*health*/) {}
    virtual void hideBossBloodBar() {}
    /// Warns of a boss's skill that comes in so many seconds.
    virtual void showCDDbm(const std::string& /*skillName*/, int /*skillId*/, float /*seconds*/) {}
    /// Warns of a boss's skill that comes when its health has fallen from the upper to the lower percent.
    virtual void showHPDbm(const std::string& /*text*/, int /*skillId*/, float /*upper*/, float /*lower*/) {}

    // Dungeons

    /// A kill that the server must learn of.
    virtual void killMonster(int /*dungeonId*/, int /*dungeonMonsterId*/) {}
    virtual void killBoss(int /*dungeonId*/, int /*dungeonMonsterId*/) {}
    /// Whether this is the tutorial's scripted dungeon battle, in which ordinary kills are not reported.
    virtual bool isGuideBattle() const { return false; }
    /// Called in every frame of combat of the scripted battle, which times its third step by it.
    virtual void onGuideCombatFrame(float /*dt*/) {}
    /// The last step that the scripted battle has reached; 0 in any other battle.
    virtual int getGuideFlag() const { return 0; }
    /// The boss's clock or health calls for step 5, 7 or 9 of the scripted battle, which becomes the guide flag.
    virtual void guideBattleStep(int /*step*/) {}

    // Guild boss

    /// The server has ended the battle: it must no longer be stepped.
    virtual void endBattle() {}
    /// Leaves the screen.
    virtual void exitBattle() {}

    // Team campaign

    /// The teams of the next round are in place.
    virtual void updateBattleManu() {}
};
