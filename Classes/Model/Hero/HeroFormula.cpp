/*
 * Computes a hero's final attributes in one pass. The constructor seeds the four rates from the
 * hero's own values, `calculate` lets six sources add to shared accumulators, and `result`
 * combines these with the growth row. The sources take the player's records from `DataManager` and
 * master rows from `CacheManager`. Destinies enter through `addDestiny`, and sets, mounts and
 * manor heroes through `grant`; both pick the accumulator by attribute type and ignore a type that
 * has none. Equipment and the advance step write to the accumulators directly.
 */
#include "Model/Hero/HeroFormula.h"

#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerInfo.h"

// Every sum below is a 32-bit float, so the order of the additions is part of the result.

namespace {

constexpr float kPercent = 100.0f;
constexpr float kThousandths = 1000.0f;

/// The bonuses of attack, defence or health: destinies multiply the grown value, and all else is added afterwards.
struct GrowingAttribute {
    // Starts at 1, so that a hero without destinies keeps its grown value unchanged.
    float multiplier = 1;
    float flat = 0;
};

/// A rate, which is summed in two parts.
struct RateAttribute {
    /// The base rate with sets, mounts and manor heroes.
    float granted = 0;
    /// Destinies and equipment.
    float personal = 0;

    // The two subtotals meet only here. One running sum would round at other points and could
    // differ in the last digit.
    float total() const { return granted + personal; }
};

// The amount becomes a float before the division, so 15 thousandths add 0.015; integer division
// would add 0.
void add(float& sum, int amount, float unit = 1) {
    sum += static_cast<float>(amount) / unit;
}

// Multiplies in 64 bits, where two ints cannot overflow, and then keeps the low 32 bits: 65536
// times 32768 wraps to -2147483648 instead of being undefined.
float product(int a, int b) {
    return static_cast<float>(static_cast<int>(std::int64_t{a} * b));
}

class HeroFormula {
public:
    // Only the rates start here. The base attack, defence and health wait for `total`, because the
    // destiny multiplier has to cover them too.
    explicit HeroFormula(const PlayerHero& hero) : m_hero(hero) {
        add(m_hit.granted, hero.getHitRate());
        add(m_parry.granted, hero.getParryRate());
        add(m_dodge.granted, hero.getDodgeRate());
        add(m_critical.granted, hero.getCriticalRate());
    }

    // Works once for each object: the accumulators are never cleared, so a second call would count
    // every bonus twice.
    HeroAttributes calculate() {
        addDestinies();
        addEquipment();
        addSets();
        addMounts();
        addManorHeroes();
        addAdvance();
        return result();
    }

private:
    void addDestinies() {
        const std::set<int> owned = m_store.getPlayerHeroModelIdSet();
        for (const int id : m_hero.getDestinyIds()) {
            const DestinyInfo* destiny = m_cache.getDestinyInfo(id);
            if (destiny && destiny->isActive(owned) && suitsGender(destiny->getType()))
                addDestiny(destiny->getType(), destiny->getRate());
        }
    }

    /// Of the two variants of an attack destiny, a female castellan gets only the second and a male one the first.
    bool suitsGender(int type) const {
        // Other heroes take both variants, whatever the player's gender.
        if (!m_hero.getIsCastellan()) return true;
        const PlayerInfo* player = m_store.getPlayerInfo();
        // Without a player record the castellan counts as male.
        const bool female = player && player->getGender() == Gender::female;
        if (type == AttributeType::attackMax || type == AttributeType::attackMin) return !female;
        if (isSecondVariant(type)) return female;
        return true;
    }

    void addDestiny(int type, int rate) {
        // Percentages add up and do not compound: rates of 15 and 10 bring the multiplier to 1.25,
        // not 1.265.
        if (GrowingAttribute* attribute = growingOf(type)) add(attribute->multiplier, rate, kPercent);
        if (RateAttribute* attribute = rateOf(type)) add(attribute->personal, rate);
        if (type == AttributeType::attackSpeed) add(m_speedFactor, rate, kThousandths);
    }

    void addEquipment() {
        for (const PlayerEquipment* piece : m_hero.getWornEquipment()) {
            add(m_attackMin.flat, piece->getAttackPointMin());
            add(m_attackMax.flat, piece->getAttackPointMax());
            add(m_defence.flat, piece->getDefencePoint());
            add(m_health.flat, piece->getHealthPoint());
            add(m_hit.personal, piece->getHitRate());
            add(m_dodge.personal, piece->getDodgeRate());
            add(m_parry.personal, piece->getParryRate());
            add(m_critical.personal, piece->getCriticalRate());
            add(m_speedFactor, piece->getAttackSpeed(), kThousandths);
        }
    }

    /// Two pieces of one template count as one piece of their set.
    void addSets() {
        std::map<int, std::set<int>> templatesBySet;
        for (const PlayerEquipment* piece : m_hero.getWornEquipment()) {
            // Set id 0 marks a piece that belongs to no set.
            if (piece->getSetId() != 0) templatesBySet[piece->getSetId()].insert(piece->getEquipmentId());
        }
        for (const auto& [setId, templates] : templatesBySet) {
            const EquipmentSetInfo* set = m_cache.getEquipmentSetInfo(setId);
            if (!set) continue;
            // Every threshold that is reached pays, not just the highest: four different pieces
            // earn the bonuses for two and for four. Second variants are passed over, since
            // `growingOf` maps both variants to one accumulator and a set listing both would count
            // twice.
            for (const auto& [piecesNeeded, bonus] : set->getEffect()) {
                if (std::ssize(templates) >= piecesNeeded && !isSecondVariant(bonus.type))
                    grant(bonus.type, bonus.value);
            }
        }
    }

