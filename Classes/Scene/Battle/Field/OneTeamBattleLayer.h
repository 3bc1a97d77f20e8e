#pragma once

#include "AI/Controller/BaseBattleEntity.h"
#include "Scene/Battle/Field/BattleBaseLayer.h"
#include "Scene/Battle/Field/HeroIntro.h"

class OneTeamMenuLayer;

/// A battle of the player's heroes against monsters: the camera follows the leader, and a tap is an order. Each mode
/// keeps its own states and builds its `update` from the steps below.
class OneTeamBattleLayer : public BattleBaseLayer {
public:
    /// Answers whether the skill was cast.
    bool playCastellanSkill(int castellanSkillId);
    /// Attacks the monster at that point of the screen, or walks there.
    void touchAtPoint(Vec2 point) { m_battle->touchAtPoint(point); }
    /// On the map; (0, 0) without a leader.
    Vec2 getMajorHeroPosition() const;
    // For the minimap
    const std::string& getMapName() const;
    Size getMapSize() const;

    /// The display that lies over this layer. Every scene gives its layer one before anything is reported.
    void setMenuLayer(OneTeamMenuLayer* hud);

    // The heroes' reports, each passed on to the display.
    void updateBloodInfo(BattleSide side, int heroId, float health) override;
    void changeBloodInfo(BattleSide side, int heroId, float change);
    void onHeal(BattleSide side, int heroId, float amount) override;
    void showSkill(BattleSide side, int heroId, const std::string& skillName) override;
    void setDeath(BattleSide side, int heroId) override;
    void addBuff(BattleSide side, int heroId, BuffNode* buff) override;
    void removeBuff(BattleSide side, int heroId, BuffNode* buff) override;

protected:
    OneTeamBattleLayer(BaseBattleEntity* battle, SceneIdentifier screen, int touchPriority, bool introVoice);

    BaseBattleEntity* battle() const { return m_battle; }
    OneTeamMenuLayer* menuLayer() const { return m_hud; }

    /// One frame of the heroes' appearance; true when it is over.
    bool stepIntro(float dt);
    /// One frame of the battle, after which the camera follows if it goes on.
    BattleResult stepBattle(float dt);
    virtual void updateMapPosition(float dt, bool asynchronously);
    /// The point of the map that the camera keeps in the middle.
    virtual Vec2 getCameraFocus() const { return getMajorHeroPosition(); }

    void placeCamera() override { updateMapPosition(0, false); }
    void onTap(Vec2 point) override { touchAtPoint(point); }

private:
    EntityId leaderId() const;

    BaseBattleEntity* m_battle;  // owned by the base
    Weak<OneTeamMenuLayer> m_hud;
    HeroIntro m_intro;
    EntityId m_followedHeroId;
};

/// Makes a battle's scene of its layer and the display above it.
template <class SceneKind>
SceneKind* makeBattleScene(OneTeamBattleLayer* layer, auto* hud) {
    auto* scene = make<SceneKind>();
    scene->addChild(layer);
    scene->addChild(hud);
    layer->setMenuLayer(hud);
    return scene;
}
