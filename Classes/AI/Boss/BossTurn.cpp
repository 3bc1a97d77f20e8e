/*
 * Carries out what the steps decide on: picks targets, queues voice lines, shows count-downs and
 * brings monsters into the battle. Casting is the exception, for cast merely returns the skill id
 * and writes the chosen hero's id through the reference that the turn was built with, leaving the
 * rest to whoever asked for the decision. The clock and the voice are reached through the boss's
 * script, the bars through its listener.
 */
#include "AI/Boss/BossTurn.h"

#include "AI/Boss/BossScript.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/FighterItems.h"
#include "AI/Skill/SkillRules.h"
#include "Manager/CacheManager.h"
#include "Manager/StringManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

namespace {

constexpr int kMinionWarningDistance = 1000;

std::string skillName(int skillId) {
    const SkillInfo* skill = CacheManager::sharedInstance()->getSkillInfo(skillId);
    return skill ? skill->getName() : "";
}

Fighters without(Fighters fighters, EntityId id) {
    std::erase_if(fighters, [id](const GameEntity* fighter) { return fighter->getEntityId() == id; });
    return fighters;
}

/// The one with that id swaps places with the last, and the first of a shuffle of the others is taken: the last is
/// taken only when it is alone.
GameEntity* preferablyNot(EntityId id, Fighters fighters) {
    if (fighters.empty()) return nullptr;
    const auto avoided = std::ranges::find(fighters, id, &GameEntity::getEntityId);
    // For ids {4, 7, 9} avoiding 4 the list becomes {9, 7, 4}, and the draw is between 9 and 7. If
    // the avoided one is not in the list, nothing moves and the present last is passed over.
    if (avoided != fighters.end()) std::iter_swap(avoided, fighters.end() - 1);
    const int last = static_cast<int>(fighters.size()) - 1;
    const std::vector<int> order = Util::confound(last);
    return fighters[order.empty() ? last : order.front()];
}

GameEntity* farthestFrom(const GameEntity& centre, const Fighters& fighters) {
    const auto farthest =
        std::ranges::max_element(fighters, {}, [&](const GameEntity* fighter) { return centre.distanceTo(*fighter); });
    // An empty list gives end, which must not be dereferenced.
    return farthest == fighters.end() ? nullptr : *farthest;
}

}  // namespace

// HealthBand compares shares, so a quarter of full health has to be 0.25 here and not 25.
float healthShareOf(const MonsterEntity& monster) {
    return statsOf(monster).getCurHealthPoint() / statsOf(monster).getRealHealthPoint();
}

float BossTurn::second() const {
    return m_boss.getBossScript().getBossBattleSecond();
}

Decision BossTurn::cast(int skillId, Aim aim) {
    if (const GameEntity* hero = choose(aim.choice)) {
        m_targetId = hero->getEntityId();
        return skillId;
    }
    // An aim at the current target gets here too, as choose returns null for it. The target id
    // stays as it was, and such an aim has to keep castAtTarget, or the skill would not be cast.
    if (aim.otherwise == Aim::Otherwise::castAtTarget) return skillId;
    return aim.otherwise == Aim::Otherwise::normalAttack ? kNormalAttack : kUndecided;
}

GameEntity* BossTurn::choose(Aim::Choice choice) const {
    const Fighters heroes = m_boss.getOpponents();
    const EntityId current = m_boss.getTargetEntityId();
    switch (choice) {
    case Aim::Choice::currentTarget: return nullptr;
    case Aim::Choice::anyHero: return randomOf(heroes);
    case Aim::Choice::livingHero: return randomOf(living(heroes));
    case Aim::Choice::otherHero: return randomOf(without(heroes, current));
    case Aim::Choice::preferablyOtherHero: return preferablyNot(current, heroes);
    case Aim::Choice::preferablyOtherLivingHero: return preferablyNot(current, living(heroes));
    case Aim::Choice::farthestHero: return farthestFrom(m_boss, living(heroes));
    }
    return nullptr;
}

void BossTurn::say(const char* line) {
    // playBossSound takes a std::string, which must not be built from null.
    if (line) m_boss.getBossScript().getVoice().playBossSound(line);
}

void BossTurn::warnOfSkill(int skillId, float seconds) {
    m_boss.getListener().showCDDbm(skillName(skillId), skillId, seconds);
}

void BossTurn::warnOfSummons(float seconds) {
    m_boss.getListener().showCDDbm(tr("STRING_SKILL_NAME_1"), 0, seconds);
}

void BossTurn::warnOfHealth(int skillId, int upperPercent, int lowerPercent) {
    const std::string text = tr("STRING_BATTLE_DBM_TIPS_1", lowerPercent, skillName(skillId));
    m_boss.getListener().showHPDbm(text, skillId, static_cast<float>(upperPercent), static_cast<float>(lowerPercent));
}

void BossTurn::summon(const Minions& minions) {
    for (const Minion& minion : minions) {
        const MonsterInfo* pattern = CacheManager::sharedInstance()->getMonsterInfo(minion.monsterId);
        // An unknown id costs that one minion; the others still come.
        if (!pattern) continue;
        MonsterInfo* info = MonsterInfo::create(*pattern);
        // Set on the new info, not on the cached pattern, which is const here.
        info->setWarningDistance(kMinionWarningDistance);

        // With the boss at (400, 300), an offset of (50, 0) gives (450, 300).
        const Vec2 position = minion.besideBoss ? m_boss.getPosition() + minion.position : minion.position;
        MonsterEntity* monster = MonsterEntity::createWithData(info, MonsterItem::createFor(*info, position));
        monster->setTargetEntityId(m_boss.getTargetEntityId());
        monster->setIsSummoned(currentBattleType() == BattleType::dungeon);
        // Through the battle, not the team alone: a minion missing from the battle's list would never be cleared.
        m_boss.getBaseBattleEntity()->addMonsterEntity(monster);
        monster->chase(m_boss.getTargetEntityId());
    }
}

void BossTurn::wake(int firstId, int lastId) {
    for (MonsterEntity* monster : m_boss.getMonsterTeamEntity()->getMonsterEntityArray()) {
        const int id = monster->getMonsterInfo()->getDungeonMonsterId();
        // Both ends belong to the range: 11 to 13 takes in 11, 12 and 13.
        if (monster->isOutOfGame() || id < firstId || id > lastId) continue;
        monster->setVisible(true);
        monster->chase(m_boss.getTargetEntityId());
    }
}
