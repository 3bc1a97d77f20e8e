#pragma once

#include "Prelude.h"

/// Makes the numbers and words that float over one fighter, spread over five places so that they do not cover each
/// other. The fighter adds each label to its view; the label removes itself.
class BNLGenerator : public Object {
public:
    static constexpr int kNoPlace = -1;

    /// `scalePercent` is the fighter's own scale, which the labels undo. The view is not kept: the fighter adds the
    /// labels to it.
    static BNLGenerator* create(Node* view, float baseHeight, int scalePercent);
    BNLGenerator(float baseHeight, int scalePercent);

    Node* generateMiss();
    Node* generateParry();
    Node* generateCritical();
    /// Red for damage, green for healing.
    Node* generateHeroNumber(bool damage, int value);
    /// Green for healing; damage is yellow from a skill and grey otherwise.
    Node* generateMonsterNumber(bool damage, bool yellow, int value);

    /// Takes a free place, the central one first; `kNoPlace` when all are taken.
    int getPositionIndex();
    /// The point of a place in the fighter's view; a random one near the head for `kNoPlace`.
    Vec2 getPositionByIndex(int place) const;

private:
    static constexpr int kPlaceCount = 5;

    Node* generateWord(const std::string& text, const char* font);
    Node* generateNumber(int value, const char* font);
    Node* placeLabel(const std::string& text, const char* font, float size);
    void battleLabelCallback(Node* label);

    float m_baseHeight;
    float m_scalePercent;
    std::array<bool, kPlaceCount> m_taken{};
    std::string m_missText;
    std::string m_criticalText;
    std::string m_parryText;
};
