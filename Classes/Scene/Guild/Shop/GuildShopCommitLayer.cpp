#include "Scene/Guild/Shop/GuildShopCommitLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildShopRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Shop/GuildShopLayer.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Checks.h"

namespace {
constexpr int kLevel = 1;
}  // namespace

GuildShopCommitLayer::GuildShopCommitLayer(GuildShopLayer* screen) : DialogLayer(kLevel), m_screen(screen) {
    addFrame(frames::kSmall);
    m_icon = ui::place(panel(), ItemIcon::create(), {150, 243});
    m_name = ui::label(panel(), "", 20, {290, 265});
    m_owned = ui::label(panel(), "", 18, {290, 232}, GAME_DEFAULT_CONTENT_COLOR_1);
    Sprite* strip = ui::sprite(panel(), "item_description_bg.png", ui::midline(panel(), 162));
    m_description = ui::label(strip, "", 18, strip->getContentCenter()).wrap(400, HAlign::center);
    addPriceRow();
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 46), {this, &GuildShopCommitLayer::commitTouched});
}

void GuildShopCommitLayer::addPriceRow() {
    ui::sprite(panel(), "label_buy_cost.png", {150, 105});
    Sprite* plate = ui::sprite(panel(), "count_bg.png", {313, 105});
    const Vec2 middle = plate->getContentCenter();
    ui::sprite(plate, guild::kCoinPicture, {0, middle.y}).scale(0.85f);
    m_price = ui::bitmapLabel(plate, "", middle).scale(0.85f).color(GAME_DEFAULT_CONTENT_COLOR_1);
}

void GuildShopCommitLayer::updateInfo(GuildShopInfo* entry, GuildShopRecord* purchases) {
    if (!entry) return;
    m_entry = entry;
    m_purchases = purchases;
    const GuildShopItem* goods = masterData()->getGuildShopItem(entry->getItemId());
    const ItemInfo* item = goods ? masterData()->getItemInfo(goods->getItemId()) : nullptr;
    if (!item) return;

    m_icon->updateInfo(item);
    m_icon->setCount(goods->getCount());
    m_name->setText(fmt::format("{}x{}", item->getName(), goods->getCount()));
    m_name->setColor(Util::getGradeColor(item->getGrade()));
    m_owned->setText(tr("STRING_COMPAIGN_SHOP_TIPS_1", ownedCount(item->getId())));
    m_description->setText(item->getDescription());
    m_price->setText(std::to_string(goods->getCoin()));
}

void GuildShopCommitLayer::commitTouched() {
    AudioManager::playUICloseEffect();
    if (!m_entry || !ui::require(m_entry->getStockCount() >= 1, "STRING_GUILD_SHOP_TIP5")) return;
    const GuildShopItem* goods = masterData()->getGuildShopItem(m_entry->getItemId());
    if (!goods) return;
    if (m_purchases && m_purchases->getBuyCount() >= goods->getLimitCount()) return ui::tip("STRING_GUILD_SHOP_TIP4");
    if (!playerData()->getPlayerGuildInfo()) return;
    if (!ui::require(guild::ownMoney() >= goods->getCoin(), "STRING_GUILD_SHOP_TIP6") || !ui::requireBagRoom()) return;
    WebApi::guildShopBuyItem(m_entry->getItemId(), {this, &GuildShopCommitLayer::buyItemSuccessed, Reply::failed});
}

void GuildShopCommitLayer::buyItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    if (reply->has("notexist")) return ui::tip("STRING_GUILD_BUILD_TIPS_6");

    if (m_screen) {
        m_screen->clearSet();
        m_screen->takeStock(*reply);
    }
    reply->store(keys::playerGuildInfo, keys::playerInfo.withNotices(), keys::playerItem.withNotices(),
                 keys::playerBagItemArray, keys::annexArray);
    Notifications::post(Topic::kUpdateGuildShopInfo);
    deactivate();
}
