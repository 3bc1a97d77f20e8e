/*
 * Watches a battle through weak references to its fighters and nodes, and reports trouble as
 * failures of the running test. Fighters have to be enrolled first, since later checks compare
 * with the attributes and view parts noted then. During the fight the timers in each entry build
 * up frame by frame. Afterwards come the leftovers, the attributes with all buffs cleared, and,
 * once the battle is gone, the references, which must be empty.
 */
#include "BattleWatch.h"

#include "AI/Buff/BuffKinds.h"
#include "AI/Buff/BuffSystem.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MovingEntity.h"
#include "AI/Item/GameItem.h"
#include "Model/Battle/BattleNumericalModel.h"

#include <gmock/gmock.h>

namespace {

/// No attack, skill or death takes this long.
constexpr float kLongestAnimation = 5;
/// Whirls stand in for the body, and one may follow another.
constexpr float kLongestHiding = 30;

/// The purgatory's impacts on the map and the lava burst's ground on its target stay for the rest of the battle.
bool isLastingArt(const Node* node) {
    const std::string& picture = node->getPictureName();
    return picture == "9800lianyuchongji" || picture == "13700rongyanbaolie";
}

bool mayStay(const Node* part) {
    return dynamic_cast<const BuffNode*>(part) || dynamic_cast<const ShieldGenerator*>(part) ||
           part->getTag() == SELECT_MONSTER_ARROW_TAG || isLastingArt(part);
}

// A nameless wrapper is described by its first child, down to a node with a picture name or
// without children, so that the failure message says which effect stayed.
std::string describe(const Node* node) {
    const bool showsChild = node->getPictureName().empty() && !node->getChildren().empty();
    return showsChild ? describe(node->getChildren().front()) : typeid(*node).name() + (" " + node->getPictureName());
}

}  // namespace

BattleWatch::Attributes BattleWatch::attributesOf(const GameEntity& fighter) {
    const BattleNumericalModel& model = *fighter.getBattleNumericalModel();
    return {model.getRealAttackPointMax(), model.getRealDefencePoint(), model.getRealAttackSpeed(),
            model.getRealMoveSpeed(),      model.getRealCriticalRate(), fighter.getDamagePercent()};
}

void BattleWatch::enrol(MovingEntity& fighter) {
    // Monsters are enrolled again after each step of a fight, when they may already carry buffs or
    // effects. Overwriting the entry would make those the state to return to.
    if (m_entries.contains(fighter.getEntityId())) return;
    Entry& entry = m_entries[fighter.getEntityId()] = {&fighter, attributesOf(fighter)};
    for (Node* part : fighter.getGameItem()->getChildren()) entry.ownParts.emplace_back(part);
}

void BattleWatch::checkFrame(float dt) {
    for (auto& [id, entry] : m_entries) {
        if (entry.fighter && !entry.fighter->isWaitingForClear()) check(entry, dt);
    }
}

void BattleWatch::check(Entry& entry, float dt) {
    MovingEntity& fighter = *entry.fighter;
    const BattleNumericalModel& model = *fighter.getBattleNumericalModel();
    const float health = model.getCurHealthPoint();
    ASSERT_TRUE(health >= 0 && health <= model.getRealHealthPoint()) << "health " << health;
    ASSERT_TRUE(std::isfinite(fighter.getPosition().length()));
    // Buff damage may leave a monster standing without health.
    ASSERT_TRUE(fighter.isOutOfGame() ? health == 0 : health > 0 || fighter.asMonster()) << "health " << health;

    // Both timers measure an unbroken spell, as one frame back in the game or with a visible body
    // sets them to 0. At 0.125 seconds a frame, a death fails on its 40th frame, when 5 is no
    // longer less than 5.
    entry.secondsDying = fighter.isOutOfGame() ? entry.secondsDying + dt : 0;
    entry.secondsHidden = fighter.getGameItem()->getBodySprite()->isVisible() ? 0 : entry.secondsHidden + dt;
    ASSERT_LT(entry.secondsDying, kLongestAnimation) << "a death does not end";
    ASSERT_LT(entry.secondsHidden, kLongestHiding) << "a body does not come back";
    ASSERT_FALSE(fighter.isAttacking() && fighter.getNextAttackSecond() < -kLongestAnimation) << "a swing does not end";
}

void BattleWatch::noteNodes(Node& screen) {
    m_nodes.emplace_back(&screen);
    for (Node* child : screen.getChildren()) noteNodes(*child);
}

const BattleWatch::Entry* BattleWatch::findOwnerOf(const Node* view) const {
    for (const auto& [id, entry] : m_entries) {
        if (entry.fighter && entry.fighter->getGameItem() == view) return &entry;
    }
    return nullptr;
}

std::vector<std::string> BattleWatch::findLeftovers(Node& mapView) const {
    std::vector<std::string> leftovers;
    for (const Node* node : mapView.getChildren()) {
        if (!dynamic_cast<const BaseItem*>(node) && !isLastingArt(node))
            leftovers.push_back(describe(node) + " on the map");
        const Entry* owner = findOwnerOf(node);
        if (!owner) continue;
        for (const Node* part : node->getChildren()) {
            // Going through weak references, a part destroyed meanwhile compares as null, so a
            // later node at the same address is still reported.
            if (!mayStay(part) && std::ranges::count(owner->ownParts, part, &Weak<Node>::get) == 0)
                leftovers.push_back(describe(part) + " on a fighter");
        }
    }
    return leftovers;
}

void BattleWatch::expectAttributesRestored() const {
    for (const auto& [id, entry] : m_entries) {
        // An entry outlives its fighter, so those that can no longer be found are skipped before
        // the pointer is used.
        if (!findFighter(id)) continue;
        entry.fighter->getBuffSystem()->clear();
        EXPECT_THAT(attributesOf(*entry.fighter), testing::Pointwise(testing::FloatNear(0.1f), entry.attributes));
    }
}

void BattleWatch::expectAllFreed() const {
    for (const auto& [id, entry] : m_entries) ASSERT_FALSE(entry.fighter) << "a fighter outlives its battle";
    // `describe` is evaluated only on failure, when there is still a node to follow.
    for (const Node* node : m_nodes) ASSERT_FALSE(node) << describe(node) << " outlives its battle";
}
