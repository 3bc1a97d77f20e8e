/*
 * Plays the game at random through a finger and the keyboard, until told to stop or until another
 * screen has come up. Each move rolls for its kind, gathers the visible nodes that qualify and
 * have a touch handler, and picks a point on one of them. All the rolls draw on the client's
 * generator, so adding, dropping or reordering one changes every later move of a run with the same
 * seed.
 */
#include "host/Script/Monkey.h"

#include "host/Failure.h"
#include "host/Script/SceneQuery.h"
#include "host/Script/ScriptClient.h"

namespace host {
namespace {

// Out of a hundred moves; the rest are taps on buttons.
constexpr unsigned kDrags = 8;
// The limits add up: a roll of 0 to 7 drags, 8 and 9 hold, 10 to 19 tap anywhere, 20 to 49 tap a
// picture, and 50 to 99 a button.
constexpr unsigned kHolds = kDrags + 2;
constexpr unsigned kStrayTaps = kHolds + 10;
constexpr unsigned kTapsOnPictures = kStrayTaps + 30;

constexpr unsigned kLongestPauseFrames = 6;
constexpr double kHoldSeconds = 0.7;
constexpr int kMostMovesToLeave = 3000;

bool isButton(const Node* node) {
    return dynamic_cast<const MenuItem*>(node) != nullptr;
}

bool isPicture(const Node* node) {
    return !node->getPictureName().empty();
}

bool leadsOut(const Node* node) {
    const std::string picture = node->getPictureName();
    return std::ranges::any_of(std::array{"return", "close", "quit", "back_city"},
                               [&](const char* word) { return picture.find(word) != std::string::npos; });
}

// Whatever is returned has a touch handler, which `priorityOf` relies on when it dereferences one.
std::vector<Node*> touchableNodes(bool (*wanted)(const Node*)) {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](Node* node) { return !wanted(node) || !touchHandlerOf(*node); });
    return nodes;
}

int priorityOf(Node* node) {
    return touchHandlerOf(*node)->getTouchPriority();
}

}  // namespace

void Monkey::fidget() {
    if (Keyboard::shared().getFocus()) typeSomething();
    const Rect screen = Director::shared().getVisibleRect();
    const unsigned move = roll(100);
    if (move < kDrags) {
        // Rolled in a statement of its own, since the order in which call arguments are evaluated
        // is not fixed and both points use the generator.
        const Vec2 from = pointOnOneOf(touchableNodes(isPicture));
        m_finger.drag(from, pointIn(screen));
    } else if (move < kHolds) {
        m_finger.press(pointOnOneOf(touchableNodes(isPicture)), kHoldSeconds);
    } else if (move < kStrayTaps) {
        m_finger.press(pointIn(screen));
    } else {
        m_finger.press(pointOnOneOf(touchableNodes(move < kTapsOnPictures ? isPicture : isButton)));
    }
    m_client.run(roll(kLongestPauseFrames) * kFrameSeconds);
}

void Monkey::leave() {
    const std::optional<int> first = runningSceneNumber();
    for (int move = 0; move < kMostMovesToLeave; ++move) {
        const std::optional<int> running = runningSceneNumber();
        // No number means a switch is under way, which does not count as having arrived.
        if (running && running != first) return;
        if (roll(3) == 0) {
            m_finger.press(pointOnOneOf(touchableNodes(leadsOut)));
        } else {
            fidget();
        }
    }
    throw Failure("{} moves did not lead to another screen", kMostMovesToLeave);
}

// The count must not be zero.
unsigned Monkey::roll(std::size_t count) {
    return m_client.random()() % count;
}

Vec2 Monkey::pointIn(const Rect& box) {
    constexpr unsigned kSteps = 1000;
    // The half step keeps the point off the edges: rolls of 0 and 999 give 0.0005 and 0.9995 of
    // the side.
    const auto fraction = [this] { return (static_cast<float>(roll(kSteps)) + 0.5f) / kSteps; };
    return box.origin + Vec2{fraction() * box.size.width, fraction() * box.size.height};
}

Vec2 Monkey::pointOnOneOf(std::vector<Node*> nodes) {
    std::erase_if(nodes, [](Node* node) {
        const Size seen = visibleBoxOf(*node).size;
        return seen.width < 1 || seen.height < 1;
    });
    if (nodes.empty()) return pointIn(Director::shared().getVisibleRect());

    // Sorted and without duplicates, so each step of the loop below lets in one more layer of
    // handlers. With priorities -200, 0 and 1, only the first layer stays in a third of the cases,
    // the first two in 2/9, and all three in 4/9.
    std::set<int> priorities;
    for (Node* node : nodes) priorities.insert(priorityOf(node));
    auto deepest = priorities.begin();
    while (std::next(deepest) != priorities.end() && roll(3) != 0) ++deepest;
    std::erase_if(nodes, [&](Node* node) { return priorityOf(node) > *deepest; });
    return pointIn(visibleBoxOf(*nodes[roll(nodes.size())]));
}

void Monkey::typeSomething() {
    constexpr std::array kTexts{"Wren", "7", "-1", "99999999999", "%s%n", "a&b=\"c\"\\", "羽毛 🪶", " "};
    Keyboard::shared().type(kTexts[roll(kTexts.size())]);
    Keyboard::shared().pressReturn();
}

}  // namespace host
