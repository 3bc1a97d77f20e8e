/*
 * Runs the hero screen: a list of cards, a summary of the selected hero and four panels, of which
 * `switchTo` enables one. The selection is kept twice, as a hero id that `selectedHero` looks up
 * and as an index into `m_heroes` that marks the card; a tap sets both, and `refreshHero` finds
 * the index again from the id. A selection flows through `updateInfo` and `updateHeroInfo` to the
 * current panel. The screen also stores and sends the formation for its dialog, and carries out
 * sales.
 */
#include "Scene/Hero/HeroLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroFormationLayer.h"
#include "Scene/Hero/HeroLackTips.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/HeroSummary.h"
#include "Scene/Hero/HeroViewItemCell.h"
#include "Scene/Hero/Panels/HeroAttributePanel.h"
#include "Scene/Hero/Panels/HeroDestinyPanel.h"
#include "Scene/Hero/Panels/HeroEquipmentDetailPanel.h"
#include "Scene/Hero/Panels/HeroEquipmentPanel.h"
#include "Scene/Hero/Panels/HeroSkillDetailPanel.h"
#include "Scene/Hero/Panels/HeroSkillPanel.h"
#include "Scene/Hero/Panels/SkillCell.h"
#include "Scene/Hero/Sale/HeroSellLayer.h"
#include "Scene/Hero/Sale/HeroSoldLayer.h"
#include "Scene/Hero/Sale/SaleRules.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr Size kCardCell{170, 230};
constexpr int kCardsInView = 5;
constexpr int kCardTag = 100;
/// A tab's tag is this plus its panel's number.
constexpr int kTabTagBase = 100;
constexpr Vec2 kPanelCenter{704, 405};
constexpr int kListPriority = -129;
constexpr int kDetailPriority = -130;
constexpr int kDetailZ = 200;

}  // namespace

HeroLayer::HeroLayer() {
    setSwallowsTouches(true);
    addBackground();
    addTopBanner();
    addSummary();
    addHeroList();
    addTabs();
    addPanels();
    addReturnButton({this, &HeroLayer::returnMain})->getParent()->setTouchPriority(kListPriority);
    onAnyTouch([this] { deactiveTips(); });

    // The order matters: `updateHero` fills the list, `updateInfo` takes the selected id from it,
    // and the panel then shows that hero.
    updateHero();
    updateInfo();
    activeAttributePanel();
}

void HeroLayer::addSummary() {
    m_summary = ui::place(background(), make<HeroSummary>(), {261, kPanelCenter.y});
    for (const auto& [slot, icon] : m_summary->getSlotIcons()) {
        // The captures copy the slot and the icon, since the loop's own references end with each
        // step.
        onTap(icon, [this, slot = slot, icon = icon] {
            equipmentIconTouch(icon);
            // With a better piece at hand the tap leads on to the equipment panel. If that is not
            // the current one, the switch also closes the detail that was just opened.
            if (m_summary->hasBetterPiece(slot)) activeEquipmentPanel();
        });
    }
}

void HeroLayer::addHeroList() {
    ui::sprite(background(), "hero_bg_bottom.png", ui::midline(background(), 0)).anchor(Anchor::bottom);
    // The table reads `m_heroes` through these callbacks, so the list has to be up to date before
    // each `reloadData`.
    m_table = ui::table(background(), {143, 0, 850, 250}, kListPriority,
                        {.size = kCardCell,
                         .count = [this] { return static_cast<int>(m_heroes.size()); },
                         .make = [this](int index) { return makeCard(index); },
                         .onTap = [this](int index) { cardTouched(index); }},
                        TableView::Order::leftToRight);
    ui::sprite(background(), "arrow_left.png", {118, 115});
    ui::sprite(background(), "arrow_right.png", {1018, 115});
    ui::bitmapLabel(background(), tr("STRING_HERO_NUM"), {1019, 206}).scale(0.65f);
    m_heroCount = ui::bitmapLabel(background(), "", {1019, 184}).scale(0.75f).color(GAME_DEFAULT_TIPS_COLOR_1);
}

