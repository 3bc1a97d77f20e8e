/*
 * Builds the VIP dialog: the player's level and progress bar on top, and below them a TabView with
 * a page of privileges for each level but 0. The constructor makes the nodes and leaves the
 * player's own texts empty; updateInfo fills them, and onactivatedEnd calls it once the dialog has
 * opened. The page title follows the TabView through pageChange, both when a page is turned and
 * when updateInfo jumps to one. The two shop buttons close the dialog and then call m_showTab,
 * which comes from the constructor or from setShopLayer, whichever set it last.
 */
#include "Scene/Shop/ShopVipLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Shop/ShopLines.h"
#include "Scene/Shop/ShopScene.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/TabView.h"

namespace {

constexpr int kLevel = 1;
constexpr Size kPageSize{600, 180};
constexpr const char* kTitleFont = "font/ui_font_3.fnt";

/// The privileges of one level, a line each.
class VipPage : public Node {
public:
    // Copies what it shows into labels and keeps no reference to the record.
    explicit VipPage(const VipInfo& vip) {
        setContentSize(kPageSize);
        addPrivilege(0, vip.getCostDiamond());
        addLine({addWords(vip.getVipPack())});
        addPrivilege(1, vip.getEnergyPotionLimit());
        // A limit of 0 means no limit, so a word takes the place of the number.
        if (vip.getTaxTokenLimit() != 0) {
            addPrivilege(2, vip.getTaxTokenLimit());
        } else {
            addPrivilege(2, addWords(tr("STRING_INFINITE"), GAME_FLAG_GREEN));
        }
        addPrivilege(3, vip.getBagCapacityMax());
        // A count of 0 gets no line and the following lines move up, because only addLine advances
        // the row. The first argument picks the texts and not the row, which is why 6 and 7 can
        // come before 5.
        if (vip.getDungeonsResetTimes() > 0) addPrivilege(4, vip.getDungeonsResetTimes());
        if (vip.getDungeonChestTimes() > 0) addPrivilege(6, vip.getDungeonChestTimes());
        if (vip.getCompaignTimes() > 0) addPrivilege(7, vip.getCompaignTimes());
        if (vip.getSweepTime() != 0) {
            addPrivilege(5, vip.getSweepTime());
        } else {
            addLine({addWords(tr("STRING_VIP_TIPS_5_3"), GAME_FLAG_GREEN)});
        }
    }

private:
    Node* addWords(const std::string& text, Color3 color = GAME_DEFAULT_CONTENT_COLOR_1) {
        return ui::label(this, text, 16, {}, color);
    }

    // Rows follow the order of the calls, 20 apart. The first sits 80 above the centre, at 90 + 80
    // = 170 of the page's 180; a ninth, the most the constructor adds, sits at 80 - 20 * 8 = -80,
    // which is 10 above the bottom.
    void addLine(const std::vector<Node*>& parts) {
        ui::lineUp(parts, getContentCenter() + Vec2(-160, 80 - 20 * m_lines++), 4);
    }

    /// The value goes between the pair of texts with that number.
    void addPrivilege(int texts, Node* value) {
        addLine({addWords(tr(fmt::format("STRING_VIP_TIPS_{}_1", texts))), value,
                 addWords(tr(fmt::format("STRING_VIP_TIPS_{}_2", texts)))});
    }

    void addPrivilege(int texts, int value) {
        addPrivilege(texts, ui::bitmapLabel(this, std::to_string(value), {}).color(GAME_FLAG_GREEN));
    }

    int m_lines = 0;
};

}  // namespace

ShopVipLayer::ShopVipLayer(std::function<void(SHOP_TYPE)> showTab)
    : DialogLayer(kLevel), m_showTab(std::move(showTab)) {
    // A copy, so the changed rise stays with this dialog.
    DialogFrame centred = frames::kList;
    centred.rise = 0;
    addFrame(centred);
    ui::sprite(ui::sprite(panel(), "common_border_title_2.png", ui::belowTop(panel(), 62)), "vip_label.png");
    addProgress();
    ui::button(menu(), "vip_btn_vip_pack.png", {111, 279}, {this, &ShopVipLayer::vipPackTouched});
    ui::button(menu(), "vip_btn_recharge.png", {601, 279}, {this, &ShopVipLayer::rechargeTouched});
    initInfo();
}

