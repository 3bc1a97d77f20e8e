/*
 * Fills the left side of the shop from the player's VIP level. The constructor makes the fixed
 * nodes, and updateVipInfo writes into them, so it can be called again whenever the level or the
 * progress changes. The level it aims at decides both the gift title and the packs that showPacks
 * previews.
 */
#include "Scene/Shop/VipStrip.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Item/ShopRecords.h"
#include "Scene/Shop/ShopLines.h"
#include "Scene/Shop/ShopRules.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

namespace {
constexpr int kPacksShown = 4;
}  // namespace

VipStrip::VipStrip(IconTips* tips) : m_tips(tips) {
    setPicture("shop_bg_1.png");
    m_level = ui::bitmapLabel(this, "", ui::midline(this, 418), "font/ui_font_3.fnt").scale(1.2f);
    Node* trough = ui::sprite(this, "shop_exp_bg.png", ui::midline(this, 384));
    m_bar = ui::bar(trough, "shop_exp_bar.png", trough->getContentCenter());
    m_nextLevel = ui::node(this);
    m_giftTitle = ui::bitmapLabel(this, "", {187, 201}, "font/ui_font_roseo.fnt");
    m_packs = ui::node(this, {152, 100});
}

void VipStrip::updateVipInfo() {
    const int level = shop::vipLevel();
    // The next level, held at the maximum: with a maximum of 10, levels 9 and 10 both give 10. A
    // player at the top therefore sees the packs of that same level.
    const int target = std::min(saturated::sum(level, 1), gameConstant(KEY_GAME_MAX_VIP_LEVEL));
    const auto progress = shop::vipProgress();
    m_level->setText(fmt::format("VIP {}", level));
    // No progress means there is no further level to reach, so the bar is full.
    m_bar->setPercentage(progress ? progress->percent() : 100);
    m_nextLevel->removeAllChildren();
    if (progress) {
        shop::addWayToNextLevel(m_nextLevel, progress->missing(), fmt::format("VIP{}", target), 16,
                                ui::midline(this, 265));
    }
    m_giftTitle->setText(tr("STRING_VIP_GIFT", target));
    showPacks(target);
}

void VipStrip::showPacks(int level) {
    m_packs->removeAllChildren();
    const std::vector<ShopItemInfo*> packs = masterData()->getShopItemArrayByVipLevel(level);
    // The limit counts entries of the list, not icons. A skipped kind still uses up its index,
    // which is also its place in the grid, so its place stays empty.
    for (int i = 0; i < std::min<int>(kPacksShown, std::ssize(packs)); ++i) {
        const int kind = packs[i]->getShopItemType();
        if (kind != GoodsKind::item && kind != GoodsKind::equipment) continue;
        BaseIcon* icon = ui::goodsIcon({kind, packs[i]->getShopItemId()});
        ui::place(m_packs, icon, ui::gridPosition(i, 2, {-55, 40}, {110, 80})).scale(0.85f);
        if (kind == GoodsKind::item) m_tips->attach(icon);
    }
}
