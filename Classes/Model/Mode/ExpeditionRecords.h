#pragma once

#include "Model/Shared/SlotShop.h"

/// One stage of the expedition; the ids run along the chain from 1.
class ExpeditionMap : public Record<ExpeditionMap> {
    RECORD(ExpeditionMap);
    using Record::create;
    WITHOUT_JSON_FACTORY(ExpeditionMap);
    FIELD(int, Id, "id");
    FIELD(int, Type, "type");
    FIELD(int, PositionX, "position_x");
    FIELD(int, PositionY, "position_y");
    FIELD(Text, Resource, "resource");  // its marker's frame; for a chest, the stem of three frames

    /// The types.
    enum : int { opponent = 0, chest = 1 };
};

/// Goods of the expedition shop.
class ExpenditionShopList : public Record<ExpenditionShopList, MedalGoods> {
    RECORD(ExpenditionShopList);
    using Record::create;
    WITHOUT_JSON_FACTORY(ExpenditionShopList);
};

/// The expedition counts the health that a hero has left in ten-thousandths.
inline constexpr int kFullExpeditionBlood = 10000;

/// The player's state at one stage.
class PlayerExpedition : public Record<PlayerExpedition> {
    RECORD(PlayerExpedition);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerExpedition);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ExpeditionId, "expedition_id");
    FIELD(int, OppenentId, "oppenent_id");
    // The id of each of the opponent's heroes, and the health it has left.
    FIELD(int, Position0, "position_0");
    FIELD(int, Blood0, "blood_0");
    FIELD(int, Position1, "position_1");
    FIELD(int, Blood1, "blood_1");
    FIELD(int, Position2, "position_2");
    FIELD(int, Blood2, "blood_2");
    FIELD(int, Position3, "position_3");
    FIELD(int, Blood3, "blood_3");
    FIELD(int, Position4, "position_4");
    FIELD(int, Blood4, "blood_4");
    FIELD(int, Position5, "position_5");
    FIELD(int, Blood5, "blood_5");
    FIELD(int, Coin, "coin");  // in the chest
    FIELD(int, Status, "status");

    bool isDone() const { return m_Status == 1; }
    /// The health left in the first position that holds the hero; 0 when none does.
    int getBloodOfHero(int heroId) const;
};

/// One of the player's heroes in the expedition. A hero without this record has full health.
class PlayerExpeditionHero : public Record<PlayerExpeditionHero> {
    RECORD(PlayerExpeditionHero);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerExpeditionHero);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, HeroId, "hero_id");
    FIELD(int, Blood, "blood");
    FIELD(int, Position, "position");  // below 1 outside the formation
};

/// The player's medals and resets of the expedition.
class PlayerExpeditionInfo : public Record<PlayerExpeditionInfo> {
    RECORD(PlayerExpeditionInfo);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerExpeditionInfo);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Medal, "medal");
    FIELD(int, RefreshTimes, "refresh_times");
    FIELD(int, ShopRefreshTimes, "shop_refresh_times");
};

/// The player's offer of `ExpenditionShopList` goods.
class PlayerExpeditionShop : public Record<PlayerExpeditionShop, SlotShop> {
    RECORD(PlayerExpeditionShop);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerExpeditionShop);

    // Its goods are read through `getShopItemId(slot)` alone.
    int getShopItemId1() const = delete;
    int getShopItemId2() const = delete;
    int getShopItemId3() const = delete;
    int getShopItemId4() const = delete;
    int getShopItemId5() const = delete;
    int getShopItemId6() const = delete;

    /// The price of the next reset; 0 when none is left.
    int getCostMedal() const { return nextResetPrice({5, 10, 15}); }
};