void ShopVipLayer::setShopLayer(ShopLayer* shop) {
    // Replaces the callback given to the constructor. The lambda holds a bare pointer, so the shop
    // must live as long as the two buttons can be touched.
    m_showTab = [shop](SHOP_TYPE type) { shop->setShopType(type, 0); };
}

void ShopVipLayer::addProgress() {
    ui::sprite(panel(), "vip_info_bg.png", ui::midline(panel(), 312));
    m_level = ui::bitmapLabel(panel(), "", {111, 346}, kTitleFont);
    Node* trough = ui::sprite(panel(), "vip_exp_bg.png", {420, 346});
    m_bar = ui::bar(trough, "vip_exp_bar.png", trough->getContentCenter());
    m_barLabel = ui::bitmapLabel(trough, "", trough->getContentCenter()).scale(0.75f);
    m_nextLevel = ui::node(panel());
}

void ShopVipLayer::initInfo() {
    ui::sprite(panel(), "icon_crown.png", {263, 210});
    m_pageTitle = ui::bitmapLabel(panel(), "", {379, 210}, kTitleFont);

    std::vector<Node*> pages;
    for (const VipInfo* vip : masterData()->getVipInfoArray()) {
        // With level 0 left out, page 0 is level 1. updateInfo and pageChange both rely on this,
        // and on records that come in order of level without gaps.
        if (vip->getId() != 0) pages.push_back(make<VipPage>(*vip));
    }
    m_pages = ui::place(panel(), TabView::create(kPageSize, pages, 1, 1, false, false),
                        ui::midline(panel(), 10, -kPageSize.width / 2));
    m_pages->setTouchPriority(controlPriority());
    m_pages->setTarget({}, [this](int page) { pageChange(page); });
    m_pages->setOnScroll([this] { scrollViewDidScroll(); });

    // The arrows stand level with the middle of the pages, at 10 + 180 / 2 = 100, and 300 + 8 =
    // 308 to either side. Their anchors make them extend away from the pages.
    const float y = 10 + kPageSize.height / 2;
    const float reach = kPageSize.width / 2 + 8;
    ui::button(menu(), "arrow_left.png", ui::midline(panel(), y, -reach), {this, &ShopVipLayer::pageLeft})
        .anchor(Anchor::right);
    ui::button(menu(), "arrow_right.png", ui::midline(panel(), y, reach), {this, &ShopVipLayer::pageRight})
        .anchor(Anchor::left);
}

void ShopVipLayer::scrollViewDidScroll() {
    m_pages->hideOutside();
}

void ShopVipLayer::vipPackTouched() {
    closeTouched();
    // Empty after the default constructor until setShopLayer is called; the button then just
    // closes the dialog.
    if (m_showTab) m_showTab(SHOP_TYPE::vipPacks);
}

void ShopVipLayer::rechargeTouched() {
    closeTouched();
    if (m_showTab) m_showTab(SHOP_TYPE::recharge);
}

void ShopVipLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

void ShopVipLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void ShopVipLayer::updateInfo() {
    const int level = shop::vipLevel();
    m_level->setText(fmt::format("VIP {}", level));
    // The way to the next level is built anew on each call, so the old nodes must go first.
    // Without progress nothing replaces them.
    m_nextLevel->removeAllChildren();
    if (const auto progress = shop::vipProgress()) {
        m_bar->setPercentage(progress->percent());
        m_barLabel->setText(fmt::format("{}/{}", progress->gained, progress->span));
        shop::addWayToNextLevel(m_nextLevel, progress->missing(), fmt::format("VIP {}", level + 1), 18,
                                ui::midline(panel(), 279));
    } else {
        m_bar->setPercentage(100);
        m_barLabel->setText(tr("STRING_LEVEL_MAX_EXP"));
    }

    // Level 3 opens page 2, at offset -1200. Level 0 would give -1 and is raised to page 0, and a
    // level above the page count stops at the last page.
    const int page = std::max(0, std::min(level, m_pages->getPageCount()) - 1);
    m_pages->setContentOffset({-page * kPageSize.width, 0});
    m_pages->setCurPage(page);
    pageChange(page);
}

void ShopVipLayer::pageLeft() {
    m_pages->previousPage();
}

void ShopVipLayer::pageRight() {
    m_pages->nextPage();
}

void ShopVipLayer::pageChange(int page) {
    m_pageTitle->setText(tr("STRING_VIP_TIPS", page + 1));
}
