#pragma once

#include "Widget/Icon/PictureRequest.h"

class BuffNode;
class BuffRow;
class GraySprite;
class PlayerHero;

/// The battle that a hero's icon serves. Missions count kills, and in dungeons the fallen come back.
enum class HERO_STATE { mission = 0, dungeon = 1, twoTeams = 2, guildBoss = 3, expedition = 4 };

/// A hero's portrait in a battle's display, with its health, buffs and kills. It keeps its own copy of the health.
class HeroBattleIcon : public Sprite {
public:
    /// The hero starts with its real health, which is `factor` of its full health.
    static HeroBattleIcon* create(HERO_STATE state, const PlayerHero* hero, float factor = 1);
    HeroBattleIcon(HERO_STATE state, const PlayerHero& hero, float factor);

    int getHeroId() const { return m_heroId; }
    /// For the side at the right of the screen, whose buffs are laid out to the left.
    void setDefender(bool defender);
    void markMainTank();

    // Health. At exactly 0 the hero dies.
    void setBloodInfo(float current, float maximum);
    void changeHpToValue(float value);
    void changeHpByValue(float change);
    /// Redraws the bars and the warning after a change; at exactly 0 the hero dies.
    void updateBloodInfo();
    /// In ten-thousandths of the full health.
    int getPecentageX() const;

    // Death
    bool isAlive() const { return m_life == Life::alive; }
    void setDeath();
    /// The hero comes back after counting down from `seconds`.
    void setDeath(int seconds);
    /// Brings the hero back to life.
    void reset();
    /// Freezes the count-down.
    void stop();

    // Events
    void onHeal(float amount);
    void showSkill(const std::string& skillName);
    void addKill(int count);
    int getKill() const { return m_kills; }
    void addBuff(const BuffNode* buff);
    void removeBuff(const BuffNode* buff);
    void clearBuff();

private:
    enum class Life { alive, dead, reviving };

    void addHealthBars();
    void addMarks();
    void showPic(Texture* texture);
    void showHealth(float percentage);
    void showDeath(Life life);
    void updateRevive();
    void popUp(Node* label, float scale);
    BuffRow* rowOf(const BuffNode& buff) const;

    HERO_STATE m_state;
    int m_heroId;
    Life m_life = Life::alive;
    float m_current;
    float m_maximum;
    int m_kills = 0;
    int m_reviveSeconds = 0;
    PictureRequest m_request;

    GraySprite* m_portrait;
    ProgressTimer* m_bar;
    ProgressTimer* m_trail;
    Node* m_warning;
    Armature* m_healing;
    Sprite* m_mark;
    Label* m_killCount;
    Label* m_reviveCount;
    BuffRow* m_buffs;
    BuffRow* m_debuffs;
};
