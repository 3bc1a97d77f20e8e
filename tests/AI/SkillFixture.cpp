/*
 * Lays out the battle in which skills are tried and turns what a skill does into one line of text.
 * layOut places the fighters and files each under a group name; cast plays a skill between two of
 * them; watch keeps a Diary for each fighter while the effects run and then joins the stories,
 * putting equal ones together. layOut has to come first, because cast and watch use the fighters
 * it made, and it may be called again for a new battle.
 */
#include "SkillFixture.h"

#include "AI/State/MonsterStates.h"

#include <filesystem>

namespace {

constexpr float kWatchSeconds = 10;
// The names belong to the figures of readingOf by position, so both lists must change together.
// The stun has to stay last, because Diary::tell writes the last one without a figure.
constexpr const char* kAttributes[] = {"attack", "defence", "speed", "pace", "critical", "taken", "stun"};
using Reading = std::array<float, std::size(kAttributes)>;

// Only the lower bound of the attack is read, so a change to the upper bound alone does not show.
Reading readingOf(GameEntity& fighter) {
    const BattleNumericalModel& stats = *fighter.getBattleNumericalModel();
    const bool stunned = fighter.asMonster() && fighter.asMonster()->isInState(MonsterVertigoState::sharedInstance());
    return {stats.getRealAttackPointMin(), stats.getRealDefencePoint(), stats.getRealAttackSpeed(),
            stats.getRealMoveSpeed(),      stats.getRealCriticalRate(), fighter.getDamagePercent(),
            stunned ? 1.0f : 0.0f};
}

/// What happens to one fighter.
class Diary {
public:
    // m_health is filled by a call that uses m_fighter, so m_fighter must stay declared before it.
    explicit Diary(GameEntity& fighter) : m_fighter(fighter), m_health(health()), m_before(readingOf(fighter)) {}

    void note(float dt) {
        const Reading now = readingOf(m_fighter);
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] == m_before[i]) continue;
            // Only the first change gives the figure; later ones merely add to the time. A time of
            // 0 stands for not changed yet, so dt must be above 0.
            if (m_seconds[i] == 0) m_firstChange[i] = now[i] - m_before[i];
            m_seconds[i] += dt;
        }
    }

    // A figure that is back at its old value is told with its time, any other as lasting. An
    // attack of 60 that was 30 for three seconds gives " attack-30/3s", and one still at 30 gives
    // " attack-30/ever". An empty text means that nothing happened.
    std::string tell() const {
        std::string text = health() == m_health ? "" : fmt::format(" {:+}", health() - m_health);
        const Reading now = readingOf(m_fighter);
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (m_seconds[i] == 0) continue;
            text += fmt::format(" {}", kAttributes[i]);
            if (i + 1 < now.size()) text += fmt::format("{:+}", m_firstChange[i]);
            text += now[i] == m_before[i] ? fmt::format("/{:.0f}s", m_seconds[i]) : "/ever";
        }
        return text;
    }

private:
    float health() const { return m_fighter.getBattleNumericalModel()->getCurHealthPoint(); }

    GameEntity& m_fighter;
    float m_health;
    Reading m_before;
    Reading m_firstChange{};
    Reading m_seconds{};
};

}  // namespace

SkillFixture::SkillFixture() {
    Audio::setPlayListener([this](const std::string& file) { m_sounds.push_back(std::filesystem::path(file).stem()); });
}

SkillFixture::~SkillFixture() {
    // The listener holds a pointer to this fixture and must not outlive it.
    Audio::setPlayListener({});
}

// Fills in the figures that the Stats given to addHero and addMonster do not carry, and files the
// fighter under its group. It hands back the pointer with its own type, so that layOut can store
// it without a cast.
template <class Fighter>
Fighter* SkillFixture::enter(const char* group, Fighter* fighter, float health) {
    BattleNumericalModel& model = stats(fighter);
    const float enhancedAttack = fighter->asHero() ? 80 : 60;
    model.setEnhancedAttackPointMin(enhancedAttack);
    model.setEnhancedAttackPointMax(enhancedAttack);
    model.setEnhancedDefencePoint(200);
    model.setEnhancedAttackSpeed(800);
    model.setEnhancedMoveSpeed(200);
    model.setEnhancedCriticalRate(60);
    model.setEnhancedHealthPoint(8000);
    model.setRealAttackSpeed(1000);
    model.setRealMoveSpeed(300);
    model.setCurHealthPoint(health);
    m_groups.emplace_back(group, fighter);
    return fighter;
}

