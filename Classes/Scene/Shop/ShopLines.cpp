/*
 * Builds the shop's rows of mixed text and icons out of labels and sprites that become children of
 * the caller's node. A sentence is made first without positions, then its pieces are lined up
 * around one centre, so the layout follows the real widths of the translated texts and numbers.
 */
#include "Scene/Shop/ShopLines.h"

#include "Model/Item/ShopRecords.h"
#include "Scene/Shop/ShopRules.h"
#include "Widget/Kit/Build.h"

namespace shop {
namespace {
constexpr float kWordGap = 4;
}  // namespace

std::vector<Node*> addSentence(Node* parent, const std::string& before, const std::string& stressed,
                               const std::string& after, float fontSize) {
    return {ui::label(parent, before, fontSize, {}, GAME_DEFAULT_CONTENT_COLOR_1),
            ui::label(parent, stressed, fontSize, {}, GAME_FLAG_GREEN),
            ui::label(parent, after, fontSize, {}, GAME_DEFAULT_CONTENT_COLOR_1)};
}

void addPurchasesLeft(Node* parent, const ShopItemInfo& goods, float fontSize, Vec2 center) {
    ui::lineUpCentered(addSentence(parent, tr("STRING_SHOP_TIPS_6_1"), std::to_string(purchasesLeftToday(goods)),
                                   tr("STRING_SHOP_TIPS_6_2"), fontSize),
                       center, kWordGap);
}

void addWayToNextLevel(Node* parent, int missing, const std::string& nextName, float fontSize, Vec2 center) {
    std::vector<Node*> line =
        addSentence(parent, tr("STRING_SHOP_TIPS_12"), std::to_string(missing), tr("STRING_SHOP_TIPS_13"), fontSize);
    // Joins the line before it is centred, so that the name's width counts too.
    line.push_back(ui::label(parent, nextName, fontSize, {}, GAME_DEFAULT_TITLE_COLOR));
    ui::lineUpCentered(line, center, kWordGap);
}

Node* addCurrencyIcon(Node* parent, int moneyType) {
    if (moneyType == ShopItemInfo::costsDiamonds) return ui::sprite(parent, "icon_diamond.png").scale(0.5f);
    if (moneyType == ShopItemInfo::costsCoins) return ui::sprite(parent, "icon_coin.png").scale(0.65f);
    // An empty node instead of null lets a caller place the result without checking it.
    return ui::node(parent);
}

}  // namespace shop
