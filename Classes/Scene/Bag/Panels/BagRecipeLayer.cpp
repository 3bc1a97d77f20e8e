/*
 * Draws a recipe as up to four material icons around the thing they make, and composes it. The
 * constructor builds the widgets once, and showItem then only refills them from the shown item's
 * recipe. A touch on the compose button checks price and materials here before the request goes
 * out; the reply is stored, the bag refreshed, and then the streams into the middle are played.
 * The slots tie these steps together: material n lives in m_slots[n - 1], and the visibility that
 * showMaterial gives its icon later decides whether its stream plays.
 */
#include "Scene/Bag/Panels/BagRecipeLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Bag/BagWidgets.h"
#include "Util/Codes.h"
#include "Web/WebApi.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

/// The streams of the first two slots play whether or not those are used.
constexpr std::size_t kSlotsAlwaysPlayed = 2;

// Checks the price first and then the materials in slot order, and stops at the first shortage, so
// one touch meets at most one failed requirement. A cost type that is neither coins nor diamonds
// passes without a price check.
bool requireIngredients(const RecipeInfo& recipe) {
    if (recipe.getCostType() == RecipeInfo::costsCoins && !ui::requireCoins(recipe.getCostCount())) return false;
    if (recipe.getCostType() == RecipeInfo::costsDiamonds && !ui::requireDiamonds(recipe.getCostCount())) return false;
    for (int slot = 1; slot <= RecipeInfo::kSlots; ++slot) {
        // Materials are numbered from 1, and an id of 0 marks an unused slot that asks for
        // nothing.
        const int itemId = recipe.getMaterialId(slot);
        if (itemId != 0 && !ui::requireItems(itemId, recipe.getMaterialCount(slot))) return false;
    }
    return true;
}

}  // namespace

BagRecipeLayer::BagRecipeLayer()
    : BagItemLayer(Kind::workshop, {.icon = {84, 480}, .name = {197, 500}, .owned = {286, 500}, .narrowestPlate = 112}),
      m_circle(ui::sprite(this, "bag_icon_summon_2.png", ui::midline(this, 335))) {
    // The order of these calls decides where a material appears: 1 on the left, 2 on the right, 3
    // above and 4 below. Each arrow picture points against its direction, towards the middle.
    addSlot({-1, 0}, "bag_arrow_right.png", 2);
    addSlot({1, 0}, "bag_arrow_left.png", 5);
    addSlot({0, 1}, "bag_arrow_bottom.png", 3);
    addSlot({0, -1}, "bag_arrow_top.png", 4);
    // Both product icons lie on the same spot, so showProduct has to hide one whenever it shows
    // the other.
    m_productItem = ui::place(this, ItemIcon::create(), m_circle->getPosition());
    m_productEquipment = ui::place(this, EquipmentIcon::create(), m_circle->getPosition());

    Sprite* box = addPriceBox();
    m_fee = PriceLine::addTo(box, "bag_label_compose.png", 17, 0.7f);
    m_salePrice = PriceLine::addTo(box, "bag_label_sold_per.png", -17);
    addLeftButton("bag_btn_sold.png", {this, &BagRecipeLayer::offerSale});
    addRightButton("bag_btn_compose.png", {this, &BagRecipeLayer::composeTouched});
}

void BagRecipeLayer::addSlot(Vec2 direction, const char* arrow, int movement) {
    const Vec2 middle = m_circle->getPosition();
    // The left slot, {-1, 0}, puts its icon 108 left of the middle and its arrow 37 nearer, at 71.
    // The slot above stands at 83 with its arrow at 46.
    const Vec2 place = middle + Vec2(direction.x * 108, direction.y * 83);
    m_slots.push_back({.icon = ui::place(this, ItemIcon::create(), place).scale(0.7f),
                       .arrow = ui::sprite(this, arrow, place - direction * 37),
                       .effect = ui::place(this, Armature::create("beibaovfx"), middle).z(1).hidden(),
                       .movement = movement});
}

void BagRecipeLayer::showItem(const ItemInfo& item) {
    const RecipeInfo* recipe = bag::recipeOf(item);
    if (!recipe) return;
    for (int slot = 1; slot <= RecipeInfo::kSlots; ++slot)
        showMaterial(m_slots[slot - 1], recipe->getMaterialId(slot), recipe->getMaterialCount(slot));
    showProduct(*recipe);
    m_fee->setPrice(recipe->getCostCount());
    // A price in diamonds beside the coin would read as one in coins.
    m_fee->setCurrency(recipe->getCostType() == RecipeInfo::costsDiamonds ? "icon_diamond.png" : "icon_coin.png");
}

// Hides an unused slot and leaves before m_icons is touched, so that list gets the icons of used
// slots only.
void BagRecipeLayer::showMaterial(const Slot& slot, int itemId, int needed) {
    slot.icon->setVisible(itemId != 0);
    slot.arrow->setVisible(itemId != 0);
    if (itemId == 0) return;
    const int owned = ownedCount(itemId);
    slot.icon->updateInfo(itemId);
    slot.icon->setCurAndNeed(owned, needed);
    // Owning 3 of 5 gives kLackingTag; owning exactly 5 gives kEnoughTag.
    slot.icon->setTag(owned < needed ? kLackingTag : kEnoughTag);
    m_icons.push_back(slot.icon);
}

void BagRecipeLayer::showProduct(const RecipeInfo& recipe) {
    const bool isItem = recipe.getProductType() == GoodsKind::item;
    if (!isItem && recipe.getProductType() != GoodsKind::equipment) return;
    m_productItem->setVisible(isItem);
    m_productEquipment->setVisible(!isItem);
    // The cast gives both branches one pointer type, which the conditional needs because the two
    // icon classes are only related through their base.
    BaseIcon* product = isItem ? static_cast<BaseIcon*>(m_productItem) : m_productEquipment;
    product->updateInfo(recipe.getProductId());
    product->setCount(recipe.getProductCount());
    m_icons.push_back(product);
}

void BagRecipeLayer::composeTouched() {
    // The recipe is looked up afresh at the touch, and the item is tested first because there may
    // be none.
    const RecipeInfo* recipe = item() ? bag::recipeOf(*item()) : nullptr;
    if (!recipe || !requireIngredients(*recipe)) return;
    // The server knows a recipe by its item.
    WebApi::composeRecipe(getItemId(), {this, &BagRecipeLayer::composeSuccessed, &BagRecipeLayer::apiFailed});
}

void BagRecipeLayer::composeSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.named("materialArray"),
                 keys::playerItem.named("assembleItem").withNotices(),
                 keys::playerEquipment.named("assembleEquipment").withNotices(), keys::playerBagItemArray,
                 keys::annexArray);
    // The records are stored before this refresh, so the bag is redrawn from the new counts. The
    // streams play only when the refresh answers true.
    if (refreshBag()) playComposing();
}

void BagRecipeLayer::playComposing() {
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        const Slot& slot = m_slots[index];
        // With three materials, indexes 0 and 1 play by the constant, index 2 plays because its
        // icon is visible, and index 3 is skipped. With two materials, index 2 is hidden as well.
        const bool plays = index < kSlotsAlwaysPlayed || slot.icon->isVisible();
        // An unused fourth slot's effect is left as it was; the third's is hidden.
        if (!plays && index == kSlotsAlwaysPlayed + 1) continue;
        slot.effect->setVisible(plays);
        if (plays) slot.effect->play(slot.movement);
    }
}
