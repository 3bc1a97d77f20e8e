#include "support/SampleBattles.h"

#include "Manager/Assets.h"
#include "Manager/Stores.h"

namespace {

constexpr int kFirstHero = 121;
constexpr int kHeroCount = 20;
constexpr int kFirstMonsterModel = 201;
constexpr int kMonsterModelCount = 8;

std::vector<std::string> rockyField() {
    std::vector<std::string> rows(40, std::string(64, '.'));
    for (const auto& [row, column] : {std::pair(22, 18), std::pair(29, 21), std::pair(25, 30), std::pair(33, 14)}) {
        rows[row].replace(column, 2, "##");
        rows[row + 1].replace(column, 2, "##");
    }
    return rows;
}

}  // namespace

void SampleBattles::prepareSample(BattleType type, std::uint32_t seed) {
    m_dice.seed(seed);
    prepare(type, rockyField());
}

void SampleBattles::addRandomTeam(BattleSide side, Vec2 front, int health) {
    for (int place = 0; place < kTeamSize; ++place) {
        const MonsterInfo* model = masterData()->getMonsterInfo(kFirstHero + pick(kHeroCount));
        assets::loadModelSpriteFrames(model->getModelId());

        Stats stats{.health = model->getHealthPoint() * health,
                    .attack = model->getAttackPointMin(),
                    .attackSpread = model->getAttackPointMax() - model->getAttackPointMin(),
                    .defence = model->getDefencePoint(),
                    .hit = model->getHitRate(),
                    .dodge = model->getDodgeRate(),
                    .parry = model->getParryRate(),
                    .critical = model->getCriticalRate(),
                    .reach = model->getAttackDistance(),
                    .attackSpeed = model->getAttackSpeed(),
                    .moveSpeed = model->getMoveSpeed(),
                    .occupation = model->getOccupationId(),
                    .projectile = model->isRanged() ? model->getAttackEffectId() : 0,
                    .skills = model->getSkillContent(),
                    .hiddenSkill = model->getHiddenSkillId()};
        PlayerHero* record = heroRecord(stats);
        record->setModelId(model->getModelId());
        addHero(front + Vec2(0, 60 * place), record, side);
    }
}

MonsterInfo* SampleBattles::randomMonster() {
    const int modelId = kFirstMonsterModel + pick(kMonsterModelCount);
    assets::loadModelSpriteFrames(modelId);
    return MonsterInfo::create(*masterData()->getMonsterInfo(modelId * 1000 + 1 + pick(5)));
}
