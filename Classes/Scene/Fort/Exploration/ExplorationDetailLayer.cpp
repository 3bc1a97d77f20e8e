/*
 * Runs the dialog in which the player reads about one trip, picks up to five heroes and sends
 * them. It has two views, the task's details and the hero picker; the party box belongs to both
 * and moves up for the picker. A tap on a card changes m_party, and the slots, the count and the
 * power are then redrawn from it. The dialog is reused from trip to trip, so updateInfo and setId
 * both have to run before it is shown again. An accepted reply is stored, the dialog closes, and
 * m_onSent takes over.
 */
#include "Scene/Fort/Exploration/ExplorationDetailLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Manor/FortRecords.h"
#include "Scene/Fort/Exploration/ExplorationCells.h"
#include "Scene/Fort/Exploration/ExplorationLayer.h"
#include "Util/Saturated.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/List/CardGrid.h"

ExplorationDetailLayer::ExplorationDetailLayer(std::function<void()> onSent)
    : DialogLayer(10), m_onSent(std::move(onSent)) {
    addPanel("image/ui/common_bg_6.png", 26);
    addCloseButton({24, 38});
    addDetails();
    addPartyBox();
    addPicker();
    raiseMenuAfterPopIn();
    // The hero list exists only once addPicker has run, so this cannot move further up.
    raiseAfterPopIn(m_heroes, controlPriority());
}

void ExplorationDetailLayer::addDetails() {
    m_details = ui::node(panel());
    Node* plate = ui::sprite(m_details, "common_border_title_2.png", ui::belowTop(panel(), 70, -60));
    ui::sprite(plate, "icon_decoration.png", plate->getContentCenter() - Vec2(210, 0));
    ui::sprite(plate, "icon_decoration.png", plate->getContentCenter() + Vec2(210, 0)).flipped();
    ui::label(m_details, tr("STRING_EXPLORATION_TIPS_0"), 20, {85, 315}, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left);
    ui::label(m_details, tr("STRING_EXPLORATION_TIPS_1"), 20, {85, 280}, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left);
    m_taskTexts = ui::node(m_details);
    Menu* send = ui::menu(m_details, controlPriority());
    raiseAfterPopIn(send, controlPriority());
    ui::button(send, "exploration_btn_send.png", ui::midline(panel(), 50),
               {this, &ExplorationDetailLayer::sendTouched});
}

void ExplorationDetailLayer::addPartyBox() {
    m_partyBox = ui::sprite(panel(), "exploration_content_bg.png", ui::midline(panel(), 170));
    ui::sprite(m_partyBox, "exploration_lbl_team.png", {70, 155});
    m_partyCount = ui::label(m_partyBox, "", 20, {120, 155}, GAME_BLACK).anchor(Anchor::left);
    ui::sprite(m_partyBox, "exploration_lbl_power.png", {70, 125});
    m_power = ui::label(m_partyBox, "", 20, {120, 125}, GAME_BLACK).anchor(Anchor::left);
    m_slots = ui::place(m_partyBox, make<PartySlots>(110, 0.8f, "exploration_icon_question.png"), {85, 60});
    // With the picker already open this tap changes nothing, since changeView returns early.
    onTap(m_partyBox, [this] { changeView(View::picker); });
}

void ExplorationDetailLayer::addPicker() {
    // Has to start hidden while the details start visible: changeView takes the picker's
    // visibility for the current view.
    m_picker = ui::sprite(panel(), "exploration_hero_bg.png", ui::midline(panel(), 135)).hidden();
    m_heroes = ui::place(m_picker, CardGrid::create({670, 220}, 5, {130, 130}, controlPriority()), {5, 15});
    m_heroes->setCardCorner({30, 0});

    m_arrow = ui::button(menu(), "exploration_icon_arrow.png", ui::belowTop(panel(), 70), [this] {
                  changeView(View::details);
              }).hidden();
}

void ExplorationDetailLayer::closeTouched() {
    // Until a screen has been set, the base class closes the dialog.
    if (!m_screen) return DialogLayer::closeTouched();
    AudioManager::playUICloseEffect();
    m_screen->deactivateExplorationDetailLayer();
}

void ExplorationDetailLayer::updateInfo(int taskId) {
    const ExplorationInfo* task = masterData()->getExplorationInfo(taskId);
    // Shown beside the party's own power for comparison. sendTouched does not test it.
    m_requiredPower = task ? task->getRequirePower() : 0;
    m_party.clear();
    // The last visit may have ended in the picker, so the view is set back as well as the party.
    changeView(View::details);
    showParty();
    m_partyCount->setText("(0/5)");
    listFreeHeroes();

    // A task that the master data lacks shows nothing of the one before: its texts would describe another trip than
    // the one that goes.
    m_taskTexts->removeAllChildren();
    if (task) showTask(*task);
}

