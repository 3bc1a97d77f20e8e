/*
 * Turns items into other items, or takes them apart, for materials, fate boxes and mounts. The
 * base class holds two conversions, each a row of icons with a button; a panel's constructor
 * creates those it needs, and its showItem decides which are visible. A row and its button start
 * out null, so a panel must call addAssembly or addDisassembly before it shows that conversion.
 * Both replies meet in finishConversion, which stores the result, refreshes, and plays an effect
 * on the source icon. Using a mount or opening a fate box goes by a separate request.
 */
#include "Scene/Bag/Panels/ConversionPanels.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/MountRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Bag/BagWidgets.h"
#include "Scene/Bag/Panels/ChestPanels.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

// Both rows of the material and mount panels share this height. The mount panel offers at most one
// of them at a time.
constexpr float kRowY = 279;
constexpr int kConvertMovement = 1;

/// The "valuel" of a mount item.
enum class MountForm { piece = 0, whole = 1 };

// The cast does not check the number. A value other than 0 or 1 matches neither form, so the mount
// panel then offers no conversion, no sale and no use.
MountForm formOf(const ItemInfo& item) {
    return static_cast<MountForm>(JsonValue::parse(item.getTypeValue())["valuel"].asInt());
}

}  // namespace

BagConversionLayer::BagConversionLayer(const Header& header, bool glowingEffect)
    : BagItemLayer(Kind::workshop, header), m_glowingEffect(glowingEffect) {}

void BagConversionLayer::addAssembly(float y) {
    m_assembly = {ui::place(this, make<ConversionRow>("bag_icon_assemble.png"), ui::midline(this, y)),
                  addRightButton("bag_btn_assemble.png", {this, &BagConversionLayer::assembleTouched})};
}

// The button comes from the caller because its side differs: the material panel has it on the
// left, the mount panel on the right.
void BagConversionLayer::addDisassembly(float y, MenuItem* button) {
    m_disassembly = {ui::place(this, make<ConversionRow>("bag_icon_disassemble.png"), ui::midline(this, y)), button};
}

// An item without assembly data turns `offered` to false before the data is dereferenced. The
// answer tells whether the row is visible, which the mount panel uses to show its sell button.
bool BagConversionLayer::showAssembly(const ItemInfo& item, bool offered) {
    offered = offered && item.getAssembleInfo();
    if (offered) m_assembly.row->showAssembly(item, *item.getAssembleInfo());
    return offer(m_assembly, offered);
}

bool BagConversionLayer::showDisassembly(const ItemInfo& item, bool offered) {
    offered = offered && item.getDisassembleInfo();
    if (offered) m_disassembly.row->showDisassembly(item, *item.getDisassembleInfo());
    return offer(m_disassembly, offered);
}

// Row and button change together, and only a visible row adds its two icons to m_icons.
bool BagConversionLayer::offer(const Conversion& conversion, bool offered) {
    conversion.row->setVisible(offered);
    conversion.button->setVisible(offered);
    if (offered) m_icons.insert(m_icons.end(), {conversion.row->getSource(), conversion.row->getProduct()});
    return offered;
}

void BagConversionLayer::assembleTouched() {
    AudioManager::playUIOpenEffect();
    if (!item() || !item()->getAssembleInfo()) return;
    // The count comes first: with 3 owned and 5 needed, the touch ends here before room in the bag
    // is looked at.
    if (!ui::requireItems(getItemId(), item()->getAssembleInfo()->count) || !ui::requireBagRoom()) return;
    WebApi::assembleItem(getItemId(), {this, &BagConversionLayer::assembleSuccessed, &BagConversionLayer::apiFailed});
}

void BagConversionLayer::disassembleTouched() {
    AudioManager::playUIOpenEffect();
    if (!item() || !ui::requireBagRoom()) return;
    WebApi::disassembleItem(getItemId(),
                            {this, &BagConversionLayer::disassembleSuccessed, &BagConversionLayer::apiFailed});
}

// Serves both replies; `conversion` only selects the row on which the effect appears.
void BagConversionLayer::finishConversion(const char* body, const Conversion& conversion) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray, keys::annexArray);
    if (!refreshBagAndPanel()) return;

    // The icon's position is relative to its row, while the effect is a child of the panel, so the
    // two are added. A row at (150, 279) with its icon at (-60, 0) would put the effect at (90,
    // 279).
    const Vec2 source = conversion.row->getPosition() + conversion.row->getSource()->getPosition();
    Armature* effect = ui::armature(this, "beibaovfx", source, kConvertMovement);
    if (m_glowingEffect) effect->setBlend(kBlendAdditive);
    // The effect takes itself off the panel when it ends; without this, one more would remain
    // after each conversion. The lambda holds only the effect and not the panel.
    effect->setOnFinished([effect] { removeEffect(effect); });
}