    void addMounts() {
        // A local copy, because `[]` in `addGroup` inserts an empty group for an occupation
        // without mounts.
        std::map<int, std::map<int, int>> bonusesByOccupation = m_store.getMountsEnhance();
        const auto addGroup = [&](int occupation) {
            for (const auto& [type, value] : bonusesByOccupation[occupation]) grant(type, value);
        };
        // The castellan collects two groups: the one for castellans and the one for its own
        // occupation.
        if (m_hero.getIsCastellan()) addGroup(Occupation::castellan);
        addGroup(m_hero.getOccupationId());
    }

    void addManorHeroes() {
        if (!m_hero.getIsCastellan()) return;
        for (const PlayerManorHero* activated : m_store.getPlayerManorHeroArray()) {
            if (const ManorHero* bonus = m_cache.getManorHero(activated->getManorHeroId()))
                grant(bonus->getAttId(), bonus->getAttValue());
        }
    }

    void addAdvance() {
        if (m_hero.getAdvance() <= 0) return;
        const HeroAdvancedInfo* step =
            m_cache.getHeroAdvancedInfo(m_hero.getOccupationId(), m_hero.getStar(), m_hero.getAdvance());
        // The row already holds the whole bonus of its step, so the steps below it are not added.
        if (!step) return;
        add(m_attackMin.flat, step->getAttackMin());
        add(m_attackMax.flat, step->getAttackMax());
        add(m_defence.flat, step->getDefencePoint());
        add(m_health.flat, step->getHealthPoint());
    }

    /// A bonus of a set, a mount or a manor hero.
    void grant(int type, int value) {
        // Goes to the flat part, so a grant of 10 adds exactly 10 however large the destiny
        // multiplier is.
        if (GrowingAttribute* attribute = growingOf(type)) add(attribute->flat, value);
        if (RateAttribute* attribute = rateOf(type)) add(attribute->granted, value);
        if (type == AttributeType::attackSpeed) add(m_speedFactor, value, kThousandths);
    }

    HeroAttributes result() const {
        // Stands in for a missing growth row. It lives to the end of the function because `growth`
        // may refer to it.
        const OccupationGrowInfo noGrowth;
        const OccupationGrowInfo* row = m_cache.getOccupationGrowInfo(m_hero.getOccupationId(), m_hero.getStar());
        const OccupationGrowInfo& growth = row ? *row : noGrowth;
        // The speed factor scales the base speed, so bonuses of 50 thousandths in all turn a speed
        // of 200 into 210.
        return {
            .attackMin = total(m_attackMin, m_hero.getAttackPointMin(), growth.getBaseAttackPointMin(),
                               growth.getAttackPointMin()),
            .attackMax = total(m_attackMax, m_hero.getAttackPointMax(), growth.getBaseAttackPointMax(),
                               growth.getAttackPointMax()),
            .defence =
                total(m_defence, m_hero.getDefencePoint(), growth.getBaseDefencePoint(), growth.getDefencePoint()),
            .health = total(m_health, m_hero.getHealthPoint(), growth.getBaseHealthPoint(), growth.getHealthPoint()),
            .hit = m_hit.total(),
            .parry = m_parry.total(),
            .dodge = m_dodge.total(),
            .critical = m_critical.total(),
            .attackSpeed = static_cast<float>(m_hero.getAttackSpeed()) * m_speedFactor,
        };
    }

    // Base 100, level 10 with 5 for each level and occupation level 2 with 10 for each give 170; a
    // multiplier of 1.5 and a flat 30 make it 285.
    float total(const GrowingAttribute& bonus, int base, int perLevel, int perOccupationLevel) const {
        const float grown = static_cast<float>(base) + product(m_hero.getLevel(), perLevel) +
                            product(m_hero.getOccupationLevel(), perOccupationLevel);
        return grown * bonus.multiplier + bonus.flat;
    }

    static bool isSecondVariant(int type) {
        return type == AttributeType::secondAttackMax || type == AttributeType::secondAttackMin;
    }

    // Both attack variants share an accumulator, so a caller that wants only one of them must
    // choose before it adds. Null means that the type is not a growing attribute.
    GrowingAttribute* growingOf(int type) {
        switch (type) {
        case AttributeType::attackMax:
        case AttributeType::secondAttackMax: return &m_attackMax;
        case AttributeType::attackMin:
        case AttributeType::secondAttackMin: return &m_attackMin;
        case AttributeType::defence: return &m_defence;
        case AttributeType::health: return &m_health;
        default: return nullptr;
        }
    }

    // Attack speed is in neither lookup; `addDestiny` and `grant` handle it themselves.
    RateAttribute* rateOf(int type) {
        switch (type) {
        case AttributeType::hit: return &m_hit;
        case AttributeType::parry: return &m_parry;
        case AttributeType::dodge: return &m_dodge;
        case AttributeType::critical: return &m_critical;
        default: return nullptr;
        }
    }

    // Held by reference, so the hero must outlive the formula.
    const PlayerHero& m_hero;
    DataManager& m_store = *DataManager::sharedInstance();
    CacheManager& m_cache = *CacheManager::sharedInstance();

    GrowingAttribute m_attackMin, m_attackMax, m_defence, m_health;
    RateAttribute m_hit, m_parry, m_dodge, m_critical;
    float m_speedFactor = 1;
};

}  // namespace

HeroAttributes calcHeroAttributes(const PlayerHero& hero) {
    return HeroFormula(hero).calculate();
}