void ExplorationDetailLayer::showTask(const ExplorationInfo& task) {
    ui::label(m_taskTexts, task.getName(), 28, ui::belowTop(panel(), 70, -60), GAME_DEFAULT_TITLE_COLOR);
    ui::paragraph(m_taskTexts, task.getDescription(), 20, 580, {85, 410})->setDimensions({580, 90});
    ui::label(m_taskTexts, durationText(task), 20, {185, 315}, GAME_GREEN).anchor(Anchor::left);
    addTripRewards(m_taskTexts, task, {205, 280}, 150);
}

void ExplorationDetailLayer::listFreeHeroes() {
    std::vector<Node*> cards;
    // The cards are made afresh for every task, so no selection is left over from the party
    // before.
    for (const PlayerHero* hero : playerData()->getPlayerHeroExplorationArray()) {
        LittleHeroViewItem* card = ui::littleHeroCard(hero);
        onTap(card, [this, card] { cardTouched(card); });
        cards.push_back(card);
    }
    m_heroes->setCards(cards);
}

void ExplorationDetailLayer::changeView(View view) {
    const bool picking = view == View::picker;
    // Asking for the view that is already shown must not restart the arrow or scroll the list
    // back.
    if (picking == m_picker->isVisible()) return;
    if (picking) m_heroes->scrollToRow(0);
    m_partyBox->setPosition(ui::midline(panel(), picking ? 335 : 170));
    m_details->setVisible(!picking);
    m_picker->setVisible(picking);
    m_arrow->setVisible(picking);
    // Stopping can catch the arrow anywhere in its swing, so it is put back to its resting place.
    // The new swing is measured from there, 6 up and 6 down, 1.2 seconds a round.
    m_arrow->stopAllActions();
    const Vec2 rest = ui::belowTop(panel(), 70);
    m_arrow->setPosition(rest);
    if (picking)
        m_arrow->runAction(forever(sequence(moveTo(0.6f, rest - Vec2(0, 6)), moveTo(0.6f, rest + Vec2(0, 6)))));
}

void ExplorationDetailLayer::cardTouched(LittleHeroViewItem* card) {
    // With five chosen, a tap on another card does nothing, while a chosen card can still be let
    // go.
    if (!card->isSelect() && std::ssize(m_party) == PartySlots::kSize) return;
    // The card's mark and m_party have to change together. The test above applies the same limit
    // as updateCurrentPanel, so a card is not marked for a hero whom the full party would turn
    // away.
    card->select(!card->isSelect());
    updateCurrentPanel(card->getPlayerHeroId());
}

void ExplorationDetailLayer::updateCurrentPanel(int heroId) {
    if (!playerData()->getPlayerHeroById(heroId)) return;
    // std::erase returns how many ids it removed, so a chosen hero leaves and only an absent one
    // is added. From {7, 9}, hero 7 leaves {9}; choosing him again gives {9, 7}, as he joins at
    // the end.
    if (std::erase(m_party, heroId) == 0 && std::ssize(m_party) < PartySlots::kSize) m_party.push_back(heroId);
    showParty();
}

void ExplorationDetailLayer::showParty() {
    m_slots->show(m_party);
    m_partyCount->setText(fmt::format("{}/{}", m_party.size(), PartySlots::kSize));
    m_power->setText(fmt::format("{}/{}", getPartyPower(), m_requiredPower));
}

int ExplorationDetailLayer::getPartyPower() const {
    int power = 0;
    // A hero who has gone from the store adds nothing. The sum is saturated, so large battle
    // counts cannot overflow it.
    for (const int heroId : m_party) {
        if (PlayerHero* hero = playerData()->getPlayerHeroById(heroId))
            power = saturated::sum(power, hero->getBattleCount());
    }
    return power;
}

void ExplorationDetailLayer::sendTouched() {
    AudioManager::playUIOpenEffect();
    // An empty party is refused with a message, before any request goes out.
    if (!ui::require(!m_party.empty(), "STRING_EXPLORATION_TIPS_6")) return;
    // The party travels as the text of a JSON array in the order of choosing, such as [7,9], along
    // with the power worked out here.
    WebApi::sendHero(m_tripId, JsonValue(m_party).toString(), getPartyPower(),
                     {this, &ExplorationDetailLayer::sendHeroSuccessed, Reply::failed});
}

void ExplorationDetailLayer::sendHeroSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // After a refused reply the dialog stays open with the party as it was, so the player can try
    // again.
    if (!reply) return;
    // Stored before m_onSent runs, because the screen then lists the running trips from the store.
    reply->store(keys::playerExploration);
    deactivate();
    m_onSent();
}
