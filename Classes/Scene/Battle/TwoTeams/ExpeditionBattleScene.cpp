/*
 * Runs an expedition fight, in which both sides bring in the blood left to them earlier.
 * `makeHeroIcon` starts each icon at the carried share. At the end `reportEnd` reads the icons
 * back into one map per side and sends both with the outcome. The reply is stored before the
 * result is shown, and a victory lists the player's heroes with the blood they have left.
 */
#include "Scene/Battle/TwoTeams/ExpeditionBattleScene.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Web/WebApi.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Battle/HeroBattleIcon.h"
#include "Widget/Kit/Build.h"

namespace {

using BloodMap = ExpeditionBattleLayer::BloodMap;

class ExpeditionResultLayer : public TwoTeamResultLayer {
public:
    static void ExpeditionResultSucceedOn(ExpeditionBattleLayer* battle) {
        make<ExpeditionResultLayer>(battle, true)->show();
    }
    static void ExpeditionResultFailOn(ExpeditionBattleLayer* battle) {
        make<ExpeditionResultLayer>(battle, false)->show();
    }

    // Only a victory reads the blood map. `reportEnd` has refreshed the battle's maps by then,
    // before the request whose answer opens this layer.
    ExpeditionResultLayer(ExpeditionBattleLayer* battle, bool won) : TwoTeamResultLayer(battle, Entrance::atFullSize) {
        won ? addVictory(battle->getCurrentHeroBloodMap()) : addDefeat();
    }

private:
    void addVictory(const BloodMap& heroes) {
        addVictoryBanner();
        ui::sprite(this, "expedition_icon_success.png", summaryPlace());
        int index = 0;
        // A map iterates by key, so the cards stand in ascending order of hero id, not in that of
        // the formation.
        for (const auto& [heroId, blood] : heroes) addCard(heroId, blood, cardPlace(index++));
    }

    void addCard(int heroId, int blood, Vec2 place) {
        Sprite* card = ui::sprite(this, "hero_border_2.png", place);
        // The portrait starts without a picture and gets one only if the player's data still holds
        // the hero; the blood bar is drawn either way.
        BasePic* portrait = ui::remotePicture(card, "", card->getContentCenter());
        portrait->setDie(blood == 0);
        if (const PlayerHero* hero = playerData()->getPlayerHeroById(heroId))
            portrait->setPic(pictures::portrait(hero->getModelId()), 255, BasePic::WhileLoading::keep);
        ui::sprite(card, "expediton_icon_blood_title.png", {18, -10});
        ui::place(card,
                  CommonBloodBar::create("expedition_icon_blood_back.png", "expedition_icon_blood_front.png",
                                         kFullExpeditionBlood, blood),
                  {68, -10});
    }
};

}  // namespace

Scene* ExpeditionBattleScene::scene(ExpeditionBattleEntity* battle, int expeditionId) {
    return make<ExpeditionBattleLayer>(battle, expeditionId)->addTo(make<ExpeditionBattleScene>());
}

ExpeditionBattleLayer::ExpeditionBattleLayer(ExpeditionBattleEntity* battle, int expeditionId)
    : TwoTeamBattleLayer(battle, {SceneIdentifier::expeditionBattle, SceneIdentifier::expedition},
                         &makeHud<ExpeditionBattleMenuLayer>),
      m_expeditionId(expeditionId) {
    // Uses the display untested, so the base constructor must already have made it with the
    // factory passed above. That factory's type is also what makes the cast in `hud` valid.
    hud()->setExpeditionId(expeditionId);
    // This battle cannot be paused.
    Notifications::removeAll(this);
}

ExpeditionBattleMenuLayer* ExpeditionBattleLayer::hud() const {
    return static_cast<ExpeditionBattleMenuLayer*>(menuLayer());
}

void ExpeditionBattleLayer::backClicked() {
    switchHome();
    ExpeditionRetun();
}

HeroBattleIcon* ExpeditionBattleLayer::makeHeroIcon(BattleSide side, const PlayerHero& hero) const {
    // The cast comes before the division; between two integers, any share short of full would be
    // cut to 0. Half of the full blood gives 0.5.
    const float share = static_cast<float>(carriedBlood(side, hero.getId())) / kFullExpeditionBlood;
    return HeroBattleIcon::create(HERO_STATE::expedition, &hero, share);
}

// The player's heroes are looked up in the expedition's rules, the rivals in the record of this
// stage. Without such a record a rival starts with full blood.
int ExpeditionBattleLayer::carriedBlood(BattleSide side, int heroId) const {
    if (side == BattleSide::player) return expeditionRules::bloodOf(heroId);
    const PlayerExpedition* stage = playerData()->getPlayerExpeditionById(m_expeditionId);
    return stage ? playerData()->getBloodPecent(stage, heroId) : kFullExpeditionBlood;
}

// Each map is taken from its own side's icons: filed by the formation's ids, a rival who shares the id of one of the
// player's heroes would be reported as that hero.
BloodMap ExpeditionBattleLayer::bloodMapOf(BattleSide side) const {
    BloodMap blood;
    for (const HeroBattleIcon* icon : hud()->getHeroIconDict(side)) {
        // A fallen hero is entered as 0 whatever its bar still reads, and stays in the map, so the
        // report covers the dead as well.
        blood[icon->getHeroId()] = icon->isAlive() ? icon->getPecentageX() : 0;
    }
    return blood;
}

void ExpeditionBattleLayer::updateBloodMap() {
    m_currentBlood = bloodMapOf(BattleSide::player);
    m_opponentBlood = bloodMapOf(BattleSide::opponent);
}

void ExpeditionBattleLayer::reportEnd(bool won) {
    // Both maps must be refreshed before the request, which sends them; otherwise it would carry
    // the values from before the battle's end.
    updateBloodMap();
    WebApi::endExpeditionBattle(m_expeditionId, won, m_currentBlood, m_opponentBlood,
                                {this, &ExpeditionBattleLayer::endBattleSuccessed, &ExpeditionBattleLayer::apiFailed});
}

void ExpeditionBattleLayer::endBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerExpeditionHeroArray, keys::playerExpedition);
    // Checked only after the storing, so leaving early costs the player the result layer but not
    // the updated expedition data.
    if (hasLeft()) return;
    hasWon() ? ExpeditionResultLayer::ExpeditionResultSucceedOn(this)
             : ExpeditionResultLayer::ExpeditionResultFailOn(this);
}