void HeroLayer::addTabs() {
    static constexpr std::tuple<HeroPanel, const char*, const char*> kTabs[] = {
        {HeroPanel::attributes, "hero_btn_attribute_1.png", "hero_btn_attribute_2.png"},
        {HeroPanel::equipment, "hero_btn_equipment_1.png", "hero_btn_equipment_2.png"},
        {HeroPanel::skills, "hero_btn_skill_1.png", "hero_btn_skill_2.png"},
        {HeroPanel::destiny, "hero_btn_destiny_1.png", "hero_btn_destiny_2.png"},
    };
    m_tabMenu = ui::radioMenu(background());
    // The tabs go down in steps of 80: 515, 435, 355 and 275.
    for (Vec2 position{1010, 515}; const auto& [panel, normal, selected] : kTabs) {
        m_tabs[panel] = ui::tab(m_tabMenu, normal, selected, position, {this, &HeroLayer::panelTouched})
                            .tag(kTabTagBase + static_cast<int>(panel));
        position.y -= 80;
    }
    MenuItem* skillTab = m_tabs[HeroPanel::skills];
    m_skillMarker =
        ui::sprite(skillTab, "image/major/icon_flag.png", skillTab->getContentCenter() + Vec2(18, 34)).z(1).hidden();
}

void HeroLayer::addPanels() {
    m_attributePanel = ui::place(background(), make<HeroAttributePanel>(this), kPanelCenter);
    m_skillPanel = ui::place(background(), make<HeroSkillPanel>(this), kPanelCenter);
    m_skillDetail =
        ui::place(this, make<HeroSkillDetailPanel>(), {455, 573}).anchor(Anchor::topRight).z(kDetailZ).hidden();
    m_equipmentPanel = ui::place(background(), make<HeroEquipmentPanel>(this), kPanelCenter);
    // Takes the equipment panel, which therefore has to be made first. Both details are children
    // of the screen and not of the background, with a high z that lifts them above the panels.
    m_equipmentDetail = ui::place(this, make<HeroEquipmentDetailPanel>(m_equipmentPanel)).z(kDetailZ);
    m_equipmentDetail->setTouchPriority(kDetailPriority);
    m_destinyPanel = ui::place(background(), make<HeroDestinyPanel>(this), kPanelCenter);
}

void HeroLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::heroes);
}

// ---- The list and the selection

PlayerHero* HeroLayer::selectedHero() const {
    return playerData()->getPlayerHeroById(m_selectedHeroId);
}

void HeroLayer::takeHeroList() {
    const std::vector<PlayerHero*> heroes = playerData()->getPlayerHeroSortArray();
    m_heroes.assign(heroes.begin(), heroes.end());
    // Both refreshes recount: after a sale the count would otherwise go on counting the sold hero.
    m_heroCount->setText(fmt::format("{}/{}", m_heroes.size(), heroLimit(playerLevel())));
}

// Starts the list over with its first card marked. The selected id is left alone until
// `updateInfo` is called without one.
void HeroLayer::updateHero() {
    takeHeroList();
    m_selectedIndex = 0;
    m_table->reloadData();
}

// Keeps the hero rather than the position: if the new order moves the selected hero from index 5
// to 2, the mark moves along.
void HeroLayer::refreshHero() {
    takeHeroList();
    const auto selected = std::ranges::find(m_heroes, m_selectedHeroId, [](const auto& hero) { return hero->getId(); });
    // A hero no longer in the list leaves the index as it is; `disbandSuccessed` sets it to 0
    // itself.
    if (selected != m_heroes.end()) m_selectedIndex = static_cast<int>(selected - m_heroes.begin());
    m_table->reloadData();
}

// `cardAt` relies on this structure: the cell's first child is the place, and the card is found in
// it by its tag.
Node* HeroLayer::makeCard(int index) const {
    Node* place = Node::create();
    HeroViewItemCell* card = ui::place(place, make<HeroViewItemCell>(), kCardCell.center()).tag(kCardTag);
    card->updateInfo(m_heroes[index]);
    card->setSelect(index == m_selectedIndex);
    return place;
}

