#pragma once

#include "Model/Fwd.h"

class HeroAdvancedLayer;
class HeroViewItem;
class MainBagLayer;
class RecruitLayer;

/// A hero's card in rays of light over the darkened screen. While it is shown it takes every touch, and the next tap
/// ends it.
class HeroShowcase : public Layer {
public:
    ~HeroShowcase() override;

    /// Shows it with that hero.
    void updateInfo(const PlayerHero* hero);
    /// Goes to the hero screen, with the hero selected.
    void touchHero();

    bool onTouchBegan(Touch&) override { return true; }
    void onTouchEnded(Touch& touch) override;

protected:
    /// The effect's movements that spell out the occasion.
    enum class Caption { newHero = 0, advanced = 4 };
    struct Style {
        int touchPriority = -160;
        /// Of the card, above the middle of the screen.
        float rise = 40;
        Caption caption = Caption::newHero;
        std::optional<Blend> blend = {};
        bool cardLeadsToHero = true;
    };

    explicit HeroShowcase(const Style& style);

private:
    Armature* addEffect(float rise);
    void setShown(bool shown);

    Style m_style;
    Armature* m_rays;
    HeroViewItem* m_card;
    Armature* m_caption;
};

/// For a hero who was just hired.
class RecruitSuccessLayer : public HeroShowcase {
public:
    RecruitSuccessLayer() : HeroShowcase({.touchPriority = -333}) {}

    /// The recruit screen that shows it.
    void setRecruitLayer(RecruitLayer* recruitLayer) { m_recruitLayer = recruitLayer; }

private:
    RecruitLayer* m_recruitLayer = nullptr;
};

/// For a hero whom a card has given.
class BagHeroCardSuccessLayer : public HeroShowcase {
public:
    BagHeroCardSuccessLayer() : HeroShowcase({.rise = 0}) {}

    /// The bag that shows it.
    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }

private:
    MainBagLayer* m_bag = nullptr;
};

/// For a hero who has advanced.
class HeroAdvancedSuccessLayer : public HeroShowcase {
public:
    HeroAdvancedSuccessLayer()
        : HeroShowcase({.caption = Caption::advanced,
                        .blend = Blend{BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha},
                        .cardLeadsToHero = false}) {}

    /// The screen that shows it.
    void setHeroAdvancedLayer(HeroAdvancedLayer* screen) { m_screen = screen; }
    HeroAdvancedLayer* getHeroAdvancedLayer() const { return m_screen; }

private:
    HeroAdvancedLayer* m_screen = nullptr;
};
