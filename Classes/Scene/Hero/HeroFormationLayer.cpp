/*
 * Edits the fight formation, a list of hero ids in the player info from which the cards are
 * redrawn. `setAddHeroId` either appends a hero or switches to replacing, where a tap picks the
 * card to give up; both ways store the list first, and `runPlacing` then starts the flight and has
 * the hero screen send the formation. A drag that ends far enough from its start goes to
 * `takeOut`. The mode decides what a touch can do: editing allows drags, replacing allows picks,
 * and during placing a new touch finds no card.
 */
#include "Scene/Hero/HeroFormationLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroFormationOccupationFlag.h"
#include "Scene/Hero/HeroLayer.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Widget/ColorSprite.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr const char* kReplaceMarkExport = "effect/replace/duiwutihuan.ExportJson";
constexpr float kCardSpacing = 160;
constexpr float kFlagSpacing = 80;
/// A finger drags once it has moved farther than the first, and takes the hero out beyond the second.
constexpr float kDragStart = 10;
constexpr float kDragOut = 80;

std::vector<int> fightFormation() {
    return playerData()->getPlayerInfo()->getFightFormation();
}

PlayerHero* castellan() {
    return playerData()->getPlayerHeroById(playerData()->getPlayerInfo()->getCastellanHeroId());
}

}  // namespace

HeroFormationLayer::HeroFormationLayer(HeroLayer* heroLayer) : DialogLayer(2), m_heroLayer(heroLayer) {
    setZOrder(200);
    assets::loadSheet("effect/ui_effect/kacao_effect");
    assets::loadArmature(kReplaceMarkExport);

    addPanel(frames::kWide.picture, frames::kWide.rise);
    addCloseButton(frames::kWide.closeInset);
    raiseAfterPopIn(menu(), getTouchPriority());
    ui::sprite(panel(), "icon_decoration.png", {12, 478}).anchor(Anchor::topLeft);
    m_castellanCard = ui::place(panel(), HeroViewItem::create(), {148, 356}).scale(1.2f);
    addBoard();
    addPlaces();
    // The ghost and the effect are children of the strip, like the cards, so a card's position can
    // be used for them unchanged. Their z puts them above the cards, the effect on top.
    m_ghost = ui::place(m_strip, HeroViewItem::create()).z(200).hidden();
    m_landingEffect = ui::place(m_strip, ColorSprite::create()).scale(1.05f).z(250).hidden();
    // Kept in a reference because the same action runs again at each landing.
    m_landing = ui::cardLanding(0.08f);
}

HeroFormationLayer::~HeroFormationLayer() {
    assets::removeArmature(kReplaceMarkExport);
}

void HeroFormationLayer::addBoard() {
    Sprite* board = ui::sprite(panel(), "hero_formation_bg_3.png", {518, 352});
    const auto addFlag = [board](int index) {
        // One row holds the castellan's flag at index 0 and the flag of place i at i + 1, hence
        // the one extra in the count.
        const float dx = ui::centeredOffset(index, kFormationCards + 1, kFlagSpacing);
        return ui::place(board, make<HeroFormationOccupationFlag>(), ui::midline(board, 132, dx)).get();
    };
    m_castellanFlag = addFlag(0);
    for (int index = 0; index < kFormationCards; ++index) m_places[index].flag = addFlag(index + 1);

    const auto addSum = [board](const char* captionKey, float x, Color3 color) {
        Label* caption = ui::bitmapLabel(board, tr(captionKey) + ":", {x, 78}).anchor(Anchor::left);
        // The number starts 8 after its caption, so a longer translation pushes it along instead
        // of running into it.
        return ui::bitmapLabel(board, "", ui::rightOf(caption, 8)).anchor(Anchor::left).color(color).get();
    };
    m_battlePower = addSum("STRING_BATTLE_ASSESSE", 40, GAME_FLAG_RED);
    m_equipmentPower = addSum("STRING_EQUIPMENT_ASSESSE", 290, GAME_FLAG_GREEN);
}

void HeroFormationLayer::addPlaces() {
    m_strip = ui::sprite(panel(), "hero_formation_bg_2.png", ui::midline(panel(), 126));
    for (int index = 0; index < kFormationCards; ++index) {
        const Vec2 center =
            m_strip->getContentCenter() + Vec2(ui::centeredOffset(index, kFormationCards, kCardSpacing), 0);
        m_places[index].card = ui::place(m_strip, HeroViewItem::create(), center);
        m_places[index].replaceMark = ui::armature(m_strip, "duiwutihuan", center + Vec2(8, -60)).z(1).hidden();
    }
    // The labels have a parent of their own so that `lockClosedPlaces` can clear them all without
    // touching the cards.
    m_lockLabels = ui::node(m_strip);
}

void HeroFormationLayer::activate(Object*) {
    DialogLayer::activate();
    // The dialog may have been closed while a replacement was still being chosen.
    m_mode = Mode::editing;
    updateInfo();
}

void HeroFormationLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    // At the dialog's own priority the later registration wins, and the dialog registers anew at every showing.
    menu()->setTouchEnabled(false);
    menu()->setTouchEnabled(true);
    // `setAddHeroId` sets the replacing mode without showing its marks; they appear through this
    // call.
    updateStatus();
}

void HeroFormationLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void HeroFormationLayer::updateInfo() {
    // The castellan has a card and a flag apart from `m_places`, and is not read from the fight
    // formation.
    m_castellanCard->updateInfo(castellan(), true);
    m_castellanFlag->setCastellan();
    if (castellan()) m_castellanFlag->updateOccupation(castellan()->getOccupationId());
    updateBattleHero();
}

// Redraws the places from the stored formation, so a change has to be stored before this is
// called. The sums start with the castellan's own values.
void HeroFormationLayer::updateBattleHero() {
    // All cards are emptied first, so that a formation that has become shorter leaves no hero
    // behind on its last card.
    for (const Place& place : m_places) place.card->updateInfo();
    if (!castellan()) return;
    int battlePower = castellan()->getBattleCount();
    int equipmentPower = castellan()->getEquipmentCount();
    lockClosedPlaces();

    auto place = m_places.begin();
    for (const int heroId : fightFormation()) {
        PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
        // An id without a hero uses up no card, and ids beyond the last card count neither on
        // screen nor in the sums.
        if (!hero || place == m_places.end()) continue;
        place->card->updateInfo(hero, false);
        place->flag->updateOccupation(hero->getOccupationId());
        // The sums saturate: a total too large for the type stays at its limit instead of
        // overflowing.
        battlePower = saturated::sum(battlePower, hero->getBattleCount());
        equipmentPower = saturated::sum(equipmentPower, hero->getEquipmentCount());
        ++place;
    }
    // The places left over hide their icons, which may still show heroes who have gone.
    for (; place != m_places.end(); ++place) place->flag->updateOccupation();
    m_battlePower->setText(std::to_string(battlePower));
    m_equipmentPower->setText(std::to_string(equipmentPower));
}

void HeroFormationLayer::lockClosedPlaces() {
    // The labels are made anew at each update and would otherwise lie on top of the old ones.
    m_lockLabels->removeAllChildren();
    for (int card = kFormationCards; card >= 1; --card) {
        // Cards count from 1 here and `m_places` from 0, so card 5 is place 4.
        const int openLevel = formationOpenLevel(card);
        if (playerData()->getPlayerInfo()->getPlayerLevel() >= openLevel) continue;
        const Place& place = m_places[card - 1];
        place.card->setLock(true);
        place.flag->setLock(true);
        ui::bitmapLabel(m_lockLabels, tr("STRING_FORMATION_TIPS_1", openLevel), place.card->getPosition())
            .color(GAME_GREEN)
            ->setAlignment(HAlign::center);
    }
}

void HeroFormationLayer::updateStatus() {
    // Only occupied places can be replaced: with three heroes in the formation the marks show at
    // indices 0 to 2. In the other modes the count is 0, which hides them all.
    const int marked = m_mode == Mode::replacing ? static_cast<int>(fightFormation().size()) : 0;
    for (int index = 0; index < kFormationCards; ++index) m_places[index].replaceMark->setVisible(index < marked);
}

// ---- Placing a hero

void HeroFormationLayer::setAddHeroId(int heroId) {
    m_heroToPlace = heroId;
    const PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
    if (hero) m_landingEffect->setAddColor(ColorSprite::AddColor::of(Util::getLevelColor(hero->getStar())));
    // A flight still under way would go on moving the ghost, and its last step would set the mode
    // back to editing.
    m_ghost->stopAllActions();
    m_ghost->updateInfo(hero, false);
    m_ghost->setVisible(false);
    m_ghost->setScale(1.5f);
    m_ghost->setPosition(ui::midline(m_strip, 240));

    std::vector<int> formation = fightFormation();
    const int size = static_cast<int>(formation.size());
    // With three places open, a third hero is appended and a fourth has to replace someone.
    if (size >= openFormationCards(playerData()->getPlayerInfo()->getPlayerLevel())) {
        m_mode = Mode::replacing;
        return;
    }
    formation.push_back(heroId);
    HeroLayer::storeFormation(std::move(formation));
    // The size from before the append is the index of the new hero.
    runPlacing(size);
}

void HeroFormationLayer::runReplace(int index) {
    std::vector<int> formation = fightFormation();
    if (index >= std::ssize(formation)) return;
    // Overwritten in place, so the other heroes keep their cards.
    formation[index] = m_heroToPlace;
    HeroLayer::storeFormation(std::move(formation));
    runPlacing(index);
}

