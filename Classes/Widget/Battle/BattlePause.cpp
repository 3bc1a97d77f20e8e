/*
 * Ties the pause of a node's timers to the battle's pause and resume notifications.
 */
#include "Widget/Battle/BattlePause.h"

#include "Manager/Notifications.h"

void followBattlePause(Node* node) {
    Notifications::observe(Topic::kBattlePause, node, [node] { Scheduler::shared().setPaused(node, true); });
    Notifications::observe(Topic::kBattleResume, node, [node] { Scheduler::shared().setPaused(node, false); });
}