HeroViewItemCell* HeroLayer::cardAt(int index) const {
    const Node* cell = m_table->getCell(index);
    // There is no cell for a card scrolled out of view, so callers have to expect null.
    return cell ? cell->getChildren().front()->getChildByTag<HeroViewItemCell>(kCardTag) : nullptr;
}

void HeroLayer::cardTouched(int index) {
    if (index == m_selectedIndex) return;
    // The card marked before may be out of view. The tapped one is on screen, so it is used below
    // without a check.
    if (HeroViewItemCell* previous = cardAt(m_selectedIndex)) previous->select(false);
    m_selectedIndex = index;
    cardAt(index)->select(true);
    updateInfo(cardAt(index)->getPlayerHeroId());
}

// With an id, that hero is selected and heard; without one, the hero at the current index is taken
// silently. The index itself is not changed here: `cardTouched` sets it before the call, and
// `setOriginaHero` lets `refreshHero` find it afterwards.
void HeroLayer::updateInfo(std::optional<int> heroId) {
    // The list's entry rather than its cell's, which is gone while scrolled out of view, and with it the hero shown.
    const int listed = m_selectedIndex < std::ssize(m_heroes) ? m_heroes[m_selectedIndex]->getId() : 0;
    m_selectedHeroId = heroId.value_or(listed);
    const PlayerHero* hero = selectedHero();
    if (!hero) return;
    if (heroId) m_summary->updateHeroSound(*hero);
    m_summary->updateHeroIdel(*hero);
    updateHeroInfo();
}

// Redraws everything that depends on the hero. A caller can pass a hero to show in place of the
// selected one.
void HeroLayer::updateHeroInfo(PlayerHero* shown, bool keepSkillScroll) {
    PlayerHero* hero = shown ? shown : selectedHero();
    if (!hero) return;
    // Done before the summary and the panel read the hero.
    hero->updateEnhanced();
    m_summary->updateInfo(*hero);
    // The new hero's destiny may be locked while the previous one's was open. The attributes then
    // take over, before the current panel is filled below.
    if (m_currentPanel == HeroPanel::destiny && isDestinyLocked(*hero, playerLevel())) activeAttributePanel();
    updatePanel(hero, keepSkillScroll, 0);
    m_skillMarker->setVisible(canRaiseAnySkill(*hero));
    // The detail may belong to the hero shown before.
    m_equipmentDetail->setEnabled(false);
}

// `updateInfo` has to set the id first, because `refreshHero` looks for the index by it, and the
// scrolling needs that index.
void HeroLayer::setOriginaHero(int heroId) {
    updateInfo(heroId);
    refreshHero();
    // Scrolls just far enough to make the card the last of the five in view: index 7 passes 3
    // cards, an offset of -510, while indices up to 4 do not scroll.
    const int cardsPassed = std::max(0, m_selectedIndex - (kCardsInView - 1));
    m_table->setContentOffset({-kCardCell.width * cardsPassed, 0});
}

// ---- Panels

void HeroLayer::panelTouched(MenuItem* tab) {
    AudioManager::playUIOpenEffect();
    setOriginaPanel(static_cast<HeroPanel>(tab->getTag() - kTabTagBase), 0);
}

void HeroLayer::setOriginaPanel(HeroPanel panel, int skillOffset) {
    switch (panel) {
    case HeroPanel::attributes: return activeAttributePanel();
    case HeroPanel::equipment: return activeEquipmentPanel();
    case HeroPanel::skills: return activeSkillPanel(skillOffset);
    case HeroPanel::destiny: return activeDestinyPanel();
    default: return;
    }
}

void HeroLayer::activeAttributePanel() {
    switchTo(HeroPanel::attributes);
}

void HeroLayer::activeEquipmentPanel() {
    switchTo(HeroPanel::equipment);
}

