/*
 * Reveals hidden heroes slot by slot against a clock that starts once the wait has run out. Each
 * frame `update` hands the stretch of time since the last frame to `revealTeam`, which sets off
 * the beams and heroes whose moment lies in it. When the largest team's time is up, `update` makes
 * every hero visible and answers true.
 */
#include "Scene/Battle/Field/HeroIntro.h"

#include "AI/Effect/Art.h"
#include "AI/Effect/Placement.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Codes.h"
#include "Util/Util.h"

namespace {

constexpr float kBeamInterval = 0.4f;
constexpr float kBeamToHero = 0.5f;
constexpr float kLastPause = 0.1f;
/// Heroes beyond these slots get no beam and appear when the opening ends.
constexpr int kIntroSlots = 6;

constexpr Art kBeamFoot("herospawn_d", kBlendGlow);
constexpr Art kBeam("herospawn_u", kBlendAdditive);

void showBeam(const HeroEntity& hero) {
    Node* map = hero.getGameItem()->getParent();
    if (!map) return;
    map->add(kBeamFoot.play(), hero.getPosition(), Depth::kBehind);
    map->add(kBeam.play(), hero.getPosition(), Depth::kTop);
}

}  // namespace

std::string HeroIntro::voiceName(int number) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return fmt::format("{}{:02}", player && player->getGender() == Gender::male ? "nsh" : "vsh", number);
}

// The clock and the spent voice call are kept: if five heroes have just finished after 2.6 s, five
// new ones have no moments left and are all visible on the first frame after the wait.
void HeroIntro::restart(float wait) {
    m_wait = wait;
    m_waited = 0;
}

bool HeroIntro::update(float dt, std::initializer_list<HeroTeamEntity*> teams) {
    m_waited += dt;
    if (m_waited < m_wait) return false;
    if (std::exchange(m_voiceDue, false)) AudioManager::playEffect(voiceName(Util::rand(1, 3)));

    const float before = std::exchange(m_clock, m_clock + dt);
    std::size_t largestTeam = 0;
    for (HeroTeamEntity* team : teams) {
        revealTeam(*team, before, m_clock);
        largestTeam = std::max(largestTeam, team->getAllHeroEntityArray().size());
    }
    // Five heroes take 5 * 0.4 + 0.5 + 0.1 = 2.6 s. As long as the teams are empty the opening
    // does not end.
    if (largestTeam == 0 || m_clock <= largestTeam * kBeamInterval + kBeamToHero + kLastPause) return false;

    // Also covers the slots without a beam, and a hero whose two moments fell into one long frame,
    // for which `revealTeam` shows just the beam.
    for (HeroTeamEntity* team : teams) {
        for (HeroEntity* hero : team->getAllHeroEntityArray()) hero->getGameItem()->setVisible(true);
    }
    return true;
}

void HeroIntro::revealTeam(HeroTeamEntity& team, float from, float to) const {
    // Open at the start and closed at the end, so a moment on the border of two frames fires once.
    const auto isNow = [=](float moment) { return from < moment && moment <= to; };
    const auto& heroes = team.getAllHeroEntityArray();
    for (std::size_t slot = 0; slot < std::min<std::size_t>(heroes.size(), kIntroSlots); ++slot) {
        HeroEntity* hero = heroes[slot];
        // Slot 0 has its beam at 0.4 s and is visible at 0.9 s, slot 1 at 0.8 s and 1.3 s.
        const float beamTime = (slot + 1) * kBeamInterval;
        if (isNow(beamTime)) {
            showBeam(*hero);
        } else if (isNow(beamTime + kBeamToHero)) {
            hero->getGameItem()->setVisible(true);
        }
    }
}
