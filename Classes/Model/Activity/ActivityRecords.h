#pragma once

// Every event definition and every record of the player's progress in an event.

#include "Model/Activity/DungeonEvents.h"
#include "Model/Activity/GiftEvents.h"
#include "Model/Activity/RankingEvents.h"
#include "Model/Activity/RechargeEvents.h"
#include "Model/Activity/SubscriptionEvents.h"
