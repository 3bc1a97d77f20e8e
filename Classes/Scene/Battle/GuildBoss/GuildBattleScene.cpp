/*
 * Builds the guild boss battle and ties its layer to the server's battle: entering the screen
 * starts it at the manager, leaving ends it. News from the manager arrives at the layer as a
 * listener and is handed to the display. Both the quit button and the result screen end in `back`.
 */
#include "Scene/Battle/GuildBoss/GuildBattleScene.h"

#include "AI/Controller/GuildBattleEntity.h"
#include "Scene/Battle/GuildBoss/GuildBattleMenuLayer.h"
#include "Scene/Battle/GuildBoss/GuildResultLayer.h"

Scene* GuildBattleScene::scene(GuildBattleEntity* battle) {
    // The layer comes first because the display reads its map and leader while it is built.
    GuildBattleLayer* layer = GuildBattleLayer::createWithData(battle);
    GuildBattleMenuLayer* hud = GuildBattleMenuLayer::createWithBattleLayer(layer);
    hud->setGuildId(battle->getGuildId());
    hud->setGuildMonsterId(battle->getGuildMonsterId());
    hud->setGuildInitBlood(battle->getInitBlood());
    // Uses the monster id and the health set above, so it has to follow the setters.
    hud->updateInfo();
    return makeBattleScene<GuildBattleScene>(layer, hud);
}

GuildBattleLayer* GuildBattleLayer::createWithData(GuildBattleEntity* battle) {
    return make<GuildBattleLayer>(battle);
}

GuildBattleLayer::GuildBattleLayer(GuildBattleEntity* battle)
    : BossBattleLayer(battle, SceneIdentifier::guildBossBattle), m_bossId(battle->getBossId()) {}

// The cast relies on `scene` pairing this layer with a GuildBattleMenuLayer. Callers use the
// result unchecked, so the display must be set before any news arrives; `makeBattleScene` does
// that before it returns the scene.
GuildBattleMenuLayer* GuildBattleLayer::guildHud() const {
    return static_cast<GuildBattleMenuLayer*>(hud());
}

void GuildBattleLayer::onEnter() {
    BossBattleLayer::onEnter();
    GuildBattleManager::sharedInstance()->startBattle(this);
}

void GuildBattleLayer::onExit() {
    BossBattleLayer::onExit();
    GuildBattleManager::sharedInstance()->endBattle();
}

void GuildBattleLayer::pauseGame() {
    BossBattleLayer::pauseGame();
    // Pausing the director holds the whole game, not just this layer, so each pause needs its
    // `resumeGame`.
    Director::shared().pause();
}

void GuildBattleLayer::resumeGame() {
    BossBattleLayer::resumeGame();
    Director::shared().resume();
}

void GuildBattleLayer::addBattleCount(int damage) {
    guildHud()->addBattleCount(damage);
}

void GuildBattleLayer::setBattleMember(const std::vector<std::string>& names) {
    guildHud()->setBattleMember(names);
}

void GuildBattleLayer::onBattleOver(bool won) {
    GuildResultLayer::GuildResultOn(won, m_bossId, getTally(), weakCall(this, &GuildBattleLayer::backCallback));
}

void GuildBattleLayer::back() {
    abandon();
    leaveTo(SceneIdentifier::guild);
}
