#pragma once

#include "AI/Item/GameItem.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "Model/Battle/SkillInfo.h"
#include "support/BattleFixture.h"

/// A battle laid out so that every way of choosing victims finds other ones, and in which every layer of an attribute
/// has another value, so that a figure shows where it came from:
///
///                  attack   defence   attack speed   move speed   critical
///     base                                 600           100
///     enhanced     80 (60)    200          800           200          60
///     real        100 (60)      0         1000           300           0      (monsters in brackets)
///
/// Three "close" monsters stand 10, 50 and 100 from the caster's body and three "near" ones 10, 40 and 100 from the
/// target's. Of the two "far" ones, one stands 101 from each. All have 10000 health; the caster has 9000 of it left,
/// its "weak" mate, a mage, 5000, and the other "mate" 7000.
class SkillFixture : public BattleFixture {
protected:
    SkillFixture();
    ~SkillFixture() override;

    void layOut(std::uint32_t seed = 1, const std::vector<int>& casterSkills = {});

    /// A skill of level 1 with these values, whose art has been loaded.
    static SkillInfo* skillOf(int kind, const std::vector<int>& values, int rate = 100);
    /// By the caster at the target.
    void cast(int kind, const std::vector<int>& values, int rate = 100);
    static BattleNumericalModel& stats(const GameEntity* fighter) { return *fighter->getBattleNumericalModel(); }
    /// From now on every draw from 0 to 99 gives that number, and every fraction is next to 0.
    static void fixDraws(int draw);

    /// Lets the effects run and tells what they did, as in "target -210 defence-100/3s; close 2x -210": each
    /// fighter's change of health, and the first change of each attribute with how long it lasted. With
    /// `anyMonster` all monsters count as the one group "any".
    std::string watch(const std::function<void()>& begin, bool anyMonster = false);

    /// What has been lacking, apart from the frames, which only a battle screen loads.
    std::set<std::string> missingEffects() const;
    static std::vector<Weak<Node>> allNodes(Node& root);
    static int countNodes(Node& root) { return static_cast<int>(allNodes(root).size()); }
    static std::size_t effectCount() { return SkillSpriteManager::sharedInstance()->count(); }

    HeroEntity* m_caster = nullptr;
    HeroEntity* m_weak = nullptr;
    HeroEntity* m_mate = nullptr;
    MonsterEntity* m_target = nullptr;
    std::vector<MonsterEntity*> m_close;
    /// The names of the sounds played, without folder and extension.
    std::vector<std::string> m_sounds;

private:
    template <class Fighter>
    Fighter* enter(const char* group, Fighter* fighter, float health);

    std::vector<std::pair<std::string, GameEntity*>> m_groups;
};
