#pragma once

#include "AI/BattleTypes.h"
#include "AI/Boss/BossSteps.h"
#include "AI/Boss/BossVoice.h"

class MonsterEntity;
class SkillInfo;
struct BossLines;
struct BossPlan;
struct VoiceRule;

/// The one dungeon monster that runs its script also where it is no boss.
inline constexpr int kYSLMDungeonMonsterId = 440;

/// The scripted side of a monster, chosen by its dungeon or guild monster id. Most monsters have no routine.
class BossScript {
public:
    explicit BossScript(MonsterEntity& monster) : m_monster(monster) {}

    /// Forgets the steps taken and the lines spoken.
    void resetBossSkillFlag();
    /// Sets up the boss's routine. One that was not set up begins with its first attack turn, with its values at 0.
    void initBossData();
    void initGuildBossData();
    /// Starts the script afresh, for the two bosses that forget the fight when they fall idle.
    void resetSkillValues();
    /// The same, by the names of those two bosses.
    void resetHKSkillValue() { resetSkillValues(); }
    void resetHYZWSkillValue() { resetSkillValues(); }

    /// The skill to cast in place of a normal attack, or null. A routine that aims at a hero sets `targetId`.
    SkillInfo* calcBossSkill(EntityId& targetId);
    SkillInfo* calcGuildBossSkill(EntityId& targetId);

    /// Advances the boss clock and the step timers.
    void updateBossData(float dt);
    void updateGuildBossData(float dt);
    /// Queues the voice lines that are due.
    void processBossSound(float dt);
    void processGuildBossSound(float dt);
    /// Stops the voice and speaks the death line.
    void playBossDieSound();
    void playGuildBossDieSound();

    /// The boss clock's reading at which the boss enrages; 0 for one that never does.
    float getBossKBStartTime() const;
    float getGuildBossKBStartTime() const;
    /// How long the enrage lasts.
    float getBossKBLastTime() const;

    /// The boss clock: seconds since the boss was engaged.
    float getBossBattleSecond() const { return m_battleSecond; }
    void resetClock() { m_battleSecond = 0; }

    BossVoice& getVoice() { return m_voice; }

private:
    int dungeonMonsterId() const;
    int guildMonsterId() const;
    void adopt(const BossPlan* plan);
    void adoptWithoutValues(const BossPlan* plan);
    SkillInfo* playTurn(float enrageStart, EntityId& targetId);
    void advance(float dt);
    void rallyWhenNearDeath();
    void driveTutorial();
    void speakDueLines(const BossLines* lines);
    bool isDue(const VoiceRule& rule) const;

    MonsterEntity& m_monster;
    std::optional<BossRoutine> m_routine;
    std::set<const VoiceRule*> m_spokenRules;
    bool m_hasRallied = false;
    BossVoice m_voice;
    float m_battleSecond = 0;
};