void HeroLayer::activeSkillPanel(int skillOffset) {
    switchTo(HeroPanel::skills, skillOffset);
}

void HeroLayer::activeDestinyPanel() {
    const PlayerHero* hero = selectedHero();
    // Without a hero the panel opens as well; only a locked destiny refuses.
    if (!hero || !isDestinyLocked(*hero, playerLevel())) return switchTo(HeroPanel::destiny);
    ui::tip("STRING_FATE_TIPS_7");
    // The tap has already marked the destiny tab, so the mark goes back to the panel still shown.
    m_tabMenu->setSelectedItem_(m_tabs.at(m_currentPanel));
}

void HeroLayer::switchTo(HeroPanel panel, int skillOffset) {
    // For the panel already shown nothing happens, and a `skillOffset` passed along goes unused.
    if (std::exchange(m_currentPanel, panel) == panel) return;
    // Also moves the mark when the switch does not come from a tap on a tab.
    m_tabMenu->setSelectedItem_(m_tabs.at(panel));
    m_attributePanel->setEnabled(panel == HeroPanel::attributes);
    m_equipmentPanel->setEnabled(panel == HeroPanel::equipment);
    m_skillPanel->setEnabled(panel == HeroPanel::skills);
    m_destinyPanel->setEnabled(panel == HeroPanel::destiny);
    m_equipmentDetail->setEnabled(false);
    // Only the current panel is kept up to date, so a panel is filled when it comes into view.
    updatePanel(selectedHero(), false, skillOffset);
}

void HeroLayer::updatePanel(PlayerHero* hero, bool keepSkillScroll, int skillOffset) {
    switch (m_currentPanel) {
    case HeroPanel::attributes: return m_attributePanel->updateInfo(hero);
    case HeroPanel::equipment: return m_equipmentPanel->updateInfo(hero);
    case HeroPanel::skills: return m_skillPanel->updateInfo(hero, keepSkillScroll, skillOffset);
    case HeroPanel::destiny: return m_destinyPanel->updateInfo(hero);
    case HeroPanel::none: return;
    }
}

void HeroLayer::activeEquipmentDetail(EquipmentIcon* icon) {
    AudioManager::playUIOpenEffect();
    const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(icon->getPlayerEquipmentId());
    const PlayerHero* hero = selectedHero();
    if (!piece || !hero) return;
    // The tapped piece is compared with the one the hero wears of the same type.
    m_equipmentDetail->updateInfo(piece, playerData()->getPlayerEquipmentById(hero->getEquipmentId(piece->getType())),
                                  hero);
    m_equipmentDetail->showBeside(icon);
}

void HeroLayer::equipmentIconTouch(EquipmentIcon* icon) {
    const PlayerEquipment* worn = playerData()->getPlayerEquipmentById(icon->getPlayerEquipmentId());
    if (!worn) return;
    AudioManager::playUIOpenEffect();
    // A worn piece is shown alone, with no other piece to compare and no hero.
    m_equipmentDetail->updateInfo(nullptr, worn, nullptr);
    m_equipmentDetail->showBeside(icon);
}

void HeroLayer::activeSkillDetail(const SkillCell* cell) {
    AudioManager::playUIOpenEffect();
    m_skillDetail->setVisible(true);
    m_skillDetail->updateInfo(cell->getType(), cell->getSkillId(), cell->isLearn());
}

void HeroLayer::deactiveTips() {
    m_equipmentDetail->setEnabled(false);
    m_skillDetail->setVisible(false);
}

void HeroLayer::activateHeroLackLayer(int itemId, int missing) {
    ui::lazyChild(this, m_lackTips)->activate();
    m_lackTips->updateInfo(itemId, missing);
}

// ---- The formation

HeroFormationLayer* HeroLayer::getHeroFormationLayer() {
    return ui::lazyChild(this, m_formationLayer, this);
}

void HeroLayer::activateHeroFormationLayer(int heroId) {
    // Activating sets the mode to editing, so it has to come before `setAddHeroId`, which may
    // start a placement or a replacement.
    getHeroFormationLayer()->activate();
    if (heroId != 0) m_formationLayer->setAddHeroId(heroId);
}

