#pragma once

#include "AI/BattleTypes.h"
#include "Prelude.h"

class BuffNode;
class HeroBattleIcon;
class HeroEntity;
class PlayerHero;

/// The display over a battle of two teams: the player's heroes down the left, the opponent's down the right, the
/// clock and the way out. The two sides may have the same hero ids.
class TwoTeamMenuLayer : public Layer {
public:
    /// `onQuit` is the quit button's, which may ask first; `onReturn` leaves once the player has confirmed.
    TwoTeamMenuLayer(MenuCallback onQuit, MenuCallback onReturn);

    void backClicked() { m_onQuit(nullptr); }
    void compaignReturn() { m_onReturn(nullptr); }

    using IconMaker = std::function<HeroBattleIcon*(BattleSide side, const PlayerHero& hero)>;
    /// An icon for every hero of the two sides, each side's main tank marked; the mode makes the icons, and without a
    /// maker they are the plain ones.
    void updateInfo(const std::vector<HeroEntity*>& side0, const std::vector<HeroEntity*>& side1,
                    const IconMaker& makeIcon = {});
    /// Under the icons that the side has already.
    void addHeroIcon(BattleSide side, HeroBattleIcon* icon);
    void clearHeroIcons();
    std::vector<HeroBattleIcon*> getHeroIcons(BattleSide side) const;
    /// Null for a hero without one.
    HeroBattleIcon* findHeroIcon(BattleSide side, int heroId) const;

    // The heroes' reports, each for the icon of that side's hero; a hero without one is ignored.
    void updateBloodInfo(BattleSide side, int heroId, float health);
    /// A hero already dead stays as it is.
    void setDeath(BattleSide side, int heroId);
    void onHeal(BattleSide side, int heroId, float amount);
    void showSkill(BattleSide side, int heroId, const std::string& skillName);
    void addBuff(BattleSide side, int heroId, BuffNode* buff);
    void removeBuff(BattleSide side, int heroId, BuffNode* buff);

    void setLeftBattleTime(float seconds);
    /// For a match: shows the rounds won and lost under the clock.
    void setScore(int rounds, int wins);

private:
    MenuCallback m_onQuit;
    MenuCallback m_onReturn;
    std::map<BattleSide, std::vector<HeroBattleIcon*>> m_icons;
    Label* m_clock;
    Label* m_score = nullptr;
};

// Every mode has the same display.
using CompaignBattleMenuLayer = TwoTeamMenuLayer;
using GuildCompaignBattleMenuLayer = TwoTeamMenuLayer;
using TeamCompaignBattleMenuLayer = TwoTeamMenuLayer;

/// The guild league's names its confirmed way out after the league.
class GuildLeagueBattleMenuLayer : public TwoTeamMenuLayer {
public:
    using TwoTeamMenuLayer::TwoTeamMenuLayer;

    void GuildLeagueReturn() { compaignReturn(); }
};

/// The expedition's keeps the node that is fought, and hands each side's icons on by its own name.
class ExpeditionBattleMenuLayer : public TwoTeamMenuLayer {
public:
    using TwoTeamMenuLayer::TwoTeamMenuLayer;

    void setExpeditionId(int expeditionId) { m_expeditionId = expeditionId; }
    int getExpeditionId() const { return m_expeditionId; }
    std::vector<HeroBattleIcon*> getHeroIconDict(BattleSide side) const { return getHeroIcons(side); }

private:
    int m_expeditionId = 0;
};
