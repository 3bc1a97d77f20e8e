#pragma once

#include "Manager/SceneIdentifier.h"
#include "Widget/Kit/TouchLayer.h"

/// The frame of every battle's result: a shade over the finished battle that swallows all touches, and the pieces
/// from which the modes build their victories and defeats.
class BattleResultLayer : public TouchLayer {
public:
    /// The z-order and tag in the running scene; its negation is the touch priority.
    static constexpr int kOrder = 500;
    static constexpr Color4 kGrayShade{124, 124, 124, 100};

    void show();

protected:
    /// Seconds before a defeat's hints show.
    static constexpr float kHintDelay = 0.45f;
    /// Where a banner comes to rest, above the middle of the screen.
    static constexpr float kBannerHeight = 160;

    /// `battle` is the source of the switches to the hero screen.
    explicit BattleResultLayer(SceneIdentifier battle, Color4 shade = kGrayShade, int order = kOrder);

    Menu* menu() const { return m_menu; }

    /// A point from the middle of the screen; `wideAt` narrows its x with the screen.
    static Vec2 at(float dx, float dy);
    static Vec2 wideAt(float dx, float dy);
    /// Where the button that leaves, and the one that plays again, go.
    static Vec2 returnPlace() { return wideAt(400, 50); }
    static Vec2 againPlace() { return wideAt(400, -60); }

    /// How a piece that shows late comes in: growing from nothing, or at its full size.
    enum class Entrance { fromNothing, atFullSize };

    /// Hides the node, and after that many seconds shows it, lets it swell a little beyond `scale` and settle there.
    static void popIn(Node* node, Entrance entrance, float seconds, float scale = 1,
                      std::function<void()> onShown = {});
    /// The callback of a button that plays the open sound first.
    static MenuCallback withOpenSound(std::function<void()> callback);
    /// A button that comes in after half a second. It plays the open sound before its callback.
    MenuItem* addLateButton(const std::string& picture, Vec2 position, Entrance entrance,
                            std::function<void()> onTouched, std::function<void()> onShown = {});

    /// Lights the glow of victory and lets `banner`, a child of this layer, jump into it.
    void celebrate(Node* banner, std::function<void()> onLanded = {});
    /// Its two halves, `height` above the middle of the screen.
    void addGlow(float height);
    static void jumpIn(Node* banner, float height, std::function<void()> onLanded = {});

    /// Drops the picture into its place, which is above the hints unless another height is given.
    void addDefeatBanner(const std::string& picture, Vec2 from, float height = 200);
    /// The two pictures that advise stronger heroes.
    void addDefeatHints(Entrance entrance);
    /// The buttons under those, which lead to the hero screen.
    void addHintButtons(Entrance entrance);
    /// One of those buttons has asked for the hero screen.
    virtual void onHeroesOpened() {}

private:
    void enhanceTouched();
    void levelUpTouched();
    void openHeroes(int panel);

    SceneIdentifier m_battle;
    Menu* m_menu;
};
