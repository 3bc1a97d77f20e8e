/*
 * Reads and writes the guide fields by number through one table of member pointers, so both
 * directions share the same mapping and range check.
 */
#include "Model/Player/PlayerGuide.h"

int PlayerGuide::getGuideId(int guide) const {
    const auto member = memberOf(guide);
    return member ? this->*member : 0;
}

void PlayerGuide::setGuideId(int guide, int subStep) {
    if (const auto member = memberOf(guide)) this->*member = subStep;
}

// The table's order is the mapping: guide 1 takes index 0, guide 13 index 12. Any other number
// gives a null pointer, which callers must test before use.
int PlayerGuide::*PlayerGuide::memberOf(int guide) {
    constexpr std::array members{
        &PlayerGuide::m_Guide1Id,  &PlayerGuide::m_Guide2Id,  &PlayerGuide::m_Guide3Id,  &PlayerGuide::m_Guide4Id,
        &PlayerGuide::m_Guide5Id,  &PlayerGuide::m_Guide6Id,  &PlayerGuide::m_Guide7Id,  &PlayerGuide::m_Guide8Id,
        &PlayerGuide::m_Guide9Id,  &PlayerGuide::m_Guide10Id, &PlayerGuide::m_Guide11Id, &PlayerGuide::m_Guide12Id,
        &PlayerGuide::m_Guide13Id,
    };
    return guide >= 1 && guide <= std::ssize(members) ? members[guide - 1] : nullptr;
}
