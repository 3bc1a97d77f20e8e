/*
 * Makes floating labels and shares out the places over the fighter's head among them. Each label
 * takes a place, carries it in its tag and runs a timed sequence whose last step calls
 * battleLabelCallback. That call alone frees the place and removes the label, so a label has to
 * run its sequence to the end for its place to be used again.
 */
#include "AI/Effect/BNLGenerator.h"

#include "Manager/StringManager.h"
#include "Util/Util.h"

namespace {

/// From the point over the head.
constexpr Vec2 kPlaces[] = {{0, 0}, {-30, -20}, {30, 20}, {-30, 20}, {30, -20}};
// How far a label may stray to either side and up or down when it has no place of its own.
constexpr Vec2 kSpread{30, 20};
// Added to the place to form the label's tag: place 3 gives 10003, and kNoPlace gives 9999.
constexpr int kFirstPlaceTag = 10000;

// In percent of the font's size.
constexpr float kLabelSize = 35;
// Numbers start at this size and shrink to kLabelSize, while words have kLabelSize from the start.
constexpr float kPoppingSize = 80;

constexpr const char* kRedDigits = "font/battle_number_red.fnt";
constexpr const char* kGreenDigits = "font/battle_number_green.fnt";
constexpr const char* kYellowDigits = "font/battle_number_yellow.fnt";
constexpr const char* kGrayDigits = "font/battle_number_gray.fnt";

}  // namespace

BNLGenerator* BNLGenerator::create(Node* /*view*/, float baseHeight, int scalePercent) {
    return make<BNLGenerator>(baseHeight, scalePercent);
}

// A monster row without a scale would divide the label sizes by nothing.
BNLGenerator::BNLGenerator(float baseHeight, int scalePercent)
    : m_baseHeight(baseHeight), m_scalePercent(static_cast<float>(scalePercent > 0 ? scalePercent : 100)),
      m_missText(tr("STRING_ATTR_DODGE") + "!!"), m_criticalText(tr("STRING_ATTR_CRITICAL") + "!!"),
      m_parryText(tr("STRING_ATTR_PARRY") + "!!") {}

Node* BNLGenerator::generateMiss() {
    return generateWord(m_missText, "font/battle_label_dodge.fnt");
}

Node* BNLGenerator::generateParry() {
    return generateWord(m_parryText, "font/battle_label_parry.fnt");
}

Node* BNLGenerator::generateCritical() {
    return generateWord(m_criticalText, "font/battle_label_cri.fnt");
}

Node* BNLGenerator::generateHeroNumber(bool damage, int value) {
    return generateNumber(value, damage ? kRedDigits : kGreenDigits);
}

Node* BNLGenerator::generateMonsterNumber(bool damage, bool yellow, int value) {
    if (!damage) return generateNumber(value, kGreenDigits);
    return generateNumber(value, yellow ? kYellowDigits : kGrayDigits);
}

int BNLGenerator::getPositionIndex() {
    std::vector<int> free;
    for (int place = 0; place < kPlaceCount; ++place) {
        if (!m_taken[place]) free.push_back(place);
    }
    if (free.empty()) return kNoPlace;
    // The list is in ascending order, so the central place can only be at its front. With 2 and 4
    // left, one of those is drawn at random.
    const int place = free.front() == 0 ? 0 : free[Util::rand(0, static_cast<int>(free.size()))];
    m_taken[place] = true;
    return place;
}

Vec2 BNLGenerator::getPositionByIndex(int place) const {
    const Vec2 overHead(0, m_baseHeight);
    if (place >= 0 && place < kPlaceCount) return overHead + kPlaces[place];
    return overHead + Vec2{Util::rand(-kSpread.x, kSpread.x), Util::rand(-kSpread.y, kSpread.y)};
}

Node* BNLGenerator::generateWord(const std::string& text, const char* font) {
    Node* label = placeLabel(text, font, kLabelSize);
    // Shown for half a second, then faded for another half, so a word holds its place for one
    // second.
    label->runAction(sequence(delay(0.5f), fadeOut(0.5f), call(this, &BNLGenerator::battleLabelCallback, label)));
    return label;
}

Node* BNLGenerator::generateNumber(int value, const char* font) {
    Node* label = placeLabel(std::to_string(value), font, kPoppingSize);
    // At a scale of 100 the number shrinks from 0.8 to 0.35, stands still, then rises by 50 while
    // it fades: 0.7 seconds in all.
    label->runAction(sequence(scaleTo(0.1f, kLabelSize / m_scalePercent), delay(0.3f),
                              together(moveBy(0.3f, {0, 50}), fadeOut(0.3f)),
                              call(this, &BNLGenerator::battleLabelCallback, label)));
    return label;
}

Node* BNLGenerator::placeLabel(const std::string& text, const char* font, float size) {
    const int place = getPositionIndex();
    Node* label = BitmapLabel::create(text, font);
    label->setTag(kFirstPlaceTag + place);
    label->setPosition(getPositionByIndex(place));
    // For a fighter at 200 percent, a word gets 35 / 200 = 0.175, which the doubled view shows as
    // 0.35.
    label->setScale(size / m_scalePercent);
    return label;
}

void BNLGenerator::battleLabelCallback(Node* label) {
    const int place = label->getTag() - kFirstPlaceTag;
    // A label without a place comes out as -1 here and must not free anything.
    if (place >= 0 && place < kPlaceCount) m_taken[place] = false;
    label->removeFromParent();
}
