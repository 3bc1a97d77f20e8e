/*
 * Lets the player build a team from a scrolling grid of owned heroes and sends it to the server to
 * start a fight. m_team is the state behind it all: a tap on the grid or on a place changes it,
 * and updateInfo then redraws ticks, places and power from it. The fight button leads through
 * checkResource to startBattle, whose reply stores the heroes' records and switches to the battle.
 * The constructor knows neither scene, node nor opponent, so the setters have to follow it.
 */
#include "Scene/Expedition/ExpeditionHeroLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Scene/Expedition/ExpeditionHeroCard.h"
#include "Scene/Expedition/ExpeditionScene.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/ScrollView.h"

using expeditionRules::kTeamSize;

namespace {

// The map behind uses -141. The lower number is asked first, so this layer gets a touch before the
// map does.
constexpr int kTouchPriority = -151;
constexpr int kColumns = 6;
constexpr float kGridStep = 130;
/// From the top of the list to the middle of its first row.
constexpr float kFirstRowDrop = 50;

}  // namespace

ExpeditionHeroLayer::ExpeditionHeroLayer() : ScreenLayer(kTouchPriority) {
    // The menus share the layer's priority; registered after it, they are asked first.
    setMenuPriority(kTouchPriority);
    addFrame();
    addHeroList();
    addTeam();
    addReturnButton({this, &ExpeditionHeroLayer::onClickReturn});
    // Has to come last: it writes to the cards, the places and the power label that addHeroList
    // and addTeam create.
    updateInfo();
}

void ExpeditionHeroLayer::addFrame() {
    addBackground();
    for (const float dx : {-474, 474})
        ui::sprite(background(), "common_border_line_2.png", ui::midline(background(), 284, dx)).z(1);
    addTopBanner(100);
    addTitle("expedition_lbl_hero_tips.png")->setPositionY(540);
    ui::sprite(background(), "expedition_icon_decoration.png", {100, 564}).anchor(Anchor::topLeft);
    ui::sprite(background(), "expedition_icon_decoration.png", {1038, 564}).anchor(Anchor::topRight).flipped();
}

void ExpeditionHeroLayer::addHeroList() {
    Node* board = ui::sprite(background(), "expedition_bk_hero_top.png", ui::midline(background(), 355));
    ScrollView* list = ui::scrollView(board, {0, 10, 940, 280}, controlPriority());
    const std::vector<PlayerHero*> heroes = playerData()->getPlayerHeroSortLevelArray();
    // Rounds up, so that a part-filled row counts: 13 heroes give (13 + 5) / 6 = 3 rows. The
    // height is then 3 * 130 + 30 = 420, and the first row stands at 420 - 50 = 370, as y grows
    // upwards.
    const auto rows = (heroes.size() + kColumns - 1) / kColumns;
    const float height = static_cast<float>(rows) * kGridStep + 30;
    list->setContainerSize({940, height});
    for (int index = 0; const PlayerHero* hero : heroes) {
        const int id = hero->getId();
        const Vec2 place = ui::gridPosition(index++, kColumns, {140, height - kFirstRowDrop}, {kGridStep, kGridStep});
        m_entries[id] = ui::place(list, make<ExpeditionHeroCard>(hero, expeditionRules::bloodOf(id)), place).tag(id);
        // The tap carries the id, not the card; onClickItem finds the card again through
        // m_entries.
        onTap(m_entries[id], [this, id] { onClickItem(id); });
    }
    list->scrollToTop();
}

void ExpeditionHeroLayer::addTeam() {
    Node* board = ui::sprite(background(), "expedition_bk_hero_bottom.png", ui::midline(background(), 102)).z(101);
    ui::sprite(board, "expedition_lbl_curr_array.png", {88, 150});
    ui::sprite(board, "expedition_lbl_power.png", {88, 100});
    m_power = ui::label(board, "", 22, {88, 72});
    const float scale = ui::scaleFactor();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        // The gap grows with the scale, which keeps the places from overlapping. At scale 1 they
        // stand at 220, 330 and so on up to 770.
        m_slots[slot] =
            ui::sprite(board, "hero_border_2.png", {220 + 110 * scale * slot, 100}).scale(scale).tag(slot + 1);
        onTap(m_slots[slot], [this, slot] { onClickHero(slot); });
    }
    ui::button(ui::menu(board, kTouchPriority), "expedition_btn_fight.png", {890, 100},
               {this, &ExpeditionHeroLayer::onClickFight})
        .scale(scale);
}

