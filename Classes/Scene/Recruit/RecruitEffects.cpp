/*
 * Plays the show after a recruit on nodes that are built once, stay hidden and are reset at the
 * start of each run. Success and failure share one path: circle and flash, then the prize with its
 * glow, then a flight, then the landing with sparks. Chained actions drive the steps, and the
 * caller's cues are called along the way to uncover the screen, give the target and learn of the
 * end. The cues are stored before anything runs, as the later steps read them from the member.
 */
#include "Scene/Recruit/RecruitEffects.h"

#include "AI/Effect/Art.h"
#include "AI/Item/AnimateBlend.h"
#include "Manager/AudioManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Util/Util.h"
#include "Widget/ColorSprite.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kFrameSeconds = 0.0501f;
/// How long the prize stays in the middle before it flies.
constexpr float kPrizeSeconds = 1.1523f;
constexpr int kSuccessMovement = 1;
constexpr int kFailureMovement = 2;

Vec2 stageCenter() {
    return ui::visibleCenter() + Vec2(0, 40);
}

/// Shows frames 1 to `lastFrame` once, holds the last and fades.
Action* apparition(float start, const char* prefix, int lastFrame, float hold) {
    Action* frames =
        AnimateBlend::create(Animation::createNumbered(prefix, 3, 1, lastFrame, kFrameSeconds), kBlendGlow);
    // The fade-in of no length restores the opacity that the last run's fade-out left at 0.
    // Without it a second show would stay invisible.
    return sequence(hideSelf(), delay(start), fadeIn(0), showSelf(), frames, delay(hold), fadeOut(0.668f), hideSelf());
}

}  // namespace

RecruitEffects::RecruitEffects() {
    // Half 0 hangs by its right edge and half 1 by its left, so they meet at the centre. The
    // second is flipped to mirror the first.
    for (const int half : {0, 1}) {
        const Vec2 anchor = half == 0 ? Anchor::right : Anchor::left;
        m_circle[half] = ui::place(this, ColorSprite::create(), stageCenter()).anchor(anchor).scale(2).z(150).hidden();
        m_flash[half] = ui::place(this, Sprite::create(), stageCenter()).anchor(anchor).scale(2).z(250).hidden();
    }
    m_circle[1]->setFlipX(true);
    m_flash[1]->setFlipX(true);
    m_glory = ui::place(this, Armature::create("zhaomuUItishivfx"), stageCenter()).z(300).hidden();
    m_card = ui::place(this, HeroViewItem::create()).z(200).hidden();
    m_failBanner = ui::sprite(this, "recruit_fail_bg.png", stageCenter()).z(200).hidden();
    m_points = ui::sprite(this, "recruit_summon.png", {}).z(200).hidden();
    m_landing = ui::place(this, ColorSprite::create()).z(250).hidden();
    setEffect();
}

void RecruitEffects::setEffect() {
    // The circle takes 0.0501 s of delay, 15 frames of 0.0501 s and 0.2505 s of hold, so it starts
    // to fade at about 1.05 s and is gone at about 1.72 s.
    m_circleAction = apparition(0.0501f, "zhaomufazhen", 15, 0.2505f);
    m_flashAction = apparition(0.0668f, "ka", 10, 0.3841f);
    m_landingAction = ui::cardLanding(0.08016f);
    m_sparks = ui::place(this, ParticleSystem::create("effect/ui_effect/zhaomusuipian.plist")).z(250);
    // A new particle system emits at once, so it is stopped until scatterSparks restarts it.
    m_sparks->stop();
}

void RecruitEffects::setKind(int kind) {
    constexpr Color3 kTints[kRecruitKinds] = {{80, 202, 159}, {242, 143, 18}, {240, 3, 248}};
    // Kinds count from 1, the table from 0.
    for (ColorSprite* half : m_circle) half->setAddColor(ColorSprite::AddColor::of(kTints[kind - 1]));
}

void RecruitEffects::action2() {
    AudioManager::playUIRecruitEffect();
    for (const int half : {0, 1}) {
        // Ends what is left of an earlier show, so that two runs do not drive the same sprite.
        m_circle[half]->stopAllActions();
        m_circle[half]->runAction(m_circleAction);
        m_flash[half]->stopAllActions();
        m_flash[half]->runAction(m_flashAction);
    }
}

