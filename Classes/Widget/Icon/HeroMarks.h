#pragma once

#include "Model/Fwd.h"
#include "Widget/GraySprite.h"

/// What both kinds of hero card show over their picture: stars, occupation and advance level. The card owns the nodes.
struct HeroMarks {
    struct Layout {
        Vec2 star;
        Vec2 occupation;
        Vec2 advance;
        const char* advanceFont;
    };

    HeroMarks(Node* card, const Layout& layout);

    void show(const PlayerHero& hero) const;
    void show(const MonsterInfo& monster) const;
    void hide() const;

    GraySprite* star;
    /// On the castellan's star.
    Label* starNumber;
    Sprite* occupationPlate;
    GraySprite* occupationFlag;
    Label* advance;

private:
    void show(int stars, bool castellan, int occupation, int advanceLevel) const;
};
