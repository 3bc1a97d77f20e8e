/*
 * Draws the cards of the mine's panel from master data: crew slots with picture, mark and label,
 * and team rows with their lines of text. A slot learns its miner through `updateInfo`, which also
 * decides whether the change is an improvement. `showEffect` relies on that decision, so it has to
 * come after `updateInfo`. A team row is filled by `initInfo`, and `setEffect` afterwards rewrites
 * only its status line.
 */
#include "Scene/Manor/Mine/MinerCards.h"

#include "Manager/Stores.h"
#include "Model/Manor/ManorRecords.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr const char* kEmptySlot = "miner_0.png";

std::string minersText(const Goods& miners) {
    const MinerInfo* miner = masterData()->getMinerInfo(miners.id);
    return miner ? fmt::format("{}*{}", miner->getMinerName(), miners.count) : "";
}

// The count is in hundredths, so 1250 is shown as 12.5. Types other than 1 and 2 give an empty
// text.
std::string bonusText(const Goods& bonus) {
    const double amount = bonus.count / 100.0;
    if (bonus.type == 1) return tr("STRING_MINER_TEAM_EFFECT_1", amount);
    if (bonus.type == 2) return tr("STRING_MINER_TEAM_EFFECT_2", amount);
    return "";
}

std::string joined(const std::vector<Goods>& entries, std::string (*textOf)(const Goods&)) {
    std::string line;
    // The separator is empty for the first entry and "+" from then on, so "A*2" and "B*1" become
    // "A*2+B*1".
    for (const char* separator = ""; const Goods& entry : entries)
        line += std::exchange(separator, "+") + textOf(entry);
    return line;
}

}  // namespace

MinerItem::MinerItem() : Sprite("manor_miner_bg.png") {
    const Vec2 middle = getContentCenter() - Vec2(2, 0);
    m_picture = ui::sprite(this, kEmptySlot, middle);
    m_mark = ui::place(this, Sprite::create(), middle).z(3).hidden();
    m_label = ui::place(this, Sprite::create(), ui::midline(this, 28, -3)).z(4).hidden();
}

void MinerItem::updateInfo(int minerId) {
    // Must run before `m_minerId` is overwritten. The id serves as the rank: going from 3 to 5 is
    // an improvement, 5 to 3 or 5 to 5 is not, and a slot that was empty never counts as improved.
    m_improved = m_minerId != 0 && minerId > m_minerId;
    showGrade(minerId != 0);
    if (minerId == 0) {
        m_picture->setPicture(kEmptySlot);
        m_minerId = 0;
    } else if (const MinerInfo* miner = masterData()->getMinerInfo(minerId)) {
        m_picture->setPicture(fmt::format("miner_{}.png", miner->getIconNum()));
        m_mark->setPicture(fmt::format("miner_mark_{}.png", miner->getIconNum()));
        m_label->setPicture(fmt::format("miner_label_{}.png", miner->getIconNum()));
        m_minerId = minerId;
    }
}

void MinerItem::showEffect(std::function<void()> onEnd) {
    constexpr int kImprovedMovement = 2;
    showGrade(false);
    // At z 1 the reveal covers the picture but stays under the mark and the label.
    Armature* reveal = addEffect(Util::rand(0, 1), 1);
    reveal->setOnFinished([this, reveal, onEnd = std::move(onEnd)] { hideEffect1(reveal, onEnd); });
    // Only the reveal reports to `onEnd`; the flourish ends by itself and nobody waits for it.
    if (!m_improved) return;
    Armature* flourish = addEffect(kImprovedMovement, 4);
    flourish->setOnFinished([this, flourish] { hideEffect2(flourish); });
}

void MinerItem::hideEffect1(Armature* reveal, const std::function<void()>& onEnd) {
    showGrade(true);
    reveal->removeFromParent();
    onEnd();
}

void MinerItem::hideEffect2(Armature* flourish) {
    flourish->removeFromParent();
}

Armature* MinerItem::addEffect(int movement, int z) {
    return ui::armature(this, "kuanggongvfx", getContentCenter() + Vec2(-2, 7), movement).z(z);
}

void MinerItem::showGrade(bool shown) {
    m_mark->setVisible(shown);
    m_label->setVisible(shown);
}

MinerTeamCell::MinerTeamCell() : Sprite("manor_miner_team_bg.png"), m_status(ui::label(this, "", 18, {252, 132})) {}

// Each call adds new children and removes none, so call it once per cell.
void MinerTeamCell::initInfo(const MinerTeamInfo* team) {
    constexpr Color3 kTextColor{232, 217, 178};
    constexpr Color3 kBonusColor{133, 214, 46};
    if (!team) return;
    ui::sprite(this, fmt::format("miner_team_{}.png", team->getIconNum()), {78, 82});
    ui::label(this, team->getTeamName(), 18, {252, 109}, kTextColor);
    ui::label(this, joined(team->getComponent(), minersText), 18, {252, 74}, kTextColor);
    ui::label(this, joined(team->getEffect(), bonusText), 18, {252, 34}, kBonusColor);
}

void MinerTeamCell::setEffect(bool on) {
    m_status->setText(tr(on ? "STRING_EFFECT_ON" : "STRING_EFFECT_OFF"));
    m_status->setColor(ui::enoughColor(on));
}
