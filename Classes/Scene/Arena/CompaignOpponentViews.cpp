/*
 * Shows an arena opponent in two ways: as a small cell to press, and as a dialog that adds the win
 * rate and the heroes. The cell builds its pictures and labels once and rewrites them for each
 * opponent. The dialog instead throws its content away and builds it anew. A press on a filled
 * cell passes the opponent to the screen's activatedTips, so the cell does not deal with the
 * dialog itself.
 */
#include "Scene/Arena/CompaignOpponentViews.h"

#include "Scene/Arena/CompaignScene.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Color3 kNameColor{251, 227, 72};
constexpr int kTipsLevel = 2;

// Returns the label still empty, so that the cell can rewrite it later while the dialog fills it
// at once.
Label* addLevelBadge(Node* frame, Vec2 place) {
    Sprite* badge = ui::sprite(frame, "compaign_level_bg.png", place);
    return ui::bitmapLabel(badge, "", badge->getContentCenter()).scale(0.8f).color(GAME_YELLOW);
}

}  // namespace

// ---- The cell

CompaignOpponentCell::CompaignOpponentCell(CompaignLayer* screen)
    : MenuItemSprite(Sprite::create("compaign_castellan_bg.png"), nullptr, nullptr, [this] { cellTouched(); }),
      m_screen(screen) {
    m_portrait = ui::remotePicture(this, "", getContentCenter());
    m_level = addLevelBadge(this, {33, 33});
    Sprite* plate = ui::sprite(this, "compaign_castellan_name_bg.png", ui::midline(this, -10));
    m_name = ui::label(plate, "", 18, plate->getContentCenter(), kNameColor);
    m_rank = addFigure("compaign_label_cur_sort.png", -39, GAME_DEFAULT_CONTENT_COLOR_1);
    m_rank->setScale(0.85f);
    m_luckyMark = ui::sprite(this, "compaign_icon_lucky.png", ui::midline(this, -39, 70));
    m_battlePower = addFigure("compaign_label_battle_power.png", -61, GAME_FLAG_GREEN);
    // Comes last, because it writes to the portrait, the labels and the lucky mark made above.
    updateInfo();
}

Label* CompaignOpponentCell::addFigure(const char* title, float y, Color3 color) {
    ui::sprite(this, title, ui::midline(this, y)).anchor(Anchor::right).color(color);
    return ui::bitmapLabel(this, "", ui::midline(this, y, 5)).anchor(Anchor::left).color(color);
}

void CompaignOpponentCell::updateInfo(CompaignOpponent* opponent) {
    if (!opponent) return updateInfo();
    // Compares the objects, not their contents: a new record of the same player is drawn again,
    // while a record changed in place is not. The empty state holds null, so the first opponent
    // after it is drawn.
    if (opponent == m_opponent.get()) return;
    m_opponent = opponent;
    m_portrait->setPic(pictures::portrait(opponent->getFigure()), 255, BasePic::WhileLoading::blank);
    m_level->setText(std::to_string(opponent->getLevel()));
    m_name->setText(opponent->getName());
    m_rank->setText(std::to_string(opponent->getRank()));
    // Decided when the opponent is set, so the screen's lucky ranks must be in place before that.
    // With lucky ranks 7 and 30, an opponent at 30 gets the mark and one at 31 does not.
    m_luckyMark->setVisible(m_screen && std::ranges::count(m_screen->getLuckyRank(), opponent->getRank()) > 0);
    m_battlePower->setText(std::to_string(opponent->getBattlePower()));
}

void CompaignOpponentCell::updateInfo() {
    m_opponent = nullptr;
    m_portrait->clearPic();
    m_level->setText("-");
    for (Label* label : {m_name, m_rank, m_battlePower}) label->setText("---");
    m_luckyMark->setVisible(false);
}

void CompaignOpponentCell::cellTouched() {
    if (m_opponent && m_screen) m_screen->activatedTips(*m_opponent, true);
}

// ---- The dialog

CompaignOpponentTips::CompaignOpponentTips()
    : DialogLayer(kTipsLevel), m_content(ui::node(addPanel("image/ui/tips_bg.png"))) {}

bool CompaignOpponentTips::onTouchBegan(Touch& touch) {
    // Closes the dialog wherever the touch lands; the base class still decides what becomes of the
    // touch.
    deactivate();
    return DialogLayer::onTouchBegan(touch);
}

void CompaignOpponentTips::updateInfo(const CompaignOpponent& opponent) {
    // The content has a node of its own inside the panel, so clearing it leaves the background
    // standing.
    m_content->removeAllChildren();
    addPortrait(opponent);
    addRank(opponent.getRank());
    const int winRate = opponent.getWinRate();
    // A rate of -1 shows dashes, while 0 is a real rate and shows "0%".
    addFigure("compaign_label_win_rate.png", 205,
              winRate == CompaignOpponent::kNoWinRate ? "---" : fmt::format("{}%", winRate));
    addFigure("compaign_label_sum_battle_power.png", 160, std::to_string(opponent.getBattlePower()));
    addHeroes(opponent);
}

void CompaignOpponentTips::addPortrait(const CompaignOpponent& opponent) {
    Sprite* frame = ui::sprite(m_content, "hero_border_2.png", {140, 230});
    ui::remotePicture(frame, pictures::portrait(opponent.getFigure()), frame->getContentCenter());
    addLevelBadge(frame, {14, 14})->setText(std::to_string(opponent.getLevel()));
    ui::label(m_content, opponent.getName(), 22, {140, 155}, GAME_DEFAULT_CONTENT_COLOR_1);
}

// The number is made even for a rank that has a picture, because the picture takes its position
// from it. The number is then hidden, so only one of the two is seen.
void CompaignOpponentTips::addRank(int rank) {
    Label* number = addFigure("compaign_label_rank_2.png", 250, std::to_string(rank));
    if (!RankCell::hasPicture(rank)) return;
    number->setVisible(false);
    ui::sprite(m_content, fmt::format("compaign_rank_{}.png", rank), number->getPosition()).anchor(Anchor::left);
}

Label* CompaignOpponentTips::addFigure(const char* title, float y, const std::string& text) {
    // The title ends at 326 and the text starts at 356, so both grow away from the gap of 30
    // between them, however long they are.
    ui::sprite(m_content, title, {326, y}).anchor(Anchor::right);
    return ui::bitmapLabel(m_content, text, {356, y}).anchor(Anchor::left);
}

void CompaignOpponentTips::addHeroes(const CompaignOpponent& opponent) {
    Vec2 place{70, 72};
    for (const PlayerHero* hero : opponent.getHeroArray()) {
        // Skipped before the place moves on, so a castellan leaves no gap: the cards shown stand
        // at 70, 162, 254 and so on.
        if (hero->getIsCastellan()) continue;
        ui::place(m_content, ui::littleHeroCard(hero), place).scale(0.8f);
        place.x += 92;
    }
}
