#pragma once

#include "Scene/Shared/Ladder/CrossServerRankLayer.h"
#include "Scene/Shared/Ladder/LadderLogLayer.h"
#include "Scene/Shared/Shop/MedalShopLayer.h"
#include "Widget/Dialog/RulesDialog.h"

class GuildCompaignLayer;

/// The rules, with the tables of the grades and their rewards.
class GuildCompaignRuleLayer : public RulesDialog {
public:
    GuildCompaignRuleLayer();

private:
    void addSection(const char* heading, int firstText, int lastText);
    /// The numbers of the texts over the two columns.
    void addColumnHeads(int left, int right);
    void addTableRow(const std::string& left, const std::string& right);
};

class GuildCompaignRankLayer : public CrossServerRankLayer {
public:
    GuildCompaignRankLayer();

    /// The campaign screen that holds the ranking.
    void setCompaignLayer(GuildCompaignLayer* layer) { m_compaignLayer = layer; }

private:
    GuildCompaignLayer* m_compaignLayer = nullptr;
};

/// A row of the ranking is the shared ladder's.
using GuildCompaignRankCell = CrossServerRankCell;

class GuildCompaignLogLayer : public LadderLogLayer {
public:
    GuildCompaignLogLayer();
};

/// A row of the log is the shared ladder's.
using GuildCompaignLogCell = LadderLogCell;

/// Six goods for the campaign's medals, which also pay for restocking.
class GuildCompaignShopLayer : public MedalShopLayer {
public:
    GuildCompaignShopLayer();

    /// Nothing changes before the campaign state has come.
    void updateInfo() override;
    void activateCompaignShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
    /// The campaign screen; a purchase leaves its own widgets as they are.
    void setCompaignLayer(GuildCompaignLayer* layer) { m_compaignLayer = layer; }

private:
    GuildCompaignLayer* m_compaignLayer = nullptr;
};

/// The shelves, the purchase dialog and the restock dialog are those every medal shop has.
using GuildCompaignShopCell = SlotShopCell;
using GuildCompaignShopCommitLayer = SlotShopCommitLayer;
using GuildCompaignShopResetLayer = MedalShopResetLayer;
