/*
 * Turns a phrase of a script into a `Thing` and finds the visible node that it means. Parsing
 * takes the words in a fixed order: kind, name, then for things on screen a container, a neighbour
 * and a place. Finding builds a test from the kind, filters the visible nodes with it, and settles
 * on one by place, by nearness or by touch priority. Sounds, requests, SDK calls and scenes are
 * only parsed and described here.
 */
#include "host/Script/Thing.h"

#include "Manager/StringManager.h"
#include "host/Failure.h"
#include "host/Script/SceneQuery.h"

namespace host {
namespace {

/// In the order of `Thing::Kind`.
constexpr std::array<std::string_view, 7> kKindNames{"scene", "node", "picture", "text", "request", "sound", "sdk"};

/// The fixed pieces of a printf-style format, between its conversions.
std::vector<std::string> fixedPiecesOf(const std::string& format) {
    // Starts with one piece and adds another at each conversion, so "Level %d of %s" gives "Level
    // ", " of " and an empty last piece.
    std::vector<std::string> pieces(1);
    for (std::size_t at = 0; at < format.size(); ++at) {
        // Skips flags, width, precision and length, so that for "%05.2f" `end` is at the "f". A
        // percent sign that starts no conversion, as in "50% off", stays as text.
        const std::size_t end =
            format[at] == '%' ? format.find_first_not_of("0123456789.+-l", at + 1) : std::string::npos;
        if (end != std::string::npos && std::string_view("disuf").find(format[end]) != std::string::npos) {
            pieces.emplace_back();
            at = end;
        } else {
            pieces.back() += format[at];
            // Of a doubled percent sign one is kept and the other skipped.
            if (end == at + 1 && format[end] == '%') ++at;
        }
    }
    return pieces;
}

/// Some texts are shown with a line break for each "_", and a script line cannot hold a break.
std::string flattened(std::string text) {
    std::ranges::replace(text, '_', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Whether the pieces come in order in the text, and neither the first nor the last cuts a word or a number.
bool containsPieces(const std::string& text, const std::vector<std::string>& pieces, bool wholeWords) {
    const auto cuts = [&](std::size_t at) {
        const auto isWordy = [](unsigned char letter) { return std::isalnum(letter) != 0; };
        // Looks at the letters on both sides of a position. Searching "5" in "15 coins" fails,
        // because the position lies between two digits.
        return wholeWords && at > 0 && at < text.size() && isWordy(text[at - 1]) && isWordy(text[at]);
    };
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        std::size_t at = text.find(piece, from);
        while (at != std::string::npos && (cuts(at) || cuts(at + piece.size()))) at = text.find(piece, at + 1);
        if (at == std::string::npos) return false;
        // The next piece is sought after this one, so pieces cannot overlap.
        from = at + piece.size();
    }
    return true;
}

std::function<bool(const Node&)> textTest(const Thing& thing) {
    const std::string* text = thing.literal ? &thing.name : StringManager::sharedInstance()->findString(thing.name);
    if (!text) throw Failure("the text table has no key {}; words go in quotes", thing.name);
    // Words in quotes are taken as they are, percent signs included. Only they must match whole
    // words: in a table text like "x%d", shown as "x5", the piece "x" rightly ends against a
    // digit.
    const auto pieces = thing.literal ? std::vector{flattened(*text)} : fixedPiecesOf(flattened(*text));
    return [pieces, wholeWords = thing.literal](const Node& node) {
        const std::string shown = node.getShownText();
        return !shown.empty() && containsPieces(flattened(shown), pieces, wholeWords);
    };
}

bool showsPicture(const Node& node, const std::string& name) {
    // The slashes make the name match from the start of a path component: "close.png" fits
    // "ui/close.png" but not "ui/enclose.png".
    return ('/' + node.getPictureName()).ends_with('/' + name);
}

std::function<bool(const Node&)> testOf(const Thing& thing) {
    if (thing.kind == Thing::Kind::text) return textTest(thing);
    // This test and the next refer to the thing itself, which must outlive them.
    if (thing.kind == Thing::Kind::node) return [&](const Node& node) { return isOfClass(node, thing.name); };
    return [&](const Node& node) { return showsPicture(node, thing.name); };
}

bool isButtonWith(const Node& node, const std::string& picture) {
    return dynamic_cast<const MenuItem*>(&node) &&
           std::ranges::any_of(node.getChildren(), [&](const Node* child) { return showsPicture(*child, picture); });
}

bool liesIn(const Node& node, const std::string& container) {
    if (isOfClass(node, container) || isButtonWith(node, container)) return true;
    return node.getParent() && liesIn(*node.getParent(), container);
}

/// Lower for what is nearer to the finger.
int depthOf(Node* node) {
    const Node* handler = touchHandlerOf(*node);
    // A node that nothing handles comes last.
    return handler ? handler->getTouchPriority() : std::numeric_limits<int>::max();
}

}  // namespace

Thing Thing::parse(Words& words, std::size_t reserved) {
    const std::string kindName = words.take("the kind of thing");
    const auto kind = std::ranges::find(kKindNames, kindName);
    if (kind == kKindNames.end()) throw Failure("\"{}\" is no kind of thing", kindName);

    // The position in the list becomes the kind. Whether the name is quoted has to be asked before
    // the name is taken.
    Thing thing{.kind = static_cast<Kind>(kind - kKindNames.begin()), .literal = words.nextIsQuoted()};
    thing.name = words.take("the thing's name");
    if (thing.kind == Kind::request) thing.parameters = words.takePairs();
    if (!thing.isOnScreen()) return thing;

    if (words.takeIf("in")) thing.container = words.take("the class or button to look in");
    // The neighbour is parsed with the same rules and so takes an "in" or a number that follows
    // it. After "near picture b 2 3", the 2 belongs to the neighbour and the 3 to this thing.
    if (words.takeIf("near")) thing.neighbour = std::make_shared<Thing>(parse(words, reserved));
    // With one word reserved, "node Shop 5" leaves the 5 to the caller, while "node Shop 2 5"
    // takes 2 as the place.
    if (words.nextIsNumber() && words.remaining() > reserved) thing.nth = words.takeInt("the place");
    return thing;
}

Thing Thing::parse(const std::string& line) {
    Words words(line);
    return parse(words);
}

Node* Thing::find() const {
    const std::vector<Node*> matches = findAll();
    if (matches.empty() || nth > std::ssize(matches)) return nullptr;
    // A given place wins over the neighbour.
    if (nth > 0) return matches[nth - 1];
    // Among equal priorities `min` gives the first, which is the earliest in drawing order.
    if (!neighbour) return std::ranges::min(matches, {}, depthOf);

    const Node* anchor = neighbour->find();
    // Without its neighbour the thing counts as not found, even when there are matches.
    if (!anchor) return nullptr;
    const Vec2 center = anchor->getWorldBoundingBox().center();
    return std::ranges::min(matches, {},
                            [&](Node* node) { return node->getWorldBoundingBox().center().distance(center); });
}

std::vector<Node*> Thing::findAll() const {
    const auto test = testOf(*this);
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](Node* node) { return !test(*node) || (!container.empty() && !liesIn(*node, container)); });
    return nodes;
}

std::string Thing::describe() const {
    std::string text = fmt::format("{0} {1}{2}{1}", kKindNames[static_cast<int>(kind)], literal ? "\"" : "", name);
    for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
    if (!container.empty()) text += " in " + container;
    if (neighbour) text += " near " + neighbour->describe();
    if (nth > 0) text += fmt::format(" {}", nth);
    return text;
}

}  // namespace host
