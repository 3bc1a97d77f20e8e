#pragma once

#include "AI/Controller/BattleController.h"

class PlayerHero;

/// The player's heroes against another player's. It ends when a team is empty; when both are, the player has lost.
class TwoTeamBattleEntity : public BattleController {
public:
    /// The heroes must have been given their sides.
    static TwoTeamBattleEntity* create(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent);
    TwoTeamBattleEntity(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent);
    ~TwoTeamBattleEntity() override;

    /// The player's team.
    HeroTeamEntity* getHeroTeamEntity0() const { return m_player; }
    /// The opponent's team.
    HeroTeamEntity* getHeroTeamEntity1() const { return m_opponent; }
    /// The team that a side fights; null for no side.
    HeroTeamEntity* getHeroTeamEntityTarget(BattleSide side) const;
    std::vector<GameEntity*> getOpponentsOf(const HeroEntity& hero) const override;
    // The screen, by the names of the modes.
    template <class Layer>
    void setCompaignBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getCompaignBattleLayer() const { return getBattleLayer(); }
    template <class Layer>
    void setExpeditionBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getExpeditionBattleLayer() const { return getBattleLayer(); }
    template <class Layer>
    void setGuildLeagueBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getGuildLeagueBattleLayer() const { return getBattleLayer(); }
    template <class Layer>
    void setGuildCompaignBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    template <class Layer>
    void setTeamCompaignBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }

protected:
    void setTeams(HeroTeamEntity* player, HeroTeamEntity* opponent);

    void removeFromTeam(GameEntity& fighter) override;
    BattleResult checkBattleResult() override;
    void updateFighters(float dt) override;

private:
    Ref<HeroTeamEntity> m_player;
    Ref<HeroTeamEntity> m_opponent;
};

// These four modes differ only in their screens.
using CompaignBattleEntity = TwoTeamBattleEntity;
using ExpeditionBattleEntity = TwoTeamBattleEntity;
using GuildLeagueBattleEntity = TwoTeamBattleEntity;
using GuildCompaignBattleEntity = TwoTeamBattleEntity;

/// A match of up to three two-team rounds; `won` and `lost` mean the match.
/// On `roundOver` the screen must call `nextRound` in the same frame: each step that finds a round won counts it.
class TeamCompaignBattleEntity : public TwoTeamBattleEntity {
public:
    static TeamCompaignBattleEntity* create(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent);
    TeamCompaignBattleEntity(Map* map, HeroTeamEntity* player, HeroTeamEntity* opponent);
    ~TeamCompaignBattleEntity() override;

    /// Keeps the opponent's heroes of the later rounds.
    void setHeroArray(const std::vector<PlayerHero*>& round2, const std::vector<PlayerHero*>& round3);
    /// Those of the current round; empty in the first.
    std::vector<PlayerHero*> getOpponentHeroArray() const;

    /// From 1.
    int getRound() const { return m_round; }
    /// How many rounds the player has won.
    int getWinTimes() const { return m_wins; }
    /// Whether the player won the round that has just ended.
    bool isWin() const { return m_roundWon; }

    /// Clears the field of heroes, projectiles and skill effects. Nothing is stepped until `updateEntity`.
    void nextRound();
    /// Starts the next round with these teams.
    void updateEntity(HeroTeamEntity* player, HeroTeamEntity* opponent);

protected:
    BattleResult checkBattleResult() override;

private:
    int m_round = 1;
    int m_wins = 0;
    bool m_roundWon = false;
    bool m_betweenRounds = false;
    std::map<int, std::vector<Ref<PlayerHero>>> m_opponentsByRound;
};
