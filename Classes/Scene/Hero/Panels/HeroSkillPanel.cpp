/*
 * Lists the hero's skills, with the castellan's slots below them, and sends the calls that level
 * up or learn one. The Touched methods for the two kinds of skill check the costs and then call
 * levelUp or learn, which send at once; the guide's steps call those two directly. Each reply is
 * stored first, then the screen and this list are refreshed with the scroll kept, and last the
 * guide and the schedule are run.
 */
#include "Scene/Hero/Panels/HeroSkillPanel.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/Panels/SkillCell.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr float kRowHeight = 146;
/// How far each row of an opening offset moves the list.
constexpr float kOffsetStep = 145;
constexpr int kCastellanRows = PlayerManorSkill::kSlots;

}  // namespace

HeroSkillPanel::HeroSkillPanel(HeroLayer* heroLayer) : HeroBasePanel(heroLayer) {
    addList({-264, -161.5f, 528, 323});
    ui::sprite(this, "arrow_top.png", {240, 145}).z(1);
    ui::sprite(this, "arrow_bottom.png", {240, -145}).z(1);
}

void HeroSkillPanel::updateInfo(const PlayerHero* hero, bool keepScroll, int rowOffset) {
    // Null means the hero already on show, looked up again by id, which is how the reply handlers
    // pick up the record they have just stored. If there is none, nothing changes.
    if (!hero) hero = this->hero();
    if (!hero) return;
    m_heroId = hero->getId();

    // Must be read before clearList, which scrolls to the top and so loses it.
    const Vec2 previousOffset = list()->getContentOffset();
    int rows = static_cast<int>(hero->getSkillArray().size()) + (hero->getIsCastellan() ? kCastellanRows : 0);
    clearList(rows * kRowHeight);
    m_cells.clear();
    // Rows count from the foot, so the first skill takes the highest. A castellan with three
    // skills has them in rows kCastellanRows + 2, + 1 and + 0, which leaves the rows below free
    // for the slots.
    for (const SkillInfo* skill : hero->getSkillArray()) addCell(--rows)->updateInfo(skill);
    if (hero->getIsCastellan()) addCastellanCells();

    // Without keepScroll the list starts at the top, where clearList left it. A rowOffset of 2
    // then moves the content up by 290.
    const Vec2 start = keepScroll ? previousOffset : list()->getContentOffset();
    list()->setContentOffset(start + Vec2(0, rowOffset * kOffsetStep));
}

SkillCell* HeroSkillPanel::addCell(int rowFromBottom) {
    SkillCell* cell =
        ui::place(list(), make<SkillCell>(this), {0, rowFromBottom * kRowHeight}).anchor(Anchor::bottomLeft);
    heroLayer()->onTap(cell, [this, cell] { heroLayer()->activeSkillDetail(cell); });
    m_cells.push_back(cell);
    return cell;
}

void HeroSkillPanel::addCastellanCells() {
    const int gender = playerData()->getPlayerInfo()->getGender();
    for (int slot = 1; slot <= kCastellanRows; ++slot) {
        const int learnt = learntCastellanSkill(slot);
        // A learnt id of 0 means that the slot is still empty; it then shows the first skill of
        // that slot for the player's gender, marked as not learnt.
        const int shown = learnt != 0 ? learnt : firstCastellanSkill(slot, gender);
        // Slot 1 takes the highest of these rows and the last slot row 0.
        addCell(kCastellanRows - slot)->updateInfo(masterData()->getCastellanSkillInfo(shown), learnt != 0);
    }
}

void HeroSkillPanel::skillLevelUpTouched(int skillId) {
    const SkillInfo* skill = masterData()->getSkillInfo(skillId);
    if (!hero() || !skill) return;
    // A level that needs 5 cards when 3 are owned leaves 2 missing, which opens the layer for the
    // lacking card and sends nothing. Owning more than enough gives a negative number and goes on.
    const int missing = skill->getLevelUpNeed() - ownedCount(skill->getSkillCardId());
    if (missing > 0) return heroLayer()->activateHeroLackLayer(skill->getSkillCardId(), missing);
    levelUp(skillId);
}

void HeroSkillPanel::levelUp(int skillId) {
    WebApi::skillLevelUp(m_heroId, skillId, replyTo(&HeroSkillPanel::skillLevelUpSuccessed));
}

void HeroSkillPanel::skillLevelUpSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerHero, keys::playerItem, keys::playerBagItemArray);
    heroLayer()->updateHeroInfo();
    updateInfo(nullptr, true, 0);
    GuideManager::sharedInstance()->checkGuide8();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void HeroSkillPanel::skillLearnTouched(int castellanSkillId) {
    // Closes the tips even when a check below then stops the learning.
    heroLayer()->deactiveTips();
    const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(castellanSkillId);
    if (!hero() || !skill) return;
    const bool levelReached = playerData()->getPlayerInfo()->getPlayerLevel() >= skill->getLevelRequire();
    // The coins are checked only once the level is reached, so a player who lacks both fails on
    // the level alone.
    if (!ui::require(levelReached, "STRING_ERROR_CASTELLAN_LEVEL_NOT_ENOUGH") || !ui::requireCoins(skill->getCost()))
        return;
    learn(castellanSkillId);
}

void HeroSkillPanel::learn(int castellanSkillId) {
    // The preference is updated as the call is sent, without waiting for the reply. An id without
    // a record skips this step but is still sent.
    if (const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(castellanSkillId)) {
        PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(skill->getLevelRequire(),
                                                                     TipType::kCastellanSkill);
    }
    WebApi::learnCastellanSkill(castellanSkillId, replyTo(&HeroSkillPanel::skillLearnSuccessed));
}

void HeroSkillPanel::skillLearnSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerManorSkill);
    heroLayer()->updateHeroInfo(true);
    updateInfo(nullptr, true, 0);
    GuideManager::sharedInstance()->checkGuide9();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void HeroSkillPanel::guide8_10Touched() {
    AudioManager::playUIOpenEffect();
    if (hero()) levelUp(hero()->getSkillId1());
}

void HeroSkillPanel::guide9_3Adjust() {
    // The slots fill the lowest rows, so this offset brings the top of slot 1 to the top of the
    // view. With four slots it would be 323 - 584 = -261.
    list()->setContentOffset({0, list()->getViewSize().height - kCastellanRows * kRowHeight});
}

void HeroSkillPanel::guide9_4Touched() {
    AudioManager::playUIOpenEffect();
    const int gender = playerData()->getPlayerInfo()->getGender();
    const bool chosen = gender == Gender::male || gender == Gender::female;
    // Takes the id after the slot's first one, so a first id of 11 sends 12. A gender that is
    // neither male nor female sends 0.
    learn(chosen ? firstCastellanSkill(1, gender) + 1 : 0);
}