void BagConversionLayer::removeEffect(Armature* effect) {
    effect->removeFromParent();
}

BagMaterialLayer::BagMaterialLayer() : BagConversionLayer(Header{}, false) {
    addDescription();
    addDisassembly(kRowY, addLeftButton("bag_btn_disassemble.png", {this, &BagMaterialLayer::disassembleTouched}));
    addAssembly(kRowY);
    m_salePrice = addSaleBox();
    m_sellButton = addLeftButton("bag_btn_sold.png", {this, &BagMaterialLayer::offerSale});
}

void BagMaterialLayer::showItem(const ItemInfo& material) {
    showDisassembly(material);
    showAssembly(material);
    const bool sellable = bag::isMaterialSellable(material);
    // Hiding the parent takes the box away together with the price; hiding the price alone would
    // leave an empty box.
    m_salePrice->getParent()->setVisible(sellable);
    m_sellButton->setVisible(sellable);
}

BagFateBoxLayer::BagFateBoxLayer() : BagConversionLayer({.ownedColor = GAME_FLAG_GREEN}, true) {
    addDescription();
    addLeftButton("bag_btn_open.png", {this, &BagFateBoxLayer::openTouched});
    addAssembly(156);
}

void BagFateBoxLayer::openTouched() {
    if (!item()) return;
    AudioManager::playUIOpenEffect();
    if (requireRoomToOpen(*item())) {
        // Sent from here and not through useItem, with openSuccessed as the handler; that passes
        // the body on to useSuccessed, so the reply is treated like that of other used items.
        WebApi::useItem(getItemId(), {this, &BagFateBoxLayer::openSuccessed, &BagFateBoxLayer::apiFailed});
    }
}

BagMountsLayer::BagMountsLayer()
    : BagConversionLayer({.ownedColor = GAME_FLAG_GREEN, .unowned = Unowned::stopsAfterName}, true) {
    Label* description = addDescription();
    // Anchored at its top left, the text keeps its first line in place and grows downwards,
    // however long it is.
    description->setAnchorPoint(Anchor::topLeft);
    description->setPosition(ui::midline(this, 370, -140));
    addDisassembly(kRowY, addRightButton("bag_btn_disassemble.png", {this, &BagMountsLayer::disassembleTouched}));
    addAssembly(kRowY);
    m_sellButton = addLeftButton("bag_btn_sold.png", {this, &BagMountsLayer::offerSale});
    m_useButton = addLeftButton("bag_btn_use.png", {this, &BagMountsLayer::useTouched});
}

// A piece can be assembled and sold, a whole mount taken apart and used. Each extra button follows
// the answer of its conversion, so a piece without assembly data shows no sell button either.
void BagMountsLayer::showItem(const ItemInfo& item) {
    m_sellButton->setVisible(showAssembly(item, formOf(item) == MountForm::piece));
    m_useButton->setVisible(showDisassembly(item, formOf(item) == MountForm::whole));
}

void BagMountsLayer::useTouched() {
    AudioManager::playUIOpenEffect();
    if (!item() || formOf(*item()) != MountForm::whole) return;
    const int mountId = JsonValue::parse(item()->getTypeValue())["mountId"].asInt();
    // A mount that the player has already ends in a tip, and no item is spent on it.
    if (ui::require(!playerData()->getPlayerMounts(mountId), "STRING_MOUNTS_TIPS_1")) useItem();
}

void BagMountsLayer::useSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // A reply without a mount skips the tip and the guide check, but the item lists below are
    // still stored and the panel refreshed.
    if (PlayerMounts* mount = reply->record<PlayerMounts>("playerMounts")) {
        playerData()->setPlayerMounts(mount);
        playerData()->updateMountsEnhance();
        if (const MountsInfo* kind = masterData()->getMountsInfo(mount->getMountsId()))
            ui::tip("STRING_MOUNTS_TIPS_10", kind->getName());
        GuideManager::sharedInstance()->checkGuide16();
    }
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    refreshBagAndPanel();
}
