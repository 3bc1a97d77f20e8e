#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// A hero's attack, defence and health as they are, or as they would be one step on.
class GrowthPanel : public Sprite {
public:
    GrowthPanel();

    /// Empties the panel.
    void clear() { removeAllChildren(); }

protected:
    /// Shows only that there is no further step.
    void showTop(const char* textKey);
    /// Recomputes the hero's attributes and adds their four rows. `attackKind` names the two of attack.
    void addAttributes(PlayerHero& hero, int attackKind);
    /// A line of text that starts at `left`.
    void addWords(const std::string& text, Vec2 left, Color3 color);
};

class HeroAdvancedPanel : public GrowthPanel {
public:
    void updateInfo(const PlayerHero& hero, bool next);
};

class HeroStarPanel : public GrowthPanel {
public:
    void updateInfo(const PlayerHero& hero, bool next);
};
