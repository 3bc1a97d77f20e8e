#pragma once

#include "Model/Fwd.h"

class ColorSprite;
class HeroViewItem;

/// The show that follows a recruit: a summoning circle, from which a hero's card flies to the list, or returned points
/// to the counter. Everything is built once and played again for each recruit. Points are in the screen's space.
class RecruitEffects : public Node {
public:
    /// What the screen does as the show goes on.
    struct Cues {
        /// The prize is about to fly: uncovers the screen and answers where to.
        std::function<Vec2()> onFlight;
        std::function<void()> onLanding = {};
        std::function<void()> onEnd;
    };

    RecruitEffects();

    /// Tints the circle for a kind of recruit.
    void setKind(int kind);
    void playSuccess(const MonsterInfo* monster, Cues cues);
    void playFailure(Cues cues);

private:
    void setEffect();
    /// The summoning circle and its flash, with the recruit's sound.
    void action2();
    void recruitSuccessEffect();
    void recruitFailEffect();
    void showGlory(int movement);
    /// Sends `prize` on its way, swelling to one scale and landing at the other; `then` follows the landing.
    void fly(Node* prize, float peakScale, float landingScale, Action* then);
    /// The prize takes flight: the card to the list, the points to the counter.
    void action3();
    void action4();
    /// The prize has landed.
    void action5();
    void action6();
    void scatterSparks(Vec2 position, float scale);

    Cues m_cues;
    /// The two mirrored halves of each.
    std::array<ColorSprite*, 2> m_circle{};
    std::array<Sprite*, 2> m_flash{};
    Armature* m_glory = nullptr;
    HeroViewItem* m_card = nullptr;
    Sprite* m_failBanner = nullptr;
    Sprite* m_points = nullptr;
    ColorSprite* m_landing = nullptr;
    ParticleSystem* m_sparks = nullptr;
    Ref<Action> m_circleAction;
    Ref<Action> m_flashAction;
    Ref<Action> m_landingAction;
};

/// The light that circles on the button of a kind of recruit.
void addRecruitCircle(Node* button, int kind);