void HeroFormationLayer::runPlacing(int index) {
    // Keeps new touches off the cards during the 0.7 seconds of delay and flight, while they still
    // show the old formation.
    m_mode = Mode::placing;
    m_ghost->setVisible(true);
    // The cards are redrawn at the moment the ghost arrives, and only then is it hidden, so the
    // hero does not vanish in between. The mode returns to editing as the last step.
    m_ghost->runAction(sequence(delay(0.4f),
                                together(jumpTo(0.3f, m_places[index].card->getPosition(), 70), scaleTo(0.3f, 1)),
                                call([this] { updateBattleHero(); }), hideSelf(), call([this] { actionEffect(); }),
                                call([this] { resetStatus(); })));
    // Sent at once and not at the end of the flight, so the request does not depend on the
    // animation finishing.
    m_heroLayer->saveFormation();
}

void HeroFormationLayer::actionEffect() {
    m_landingEffect->stopAllActions();
    // The ghost is hidden by now but still stands where it landed.
    m_landingEffect->setPosition(m_ghost->getPosition());
    m_landingEffect->runAction(m_landing);
}

void HeroFormationLayer::resetStatus() {
    m_mode = Mode::editing;
    // Reads the mode, so it follows the change above. After a replacement this is what takes the
    // marks away.
    updateStatus();
    const PlayerHero* hero = playerData()->getPlayerHeroById(m_heroToPlace);
    if (!hero) return;
    ui::tip("STRING_FORMATION_TIPS_3", displayName(*hero));
    GuideManager::sharedInstance()->checkGuide4();
    GlobalScheduleManager::sharedInstance()->immediate();
}

// ---- Touches

std::optional<int> HeroFormationLayer::occupiedPlaceAt(Vec2 world) const {
    for (int index = 0; index < kFormationCards; ++index) {
        const HeroViewItem* card = m_places[index].card;
        // Hero id 0 means an empty card, which can be neither dragged nor replaced.
        if (card->getHeroId() != 0 && card->containsWorldPoint(world)) return index;
    }
    return std::nullopt;
}

float HeroFormationLayer::distanceFromStart(const Touch& touch) const {
    return m_strip->toNodeSpace(touch.getLocation()).distance(m_strip->toNodeSpace(touch.getStartLocation()));
}

bool HeroFormationLayer::onTouchBegan(Touch& touch) {
    // A further finger is kept from the screen below, but `m_finger` stays the one that counts.
    if (m_finger) return true;
    m_finger = &touch;
    m_touchedPlace = m_mode == Mode::placing ? std::nullopt : occupiedPlaceAt(touch.getLocation());
    return true;
}

void HeroFormationLayer::onTouchMoved(Touch& touch) {
    if (m_finger != &touch || m_mode != Mode::editing || !m_touchedPlace) return;
    // Up to a distance of 10 the touch still counts as a tap, so an unsteady finger starts no
    // drag.
    if (!m_dragging && distanceFromStart(touch) > kDragStart) {
        m_dragging = true;
        HeroViewItem* card = m_places[*m_touchedPlace].card;
        card->setSelect(true);
        m_ghost->updateInfo(playerData()->getPlayerHeroById(card->getHeroId()), false);
    }
    if (m_dragging) m_ghost->setPosition(m_strip->toNodeSpace(touch.getLocation()));
}

void HeroFormationLayer::onTouchEnded(Touch& touch) {
    if (m_finger != &touch) return;
    // Measured where the finger lifts: a drag that ends 50 from its start, even after going
    // farther, leaves the formation alone. This and the place are copied now because
    // `releaseFinger` clears both.
    const bool draggedOut = m_dragging && distanceFromStart(touch) > kDragOut;
    const std::optional<int> place = m_touchedPlace;
    releaseFinger();
    if (!place) return;
    if (draggedOut) takeOut(m_places[*place].card->getHeroId());
    // The finger has to lift on the card it pressed. Sliding off it picks nobody, and the choice
    // stays open.
    if (m_mode == Mode::replacing && occupiedPlaceAt(touch.getLocation()) == place) runReplace(*place);
}

void HeroFormationLayer::onTouchCancelled(Touch& touch) {
    // Also ends a drag: its card would stay hidden, and its ghost on screen.
    if (m_finger == &touch) releaseFinger();
}

void HeroFormationLayer::onTouchesLost() {
    releaseFinger();
}

void HeroFormationLayer::releaseFinger() {
    // A drag starts only on a touched place, so `m_touchedPlace` has a value here. It must not be
    // reset before this block.
    if (std::exchange(m_dragging, false)) {
        m_ghost->setVisible(false);
        m_places[*m_touchedPlace].card->setSelect(false);
    }
    m_finger = nullptr;
    m_touchedPlace.reset();
}

void HeroFormationLayer::takeOut(int heroId) {
    // The list is stored first, since the redraw and the request both read it. The heroes behind
    // the one taken out move up a card.
    HeroLayer::dropFromFormation(heroId);
    updateBattleHero();
    m_heroLayer->saveFormation();
    if (const PlayerHero* hero = playerData()->getPlayerHeroById(heroId))
        ui::tip("STRING_FORMATION_TIPS_2", hero->getName());
}
