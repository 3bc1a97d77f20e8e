#pragma once

#include "Platform/SdkClient.h"
#include "Scene/Battle/Result/DamageResultLayer.h"

class DungeonBattleLayer;

/// The result of a dungeon's battle. The server knows it already, from the kills.
class DungeonResultLayer : public DamageResultLayer, public SdkClient {
public:
    static void DungeonResultSucceedOn(DungeonBattleLayer* battle);
    static void DungeonResultFailOn(DungeonBattleLayer* battle);

    DungeonResultLayer(DungeonBattleLayer* battle, bool won);

    /// Offers the victory to the platform for sharing, which is rewarded with energy. No button does this.
    void share();
    void onShareSuccess() override;
    /// Does nothing.
    void winSound() {}

private:
    void addVictory();
    void addDefeat();
    /// Whether the dungeon can be fought again from here.
    bool isRepeatable() const;
    bool isInProgress() const;
    void guideCheck();

    void returnTouched();
    void againTouched();
    void resetTouched();
    void resetDungeonSuccessed(const char* body);
    void addEnergySuccess(const char* body);

    Weak<DungeonBattleLayer> m_battle;
    int m_dungeonId;
};
