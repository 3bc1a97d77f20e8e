/*
 * Sends a forMajorHero message on to the major hero as a fromTeam message with the same extra
 * info, and reports each message as handled.
 */
#include "AI/State/TeamStates.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Message/MessageDispatcher.h"

bool HeroTeamGlobalState::onMessage(HeroTeamEntity* team, const Message& message) {
    if (message.getMessageType() == MessageType::forMajorHero) {
        const Message relayed(0, team, team->getMajorHeroEntity(), MessageType::fromTeam, message.getExtraInfo());
        MessageDispatcher::sharedInstance()->dispatchMessage(relayed);
    }
    return true;
}
