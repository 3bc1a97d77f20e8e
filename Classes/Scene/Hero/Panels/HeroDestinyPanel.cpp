/*
 * Fills the list with one cell per destiny, taken from the hero's own ids or, for the castellan,
 * from the stone in the player's destiny slot. Each update empties the list and builds it again
 * from the stored records, so no cell is ever refilled. Setting or removing a stone ends in
 * updateDestiny, which leaves the redrawing to the hero screen.
 */
#include "Scene/Hero/Panels/HeroDestinyPanel.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Bag/BagRules.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Hero/HeroLayer.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Rect kListFrame{-263.5f, -158.5f, 527, 323};
// The stone takes 323 - 203 = 120 of the list's full height.
constexpr float kListHeightUnderStone = 203;
constexpr float kRowHeight = 146;

}  // namespace

DestinyCell::DestinyCell()
    : Sprite("hero_cell_bg.png"),
      m_namePlate(ui::sprite(this, "hero_cell_name_bg.png", {0, getHeight()}).anchor(Anchor::topLeft)) {}

void DestinyCell::updateInfo(int destinyId) {
    updateInfo(masterData()->getDestinyInfo(destinyId));
}

void DestinyCell::updateInfo(const DestinyInfo* destiny) {
    if (!destiny) return;
    ui::label(m_namePlate, destiny->getName(), 22, {16, m_namePlate->getHeight() / 2}, {241, 238, 123})
        .anchor(Anchor::left);
    addHeroes(*destiny);
    addEffect(*destiny);
}

void DestinyCell::addHeroes(const DestinyInfo& destiny) {
    constexpr Color3 kMissingHero{80, 80, 80};
    // The nodes are made without a position, since lineUp places the whole row once all of them
    // exist.
    std::vector<Node*> line{ui::bitmapLabel(this, tr("STRING_DESTINY_TIPS_1"), {}).scale(0.85f)};
    for (const auto& [name, owned] : ui::destinyHeroes(destiny)) {
        line.push_back(ui::label(this, name, 20, {}, owned ? GAME_DEFAULT_CONTENT_COLOR_2 : kMissingHero));
    }
    ui::lineUp(line, {18, 76}, 5);
}

void DestinyCell::addEffect(const DestinyInfo& destiny) {
    // Judged by the player's whole set of hero models and not by the hero on show, so the same
    // destiny reads alike under each hero.
    const bool active = destiny.isActive(playerData()->getPlayerHeroModelIdSet());
    std::vector<Node*> line{
        ui::bitmapLabel(this, tr("STRING_DESTINY_TIPS_2"), {}).scale(0.85f),
        ui::bitmapLabel(this, ui::destinyEffect(destiny), {}).scale(0.9f).color(active ? GAME_FLAG_GREEN : GAME_GRAY)};
    if (!active) line.push_back(ui::bitmapLabel(this, tr("STRING_EFFECT_OFF"), {}).scale(0.75f).color(GAME_FLAG_RED));
    ui::lineUp(line, {18, 36}, 5);
}

HeroDestinyPanel::HeroDestinyPanel(HeroLayer* heroLayer)
    : HeroBasePanel(heroLayer), m_hint(ui::sprite(this, "hero_desti_tip_bk.png", {125, 122}).z(1).hidden()),
      m_stoneArea(
          ui::sprite(this, "fate_stone_bk.png", {0, kListFrame.maxY() + 10}).anchor(Anchor::top).z(1).hidden()) {
    // The hint and the stone area were created before the list, so it is their z of 1 that keeps
    // them drawn over it.
    addList(kListFrame);
    ui::label(m_hint, tr("STRING_HERO_DESTINY_TIPS"), 17, m_hint->getContentCenter());
}

