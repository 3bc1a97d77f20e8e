/*
 * Supplies the pieces from which a mode builds its result screen: banner, hero cards, defeat hints
 * and the button that leaves. Leaving goes through the battle layer, which is held weakly, so both
 * calls to it check first that it still exists.
 */
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"

#include "Manager/Stores.h"
#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"
#include "Widget/Battle/HeroResultItem.h"
#include "Widget/Kit/Build.h"

TwoTeamResultLayer::TwoTeamResultLayer(TwoTeamBattleLayer* battle, Entrance quitEntrance)
    : BattleResultLayer(battle->getScreen()), m_battle(battle) {
    // The button captures this layer and goes through returnTouched, so it shares that method's
    // check of the battle.
    addLateButton("btn_quit_blue.png", returnPlace(), quitEntrance, [this] { returnTouched(); });
}

void TwoTeamResultLayer::returnTouched() {
    if (m_battle) m_battle->compaignRetun();
}

void TwoTeamResultLayer::onHeroesOpened() {
    if (m_battle) m_battle->markLeft();
}

void TwoTeamResultLayer::addFigure(Node* parent, const std::string& text, float fontSize, Vec2 left, Color3 color) {
    ui::place(parent, TextLabel::create(text, "Helvetica-Bold", fontSize), left).anchor(Anchor::left).color(color);
}

void TwoTeamResultLayer::addVictoryBanner() {
    celebrate(ui::sprite(this, bannerOf(true)));
}

void TwoTeamResultLayer::addFormationCards() {
    int index = 0;
    // Cards follow the order of the battle formation, 114 apart: index 0 lies at -365, index 1 at
    // -251, index 2 at -137.
    for (const PlayerHero* hero : playerData()->getPlayerHeroBattleArray()) {
        add(HeroResultItem::create(), cardPlace(index++))->updateInfo(hero);
    }
}

void TwoTeamResultLayer::addDefeat() {
    addDefeatBanner(bannerOf(false), ui::visiblePoint(Anchor::top));
    addDefeatHints(Entrance::atFullSize);
    addHintButtons(Entrance::atFullSize);
}