void SkillFixture::layOut(std::uint32_t seed, const std::vector<int>& casterSkills) {
    prepare(BattleType::mission);
    // The groups still point to the fighters of the battle before, as one test may lay out many.
    m_groups.clear();
    const auto monster = [this](const char* group, Vec2 centre, Vec2 direction, float gap) {
        // The gap is measured from body to body, so both radii are added to get from centre to
        // centre. The target itself has no direction and stands right on its centre.
        const Vec2 position = centre + direction * (gap + 2 * kRadius);
        return enter(group, addMonster(position, {.attack = 60, .attackSpeed = 600, .moveSpeed = 100}), 10000);
    };
    const auto hero = [this](const char* group, Vec2 position, Stats stats, float health) {
        stats.attackSpeed = 600;
        stats.moveSpeed = 100;
        return enter(group, addHero(position, stats), health);
    };
    const Vec2 caster(600, 1000), target(1200, 1000);
    m_target = monster("target", target, {}, 0);
    monster("near", target, {1, 0}, 10);
    monster("near", target, {0, 1}, 40);
    monster("near", target, {0, -1}, 100);
    m_close = {monster("close", caster, {-1, 0}, 10), monster("close", caster, {0, 1}, 50),
               monster("close", caster, {0, -1}, 100)};
    // At 101 these two stand just outside a reach of 100, so a range that is a little too wide
    // strikes one more than expected.
    monster("far", caster, {1, 0}, 101);
    monster("far", target, {-1, 0}, 101);
    m_caster = hero("caster", caster, {.skills = casterSkills}, 9000);
    m_weak = hero("weak", {400, 800}, {.occupation = Occupation::mage}, 5000);
    m_mate = hero("mate", {400, 1200}, {}, 7000);
    start(seed);
    // Sounds made while the battle was set up must not count as those of a cast.
    m_sounds.clear();
}

SkillInfo* SkillFixture::skillOf(int kind, const std::vector<int>& values, int rate) {
    // Kind 34 becomes skill 3401. Its art is loaded by that id below, so the id has to be set
    // first.
    SkillInfo* skill = SkillInfo::create(JsonValue().set("id", kind * 100 + 1).set("rate", rate));
    skill->setSkillValue(values);
    SkillManager::preloadSkillEffect(skill->getId());
    return skill;
}

void SkillFixture::cast(int kind, const std::vector<int>& values, int rate) {
    SkillManager::playSkill(skillOf(kind, values, rate), m_caster->getEntityId(), m_target->getEntityId());
}

void SkillFixture::fixDraws(int draw) {
    Random::setSource([draw] { return draw; });
}

std::string SkillFixture::watch(const std::function<void()>& begin, bool anyMonster) {
    std::vector<Diary> diaries;
    // The diaries read their starting values before begin() runs, so that what a cast does at once
    // is seen too.
    for (const auto& [group, fighter] : m_groups) diaries.emplace_back(*fighter);
    begin();
    for (float time = 0; time < kWatchSeconds; time += m_frame) {
        // The effects move first and the diaries look afterwards, so a change made in a frame is
        // counted with that same frame.
        runEffects(m_frame);
        for (Diary& diary : diaries) diary.note(m_frame);
    }

    std::vector<std::pair<std::string, std::string>> stories;
    for (std::size_t i = 0; i < diaries.size(); ++i) {
        const auto& [group, fighter] = m_groups[i];
        const std::string story = diaries[i].tell();
        if (!story.empty()) stories.emplace_back(anyMonster && fighter->asMonster() ? "any" : group, story);
    }
    std::string text;
    while (!stories.empty()) {
        // This must be a copy, as std::erase would otherwise compare with an element that it is
        // moving. Two stories of "close" with " -210" become "close 2x -210", and the groups keep
        // the order in which they were laid out.
        const auto first = stories.front();
        const std::size_t alike = std::erase(stories, first);
        text += (text.empty() ? "" : "; ") + first.first + (alike > 1 ? fmt::format(" {}x", alike) : "") + first.second;
    }
    return text;
}

std::set<std::string> SkillFixture::missingEffects() const {
    std::set<std::string> missing(m_missing.begin(), m_missing.end());
    std::erase_if(missing, [](const std::string& entry) { return entry.starts_with("frame "); });
    return missing;
}

std::vector<Weak<Node>> SkillFixture::allNodes(Node& root) {
    std::vector<Weak<Node>> nodes{&root};
    // The list grows while it is walked, so the loop goes by index; adding nodes may move the list
    // and would break an iterator. The pointers are weak, so a node destroyed later reads as null
    // instead of dangling.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (Node* child : nodes[next]->getChildren()) nodes.emplace_back(child);
    }
    return nodes;
}
