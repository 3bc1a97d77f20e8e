#pragma once

#include "Scene/Battle/Hud/OneTeamMenuLayer.h"

class BossBloodBar;
class MiniMap;
class SkillDbmBar;

/// The display of a battle against a boss: its health, its enrage, the warnings of its skills and the minimap.
class BossMenuLayer : public OneTeamMenuLayer {
public:
    /// The boss has entered combat; it is enraged from `enrageStart` seconds from now, for `enrageDuration` seconds.
    virtual void showBossBloodBar(float health, float enrageStart, float enrageDuration);
    void hideBossBloodBar();
    void updateBossBloodInfo(float health);
    void changeBossBloodInfo(float change);

    /// Warns of a skill that comes in so many seconds, unless that is 0.
    void showCDDbm(const std::string& text, int skillId, float seconds);
    /// Warns of a skill that comes when the boss's health has fallen from `start` to `trigger` percent.
    void showHPDbm(const std::string& text, int skillId, float start, float trigger);

    void updateMiniMapPosition(Vec2 position);
    void stop() override;
    /// Marks the hero's icon dead with the count-down to its revival. Nothing calls it: a dungeon's icons do this by
    /// themselves at no health, and the guild boss's have no revival.
    void setDeath(int heroId);

protected:
    /// The boss's bar starts hidden.
    explicit BossMenuLayer(OneTeamBattleLayer* layer);

    BossBloodBar* bossBar() const { return m_bossBar; }
    /// Names the boss and gives it its full health; a current health of 0 means full.
    void showBoss(int monsterId, float health = 0);
    /// The map button, and a quit button that asks the question of that text before it calls `onQuit`.
    void addButtons(const char* questionKey, const std::function<void()>& onQuit);
    void startEnrageClock(float start, float duration);

private:
    void addEnrageEffects();
    void updateEnrage(float dt);
    void showEnrage();
    void showKB();
    void hideEnrage();
    void stopWarnings();

    SkillDbmBar* addWarning(SkillDbmBar* bar);
    void skillDbmBarEndCB(SkillDbmBar* bar);
    void relocationSkillDbmBar();
    void mapTouched();

    BossBloodBar* m_bossBar;
    SkillDbmBar* m_enrageBar;
    std::vector<SkillDbmBar*> m_warnings;
    MiniMap* m_miniMap;

    Armature* m_enrageFlare;
    Armature* m_enrageGlow;
    Armature* m_enrageScreen;
    float m_enrageStart = 0;
    float m_enrageEnd = 0;
    float m_enrageClock = 0;
    bool m_enrageShown = false;
};
