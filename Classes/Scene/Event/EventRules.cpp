/*
 * Answers the questions that the event panels ask about the stored records: what is claimable,
 * what it costs and which goods to show. The functions change no stored data and compute each
 * answer from the stores or from their arguments, so a caller asks again after a reply has been
 * stored. A missing event or record mostly becomes null, an empty optional or false. Pointers
 * returned here are borrowed from the stores and should not be kept across an update.
 */
#include "Scene/Event/EventRules.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace events {
namespace {
constexpr int kDiamondGoods = 1;
constexpr int kRefreshCostStep = 5;
// The price stops rising here, at 5 * 10 = 50.
constexpr int kRefreshCostSteps = 10;
// The grades' dungeons have consecutive ids, so grades 1 to 4 are 16 to 19.
constexpr int kFirstWeekdayDungeon = 16;
constexpr int kHighestGrade = 4;
}  // namespace

bool hasBoughtDiamonds() {
    return std::ranges::count(playerData()->getPlayerShopRecordArray(), kDiamondGoods,
                              &PlayerShopRecord::getShopGoodsType) > 0;
}

// Both times go through the same conversion before they are subtracted, so calendar days are
// compared and not the hours since the account was made. The difference saturates instead of
// overflowing.
bool isPastFirstDay() {
    const int firstDay = Util::getFormationTime(0, playerData()->getPlayerInfo()->getCreateTime(), true);
    return saturated::difference(Util::getFormationTime(0, 0, true), firstDay) >= kSecondsPerDay;
}

const ActivityRechargeItem* rechargeTier(int id) {
    const ActivityRechargeRewardParams* event = playerData()->getActivityRechargeRewardParams();
    return event && event->getRechargeItemMap().contains(id) ? event->getRechargeItemMap().at(id).get() : nullptr;
}

const ActivityRechargeItem* currentTier() {
    const PlayerActivityRechargeReward* place = playerData()->getPlayerActivityRechargeReward();
    return place ? rechargeTier(place->getRewardId()) : nullptr;
}

// A tier is found only through the player's record, so testing `tier` first also proves that
// `place` is not null. Reaching the tier's count exactly is enough.
bool isTierClaimable() {
    const PlayerActivityRechargeReward* place = playerData()->getPlayerActivityRechargeReward();
    const ActivityRechargeItem* tier = currentTier();
    return tier && place->getStatus() == 0 && place->getCount() >= tier->getCount();
}

bool cumulateCompare(const ActivityCumulateSetCell* a, const ActivityCumulateSetCell* b) {
    return a->getSort() < b->getSort();
}

std::vector<Ref<ActivityCumulateSetCell>> stepsInOrder(const ActivityCumulateParams& event) {
    std::vector<Ref<ActivityCumulateSetCell>> steps;
    for (const auto& [id, step] : event.getCumulateSetMap()) steps.push_back(step);
    // Steps with equal sort values keep the order in which the map gave them, so the list does not
    // vary between calls.
    std::ranges::stable_sort(steps, cumulateCompare, &Ref<ActivityCumulateSetCell>::get);
    return steps;
}

// Leftover seconds are dropped: 93784 gives 1 day, 2 hours and 3 minutes. Under a minute all three
// are 0, the same as for a time that is over.
TimeLeft TimeLeft::of(int seconds) {
    if (seconds < 1) return {};
    return {seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
            seconds % kSecondsPerHour / kSecondsPerMinute};
}

std::optional<Spins> Spins::current() {
    const ActivityLuckyTableItem* table = turntable();
    const PlayerActivityLuckyTable* record = playerData()->getPlayerActivityLuckyTable();
    if (!table || !record) return std::nullopt;
    // The two getTimes differ in meaning: the table's is the cap on spins, the record's is the
    // number already used.
    return Spins{record->getItemCount(), table->getCount(), table->getTimes(), record->getTimes()};
}

// With 250 counted, a price of 100 and a cap of 5, two spins are earned and the third lacks 3 *
// 100 - 250 = 50. Far beyond the cap the result would turn negative and is held at 0. The product
// is taken in 64 bits because it can exceed an int.
std::int64_t Spins::missingForNext() const {
    return std::max<std::int64_t>((std::int64_t{std::min(earned(), cap)} + 1) * price - counted, 0);
}

// Too few earned spins are reported before the cap: with 5 earned, 5 used and a cap of 5 the first
// text is given, with 7 earned the second. Null comes exactly when left() is above 0.
const char* Spins::refusal() const {
    if (earned() <= used) return "STRING_ACTIVITY_LUCKY_TIPS_0";
    return used >= cap ? "STRING_ACTIVITY_LUCKY_TIPS_1" : nullptr;
}