// Changes only the player info held here; `saveFormation` sends it.
void HeroLayer::storeFormation(std::vector<int> heroIds) {
    PlayerInfo* player = playerData()->getPlayerInfo();
    player->setFightFormation(std::move(heroIds));
    playerData()->setPlayerInfo(player, false);
}

void HeroLayer::dropFromFormation(int heroId) {
    std::vector<int> formation = playerData()->getPlayerInfo()->getFightFormation();
    // Erasing closes the gap, so the heroes behind move up. A hero who is not in the formation
    // leaves it unchanged.
    if (const auto place = std::ranges::find(formation, heroId); place != formation.end()) formation.erase(place);
    storeFormation(std::move(formation));
}

void HeroLayer::resetHero() {
    dropFromFormation(m_selectedHeroId);
    saveFormation();
}

// Sends what `storeFormation` has stored, so that has to be called first. The list and the hero's
// details are redrawn without waiting for the reply.
void HeroLayer::saveFormation() {
    const std::string formation = formationText(playerData()->getPlayerInfo()->getFightFormation());
    logInfo("formation: {}", formation);
    refreshHero();
    updateHeroInfo();
    WebApi::saveFormation(formation, {this, &HeroLayer::saveFormationSuccessed, Reply::failed});
}

void HeroLayer::saveFormationSuccessed(const char* body) {
    if (const auto reply = Reply::accept(body)) reply->storeAsPlayerInfo();
}

// ---- Selling

void HeroLayer::activateHeroSellLayer(int heroId) {
    ui::lazyChild(this, m_sellLayer, this)->updateInfo(heroId);
    m_sellLayer->activate();
}

void HeroLayer::activateHeroSoldLayer(int heroId, bool senior) {
    ui::lazyChild(this, m_soldLayer, this)->activate();
    m_soldLayer->updateInfo(heroId, senior);
}

void HeroLayer::disbandHero(bool senior) {
    const PlayerHero* hero = selectedHero();
    if (!hero) return;
    // Checked before either kind of sale, so a refused hero causes no request.
    if (const char* refusal = saleRefusal(*hero)) return ui::tip(refusal);

    const WebCallbacks callbacks{this, &HeroLayer::disbandSuccessed, &HeroLayer::apiFailed};
    // A plain sale needs neither the terms nor diamonds.
    if (!senior) return WebApi::disband(hero->getId(), callbacks);

    const HeroSold* terms = masterData()->getHeroSold(hero->getMonsterId());
    if (!terms) return;
    // Having exactly the price is enough. With less, the player is offered a recharge and no sale
    // is sent.
    if (playerData()->getPlayerInfo()->getDiamond() < terms->getDiamond()) {
        return CommitLayer::CommitOn(tr("STRING_RECHARGE_DIAMOND_TIPS"), weakCall(this, &HeroLayer::goRecharge));
    }
    WebApi::seniorDisband(hero->getId(), callbacks);
}

void HeroLayer::disbandSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The records are stored before the list is taken again below, so that the list is drawn from
    // the new state.
    reply->store(keys::playerInfo.withNotices(), keys::playerHero, keys::playerItemArray.withNotices(),
                 keys::playerBagItemArray, keys::playerHeroDisband, keys::annexArray);
    // Only an integer result removes the hero. Without one the selection stays, and the calls
    // below merely redraw.
    if (reply->get("result").isInt()) {
        // Clearing the id along with the hero keeps `refreshHero` from looking for the one sold.
        // The index then stays at 0, and `updateInfo` selects the first hero left.
        playerData()->removePlayerHeroById(std::exchange(m_selectedHeroId, 0));
        m_selectedIndex = 0;
    }
    refreshHero();
    updateInfo();
}

void HeroLayer::apiFailed() {
    Reply::failed();
}

void HeroLayer::goRecharge() {
    TransitionScene::switchTo(SceneIdentifier::shop, SceneIdentifier::heroes);
}