void RecruitEffects::playSuccess(const MonsterInfo* monster, Cues cues) {
    m_cues = std::move(cues);
    action2();
    // Without a monster the landing light keeps its former tint.
    if (monster) m_landing->setAddColor(ColorSprite::AddColor::of(Util::getLevelColor(monster->getStar())));
    m_card->updateInfo(monster);
    m_card->setVisible(false);
    m_card->setPosition(stageCenter());

    // The card appears at 0.668 s, takes off 1.1523 s later at about 1.82 s and lands at about
    // 2.15 s.
    m_card->runAction(sequence(delay(0.668f), showSelf(), call([this] { recruitSuccessEffect(); }),
                               delay(kPrizeSeconds), call([this] { action3(); })));
}

void RecruitEffects::playFailure(Cues cues) {
    constexpr float kAppearance = 0.5678f;
    m_cues = std::move(cues);
    action2();
    m_failBanner->stopAllActions();
    m_failBanner->setOpacity(255);
    m_failBanner->runAction(
        sequence(hideSelf(), delay(kAppearance), showSelf(), delay(kPrizeSeconds), fadeOut(0.5f), hideSelf()));
    // The last flight left the points at half size. The card needs no such reset, since its flight
    // ends at scale 1.
    m_points->setScale(1);
    m_points->setPosition(stageCenter());

    // The points take off at 0.5678 + 1.1523 = 1.7201 s, just as the banner starts to fade.
    m_points->runAction(sequence(delay(kAppearance), showSelf(), call([this] { recruitFailEffect(); }),
                                 delay(kPrizeSeconds), call([this] { action4(); })));
}

void RecruitEffects::recruitSuccessEffect() {
    showGlory(kSuccessMovement);
}

void RecruitEffects::recruitFailEffect() {
    showGlory(kFailureMovement);
}

void RecruitEffects::showGlory(int movement) {
    // Stops a fade-out that may still run from the last landing, which would hide the glow again.
    m_glory->stopAllActions();
    m_glory->setOpacity(255);
    m_glory->setVisible(true);
    m_glory->play(movement);
}

void RecruitEffects::fly(Node* prize, float peakScale, float landingScale, Action* then) {
    // The two parts add up to 0.334 s, the length of the jump, so the final scale is reached on
    // landing.
    Action* swell = sequence(scaleTo(0.2672f, peakScale), scaleTo(0.0668f, landingScale));
    // onFlight is called here, while the action is being built, so the screen is uncovered before
    // the prize moves.
    prize->runAction(sequence(together(jumpTo(0.334f, m_cues.onFlight(), 60), swell), then));
}

void RecruitEffects::action3() {
    // The card hides only after onEnd, so it covers its place until the screen has put the new
    // entry there.
    fly(m_card, 2, 1, sequence(call([this] { action5(); }), delay(1.002f), call(m_cues.onEnd), hideSelf()));
}

void RecruitEffects::action4() {
    fly(m_points, 1.2f, 0.5f, sequence(call([this] { action6(); }), call(m_cues.onEnd), hideSelf()));
}

void RecruitEffects::action5() {
    m_landing->stopAllActions();
    m_landing->setPosition(m_card->getPosition());
    m_landing->runAction(m_landingAction);
    scatterSparks(m_card->getPosition() + Vec2(10, 0), 1);
}

void RecruitEffects::action6() {
    scatterSparks(m_points->getPosition(), 0.5f);
}

void RecruitEffects::scatterSparks(Vec2 position, float scale) {
    m_glory->runAction(sequence(fadeOut(0.5f), hideSelf()));
    m_sparks->setPosition(position);
    m_sparks->setScale(scale);
    m_sparks->restart();
    // onLanding may be left out. The other two cues are called unchecked and must be given.
    if (m_cues.onLanding) m_cues.onLanding();
}

void addRecruitCircle(Node* button, int kind) {
    constexpr const char* kCircles[] = {"Lowercircle", "Intermediatecircle", "SeniorCircle"};
    // Frames 0 to 30 make 31, so one turn takes about 2.07 s.
    Animation* circle = Animation::createNumbered(kCircles[kind - 1], 3, 0, 30, 0.0668f);
    button->addCentered(ColorSprite::create(), 1)->runAction(forever(AnimateBlend::create(circle, kBlendAdditive)));
}