const ActivityLuckyTableItem* turntable() {
    const ActivityLuckyTableParams* event = playerData()->getActivityLuckyTableParams();
    return event ? event->getLuckyTableItem() : nullptr;
}

bool hasSpinLeft() {
    const std::optional<Spins> spins = Spins::current();
    return spins && spins->left() > 0;
}

// The first five refreshes, with 0 to 4 done, are free. With 5 done the next costs 5, with 6 done
// 10, and from 14 done on it stays at 50.
int refreshCost(int refreshesDone) {
    if (refreshesDone < kFreeRefreshes) return 0;
    return kRefreshCostStep * std::min(refreshesDone - kFreeRefreshes + 1, kRefreshCostSteps);
}

std::vector<Goods> costsOf(const ActivityExchangeItem& recipe) {
    const int needed = recipe.getNeedCount();
    std::vector<Goods> costs = goodsOf(recipe.getItemSet());
    // A need of 3 or 4 keeps that many lines, and any other number keeps two. The minimum stops
    // resize from adding blank lines to a shorter recipe.
    costs.resize(std::min<std::size_t>(costs.size(), needed == 3 || needed == 4 ? needed : 2));
    return costs;
}

// When no level is unclaimed the search ends at the end of the list, and the result is the number
// of levels. Callers must check it before using it as an index.
int settledLevels(const PlayerActivityPlan& plan) {
    const auto& levels = plan.getPlan();
    const auto isOpen = [](const Ref<ActivityPlan>& level) { return level->getStatus() == ActivityPlan::unclaimed; };
    return static_cast<int>(std::ranges::find_if(levels, isOpen) - levels.begin());
}

int weekdayDungeonId(int grade) {
    return grade >= 1 && grade <= kHighestGrade ? kFirstWeekdayDungeon + grade - 1 : 0;
}

std::string weekdayNames(const std::set<int>& weekdays) {
    constexpr std::array kNames{"STRING_WEEK_SUNDAY",    "STRING_WEEK_MONDAY",   "STRING_WEEK_TUESDAY",
                                "STRING_WEEK_WEDNESDAY", "STRING_WEEK_THURSDAY", "STRING_WEEK_FRIDAY",
                                "STRING_WEEK_SATURDAY"};
    std::string names;
    // The set is sorted, so the names run from Sunday, which is 0, to Saturday, whatever order the
    // days were added in.
    for (const int day : weekdays) {
        if (day != *weekdays.begin()) names += ' ';
        if (day >= 0 && day < std::ssize(kNames)) names += tr(kNames[day]);
    }
    return names;
}

std::vector<Goods> possibleRewards(const ActivityDungeon2Params& event) {
    std::vector<Goods> rewards;
    if (!event.getDungeonSetMap().contains(kHighestGrade)) return rewards;
    for (const RewardList& combination : event.getDungeonSetMap().at(kHighestGrade)->getRewardPoolSet()) {
        for (const RewardModel* line : combination) {
            // The count is left out so that the same goods, won in different amounts, are listed
            // once. They keep the order in which they are first met.
            const Goods goods{line->getType(), line->getId()};
            const bool hasIcon = goods.type == GoodsKind::item || goods.type == GoodsKind::equipment;
            if (hasIcon && std::ranges::count(rewards, goods) == 0) rewards.push_back(goods);
        }
    }
    return rewards;
}

std::vector<Goods> goodsOf(const RewardList& lines) {
    std::vector<Goods> goods;
    for (const RewardModel* line : lines) goods.push_back({line->getType(), line->getId(), line->getCount()});
    return goods;
}

std::vector<Goods> goodsOf(const std::vector<Ref<ActivityBaseReward>>& lines,
                           int (*shownId)(const ActivityBaseReward&)) {
    std::vector<Goods> goods;
    for (const ActivityBaseReward* line : lines) goods.push_back({line->getType(), shownId(*line), line->getCount()});
    return goods;
}

std::vector<Goods> withoutUnknown(std::vector<Goods> lines) {
    // The kind decides which master table is asked, as the id alone does not tell an item from a
    // piece of equipment.
    std::erase_if(lines, [](const Goods& line) {
        if (line.type == GoodsKind::item) return !masterData()->getItemInfo(line.id);
        return line.type == GoodsKind::equipment && !masterData()->getEquipmentInfo(line.id);
    });
    return lines;
}

}  // namespace events