// Null sets the id to 0 and leaves the list empty.
void HeroDestinyPanel::updateInfo(const PlayerHero* hero) {
    m_heroId = hero ? hero->getId() : 0;
    clearList(0);
    if (!hero) return;

    m_hint->setVisible(!hero->getIsCastellan());
    m_stoneArea->setVisible(hero->getIsCastellan());
    // The one list serves both kinds of hero, so the height is passed each time: the full 323 here
    // undoes the 203 that a castellan's stone left behind.
    if (!hero->getIsCastellan()) return showDestinies(hero->getDestintIds(), kListFrame.size.height, 0);

    // The icon, the labels and the menu of the last update are still here and would pile up under
    // the new ones.
    m_stoneArea->removeAllChildren();
    const PlayerDestiny* slot = playerData()->getPlayerDestiny();
    // An item id of 0 means an empty slot, just as a missing record does.
    if (slot && slot->getItemId() != 0) return showStone(slot->getItemId());
    showEmptySlot();
}

void HeroDestinyPanel::updateDestiny() {
    // The whole detail, since a stone's destinies change the battle power that the summary shows.
    heroLayer()->updateHeroInfo();
}

void HeroDestinyPanel::showDestinies(const std::vector<int>& destinyIds, float viewHeight, float indent) {
    // Positions count from the list's foot, so y starts at the full height and steps down to keep
    // the first destiny on top: three ids give a height of 438 and cells at 292, 146 and 0.
    float y = static_cast<float>(destinyIds.size()) * kRowHeight;
    // The view size goes first, because clearList takes its width from it and then scrolls to the
    // top, which depends on the view's height.
    list()->setViewSize({kListFrame.size.width, viewHeight});
    clearList(y);
    for (const int destinyId : destinyIds) {
        y -= kRowHeight;
        ui::place(list(), make<DestinyCell>(), {indent, y}).anchor(Anchor::bottomLeft)->updateInfo(destinyId);
    }
}

void HeroDestinyPanel::showStone(int itemId) {
    const ItemInfo* stone = masterData()->getItemInfo(itemId);
    const Vec2 middle = m_stoneArea->getContentCenter();
    ui::place(m_stoneArea, ItemIcon::create(itemId), {70, middle.y});
    ui::label(m_stoneArea, stone ? stone->getName() : "", 22, middle - Vec2(30, 0), {200, 200, 127});
    ui::button(ui::menu(m_stoneArea), "fate_stone_btn_unuse.png", {m_stoneArea->getWidth() - 80, middle.y},
               {this, &HeroDestinyPanel::unUseDestiny});
    // A stone without a record still gets its icon and its button, with no name and no cells, so
    // it can be taken out.
    showDestinies(stone ? bag::destiniesOf(*stone) : std::vector<int>(), kListHeightUnderStone, 10);
}

void HeroDestinyPanel::showEmptySlot() {
    const Vec2 middle = m_stoneArea->getContentCenter();
    const Vec2 buttonPlace{m_stoneArea->getWidth() - 100, middle.y + 10};
    ui::place(m_stoneArea, ItemIcon::create(), {70, middle.y});
    ui::sprite(m_stoneArea, "fate_stone_lbl_unuse.png", middle - Vec2(30, 0));
    ui::button(ui::menu(m_stoneArea), "fate_stone_btn_use.png", buttonPlace, {this, &HeroDestinyPanel::openBag});
    ui::label(m_stoneArea, tr("STRING_FATE_TIPS_2"), 16, buttonPlace - Vec2(0, 40), {254, 196, 46});
}

void HeroDestinyPanel::openBag() {
    AudioManager::playUIOpenEffect();
    // The bag is created at the first tap and used again after that. It hangs on the running scene
    // and not on this panel, so it must be told which panel it serves.
    if (!m_bag) {
        m_bag = ui::place(Director::shared().getRunningScene(), MainBagLayer::create()).get();
        m_bag->setHeroDestinyPanel(this);
    }
    m_bag->activate();
}

void HeroDestinyPanel::unUseDestiny() {
    AudioManager::playUIOpenEffect();
    WebApi::unUseDestiny(replyTo(&HeroDestinyPanel::unUseDestinySuccess));
}

void HeroDestinyPanel::unUseDestinySuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The records are stored before the refresh, since updateInfo reads the slot from the store. A
    // reply without the hero is stored but redraws nothing.
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray, keys::annexArray, keys::playerDestiny,
                 keys::playerHero);
    if (reply->has("playerHero")) updateDestiny();
}