// ---- Picking

void ExpeditionHeroLayer::updateInfo() {
    // Goes over all the cards, not just the tapped one, so that a hero who has left the team loses
    // the tick too.
    for (const auto& [id, entry] : m_entries)
        entry->setPlaced(std::ranges::count(m_team, id) > 0, m_picked.contains(id));
    for (int slot = 0; slot < kTeamSize; ++slot) {
        m_slots[slot]->removeAllChildren();
        const PlayerHero* hero = playerData()->getPlayerHeroById(m_team[slot]);
        // The place was cleared above, so one whose id finds no hero stays bare.
        if (!hero) continue;
        m_slots[slot]
            ->addCentered(make<ExpeditionHeroCard>(hero, expeditionRules::bloodOf(hero->getId()),
                                                   ExpeditionHeroCard::Marks{.inTeam = true}))
            ->setTag(hero->getId());
    }
    updatePower();
}

void ExpeditionHeroLayer::updatePower() {
    m_power->setText(std::to_string(teamPower(m_team)));
}

// Puts the hero in the first place that holds 0: with 7, 0, 9, 0, 0, 0 the tapped hero lands
// between 7 and 9. The tick makes a card unavailable, which keeps a hero from standing in two
// places.
void ExpeditionHeroLayer::onClickItem(int heroId) {
    const auto free = std::ranges::find(m_team, 0);
    if (!m_entries.at(heroId)->isAvailable() || free == m_team.end()) return;
    *free = heroId;
    m_picked.insert(heroId);
    updateInfo();
}

void ExpeditionHeroLayer::onClickHero(int slot) {
    if (m_team[slot] == 0 || !m_entries.contains(m_team[slot])) return;
    // Must come before the team changes, because withoutPlace may move another hero into this
    // slot. For a hero of the stored team there is nothing to erase; tapped again in the grid,
    // that hero counts as picked.
    m_picked.erase(m_team[slot]);
    m_team = expeditionRules::withoutPlace(m_team, slot);
    updateInfo();
}

// ---- Starting

void ExpeditionHeroLayer::onClickFight() {
    // Only a team of six zeros is refused; a single hero may fight.
    if (std::ranges::count(m_team, 0) == kTeamSize) return ui::tip("STRING_EXPEDITION_TIP_1");
    checkResource();
}

void ExpeditionHeroLayer::checkResource() {
    if (!m_opponent) return;
    checkHeroResources({borrowed(m_opponent->getHeroArray()), ownedHeroes(m_team)},
                       weakCall(this, &ExpeditionHeroLayer::startBattle));
}

void ExpeditionHeroLayer::onClickReturn() {
    if (m_scene) m_scene->deactivateExpeditionHeroLayer();
}

void ExpeditionHeroLayer::startBattle() {
    // Six entries are certain here: storedTeam makes that many, and neither picking nor
    // withoutPlace changes the size. An empty place is sent as 0.
    const std::vector<int>& ids = m_team;
    WebApi::startExpeditionBattle(
        ids[0], ids[1], ids[2], ids[3], ids[4], ids[5],
        {this, &ExpeditionHeroLayer::startExpeditionBattleSuccessed, &ExpeditionHeroLayer::apiFailed});
}

void ExpeditionHeroLayer::startExpeditionBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the switch, since bloodOf reads a hero's health from these records.
    for (const auto& hero : Reply::recordsOf<PlayerExpeditionHero>(reply->data()))
        playerData()->setPlayerExpeditionHero(hero.get());
    if (!m_opponent) return;
    TransitionScene::switchTo(SceneIdentifier::expeditionBattle, SceneIdentifier::expedition,
                              {{"HeroArray", m_opponent->getHeroArray()}, {"expeditionId", m_expeditionId}});
    // Let go only after its heroes have gone into the arguments of the switch. From then on the
    // check above stops a further reply, and checkResource a further tap.
    m_opponent = nullptr;
}

void ExpeditionHeroLayer::apiFailed(HttpResponse* response) {
    Reply::offerResend(response);
}
