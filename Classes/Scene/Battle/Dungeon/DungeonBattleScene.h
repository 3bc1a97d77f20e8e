#pragma once

#include "Scene/Battle/Field/BossBattleLayer.h"
#include "Scene/Battle/Hud/BossMenuLayer.h"

class DungeonBattleEntity;
class DungeonGuide;

/// The screen of a dungeon's battle.
class DungeonBattleScene : public Scene {
public:
    /// With a guide, which must outlive the scene, it is the tutorial's scripted battle.
    static Scene* scene(DungeonBattleEntity* battle, DungeonGuide* guide = nullptr);
};

/// A dungeon's battle, which tells the server of every kill while it runs.
class DungeonBattleLayer : public BossBattleLayer {
public:
    static DungeonBattleLayer* createWithData(DungeonBattleEntity* battle, DungeonGuide* guide = nullptr);
    DungeonBattleLayer(DungeonBattleEntity* battle, DungeonGuide* guide);
    void setDungeonBattleMenuLayer(OneTeamMenuLayer* hud) { setMenuLayer(hud); }

    int getDungeonId() const { return m_dungeonId; }

    void pauseGame() override;
    void resumeGame() override;

    /// The player has confirmed the quit button.
    void back();
    // The result screen's ways on
    void backCallback();
    void playAgainCallback();

    void killMonster(int dungeonId, int dungeonMonsterId) override;
    void killBoss(int dungeonId, int dungeonMonsterId) override;

    bool isGuideBattle() const override { return m_guide != nullptr; }
    int getGuideFlag() const override;
    void guideBattleStep(int step) override;
    void onGuideCombatFrame(float dt) override;

private:
    void onIntroEnded() override;
    void onBattleOver(bool won) override;
    void killMonsterSuccessed(const char* body);
    void killBossSuccessed(const char* body);
    void apiFailed(HttpResponse* response);

    int m_dungeonId;
    DungeonGuide* m_guide;
};

/// The display of a dungeon's battle. In the scripted battle it has no way out, and its skills are hidden at first.
class DungeonBattleMenuLayer : public BossMenuLayer {
public:
    static DungeonBattleMenuLayer* createWithBattleLayer(DungeonBattleLayer* layer);
    explicit DungeonBattleMenuLayer(DungeonBattleLayer* layer);

    void setDungeonId(int dungeonId) { m_dungeonId = dungeonId; }
    /// Once, by the scene: the way out, the heroes, the castellan's skills and the dungeon's boss.
    void updateInfo();

private:
    Weak<DungeonBattleLayer> m_layer;
    int m_dungeonId = 0;
};
