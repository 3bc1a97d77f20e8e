/*
 * Fills a popup with a player's summary and fetches the details of a tapped hero. The constructor
 * builds the fixed labels and updateInfo fills them; hero ids stored as tags on the portrait and
 * the cards turn a tap into a web request. The reply leads to viewHeroInfoTips, which shows the
 * hero panel and shifts the summary left to make room, and hideHeroInfoTips undoes both.
 */
#include "Widget/Tips/FriendInfoTips.h"

#include "Manager/Reply.h"
#include "Model/Social/FriendInfo.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/HeroInfoTips.h"

namespace {
constexpr int kLevel = 4;
constexpr float kRise = -6;
constexpr const char* kNoGuildText = "STRING_FRIEND_TIPS_7";
}  // namespace

FriendInfoTips::FriendInfoTips(Size panelSize) : DialogLayer(kLevel) {
    // The panel has to exist before m_content is hung on it, and m_content before addPortrait and
    // addFacts, which add to it.
    addStretchedPanel("image/ui/tips_bg.png", panelSize, kRise);
    m_content = ui::node(panel(), {0, panelSize.height});
    ui::sprite(m_content, "icon_decoration_2.png", {panelSize.width / 2, -4});
    addPortrait();
    addFacts();
    m_heroes = ui::node(m_content, {70, -240});
}

void FriendInfoTips::addPortrait() {
    Sprite* frame = ui::sprite(m_content, "hero_border_2.png", {100, -90});
    // Tag 0 means that there is no hero to ask for, so a tap before the first updateInfo sends no
    // request.
    m_portrait = ui::remotePicture(frame, "", frame->getContentCenter()).tag(0).hidden();
    Sprite* badge = ui::sprite(frame, "top_castellan_level_bg.png", {14, 14});
    m_level = ui::bitmapLabel(badge, "99", badge->getContentCenter()).scale(0.8f).color(GAME_YELLOW);
    m_id = ui::bitmapLabel(frame, "", ui::belowTop(frame, -10));
    m_name = ui::label(frame, "", 22, ui::midline(frame, -20), GAME_DEFAULT_CONTENT_COLOR_1);
}

void FriendInfoTips::addFacts() {
    // Puts the caption to the left of x = 300 and the value to the right of 315, so the rows line
    // up whatever their widths.
    const auto addFact = [this](const char* caption, float y, Label* value) {
        ui::sprite(m_content, caption, {300, y}).anchor(Anchor::right);
        return m_content->add(value, {315, y}, Anchor::left);
    };
    m_vip = addFact("label_vip.png", -50, BitmapLabel::create("", ui::kUiFont));
    m_guild = addFact("label_guild.png", -80, KrLabelTTF::create(tr(kNoGuildText), 18));
    m_post = addFact("label_guild_job.png", -110, KrLabelTTF::create(tr(kNoGuildText), 18));
    m_rank = addFact("label_compaign_rank.png", -140, BitmapLabel::create("", ui::kUiFont));
    m_battlePower = addFact("label_battle_power.png", -170, BitmapLabel::create("", ui::kUiFont));
}

void FriendInfoTips::updateInfo(const FriendInfo* player) {
    // Without a record the popup keeps what it showed before.
    if (!player) return;
    m_playerId = player->getId();
    m_portrait->setPic(pictures::portrait(player->getPlayerFigure()), 255, BasePic::WhileLoading::hidden);
    m_portrait->setTag(player->getCastellanHeroId());
    m_vip->setText(std::to_string(player->getVipLevel()));
    m_level->setText(std::to_string(player->getPlayerLevel()));
    // The id is widened before the offset is added, so a large id cannot overflow int. Id 123 is
    // shown as ID:5123.
    m_id->setText(fmt::format("ID:{}", std::int64_t{m_playerId} + kShownIdOffset));
    m_name->setText(player->getPlayerName());

    // Name and post are shown only together; if either is absent, both lines fall back to the
    // no-guild text.
    const bool inGuild = player->getGuildName() && player->getGuildPost();
    m_guild->setText(inGuild ? *player->getGuildName() : tr(kNoGuildText));
    m_post->setText(inGuild ? *player->getGuildPost() : tr(kNoGuildText));
    m_rank->setText(player->getRank() > 0 ? std::to_string(player->getRank()) : "---");
    m_battlePower->setText(std::to_string(player->getBattlePower()));
    showHeroes(*player);
}

void FriendInfoTips::showHeroes(const FriendInfo& player) {
    m_heroes->removeAllChildren();
    float x = 0;
    for (const PlayerHero* hero : player.getHeroArray()) {
        // The castellan is left out of the row. x advances only for placed cards, so they stand at
        // 0, 92, 184 without a gap.
        if (hero->getIsCastellan()) continue;
        ui::place(m_heroes, ui::littleHeroCard(hero), {x, 0}).scale(0.8f).tag(hero->getId());
        x += 92;
    }
}

HeroInfoTips* FriendInfoTips::getHeroInfoTips() {
    // Made on first use and then kept, so later heroes reuse the same panel.
    if (!m_heroPanel) {
        m_heroPanel = ui::place(this, HeroInfoTips::create(), ui::visibleCenter() + Vec2(245, kRise));
        m_heroPanel->setFriendInfoTips(this);
    }
    return m_heroPanel;
}

void FriendInfoTips::viewHeroInfoTips(const SimpleHeroInfo* hero) {
    // This call comes first because it is what makes m_heroPanel non-null for the next line.
    getHeroInfoTips()->updateInfo(hero);
    m_heroPanel->setVisible(true);
    panel()->setPosition(ui::visibleCenter() + Vec2(-145, kRise));
}

void FriendInfoTips::hideHeroInfoTips() {
    // There may be no hero panel yet, as on the first activate; the summary is centred either way.
    if (m_heroPanel) m_heroPanel->setVisible(false);
    panel()->setPosition(ui::visibleCenter() + Vec2(0, kRise));
}

void FriendInfoTips::activate(Object*) {
    DialogLayer::activate();
    hideHeroInfoTips();
}

void FriendInfoTips::onTouchEnded(Touch& touch) {
    DialogLayer::onTouchEnded(touch);
    // The portrait is tested first, and a tap on it never reaches the closing call below, even
    // when its tag is 0. A tap that hits neither the portrait nor a card closes the popup.
    if (m_portrait->containsWorldPoint(touch.getLocation())) {
        if (m_portrait->getTag() != 0) askForHero(m_portrait->getTag());
        return;
    }
    for (const Node* card : m_heroes->getChildren()) {
        if (card->containsWorldPoint(touch.getLocation())) return askForHero(card->getTag());
    }
    deactivate();
}

void FriendInfoTips::askForHero(int heroId) {
    const WebCallbacks callbacks(this, &FriendInfoTips::getHeroSimpleInfoSuccessed, Reply::failed);
    // Server 0 uses the overload that takes no server id.
    if (m_serverId == 0) {
        WebApi::getHeroSimpleInfo(heroId, callbacks);
    } else {
        WebApi::getHeroSimpleInfo(heroId, m_serverId, callbacks);
    }
}

void FriendInfoTips::getHeroSimpleInfoSuccessed(const char* body) {
    // A reply that is not accepted changes nothing here.
    if (const auto reply = Reply::accept(body)) viewHeroInfoTips(SimpleHeroInfo::create(reply->data()));
}
