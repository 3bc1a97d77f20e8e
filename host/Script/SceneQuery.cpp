/*
 * Answers questions about the running scene for scripts: what is visible, where, and of which
 * class. One walk over the tree serves both the list of visible nodes and the printed description,
 * so the two agree on what counts as visible. Class names come from run-time type information and
 * are compared without namespace or template arguments.
 */
#include "host/Script/SceneQuery.h"

#include "Scene/Transition/RunningScreen.h"

#include <cxxabi.h>
#include <typeindex>

namespace host {
namespace {

const std::string& nameOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
        name = full ? full.get() : type.name();
        // The template arguments go first, as they may hold colons themselves: a::B<c::D> becomes
        // a::B and then B. A name without a colon stays whole, because `npos` + 1 is 0.
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

// Climbs the type information of the Itanium C++ ABI, which has one record type for a single plain
// base and another for several or virtual bases. A class without bases is neither, which ends the
// search.
bool derivesFrom(const std::type_info& type, const std::string& name) {
    if (nameOf(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return derivesFrom(*single->__base_type, name);
    }
    // The array of bases is declared with one element but holds `__base_count`; the plus turns it
    // into a pointer, so that the span can cover them all.
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several && std::ranges::any_of(std::span(+several->__base_info, several->__base_count),
                                          [&](const auto& base) { return derivesFrom(*base.__base_type, name); });
}

bool canBeSeen(const Node& node) {
    const Size size = node.getLocalBounds().size;
    // A node without a size may be a mere holder of others and counts, but one that has text and
    // still no size shows nothing.
    if (size.width == 0 || size.height == 0) return node.getShownText().empty();
    const bool showsSomething = !node.getPictureName().empty() || !node.getShownText().empty();
    const Size seen = visibleBoxOf(node).size;
    // Zero opacity hides only a node with a picture or text of its own; a plain container still
    // counts.
    return seen.width > 0 && seen.height > 0 && !(showsSomething && node.getDisplayedOpacity() == 0);
}

// An invisible node hides its whole subtree, whereas one that merely fails `canBeSeen` is left out
// while its children are still visited. Parents come before their children.
void walkVisible(Node* node, int depth, const std::function<void(Node&, int depth)>& visit) {
    if (!node || !node->isVisible()) return;
    if (canBeSeen(*node)) visit(*node, depth);
    for (const Ref<Node>& child : node->getChildren()) walkVisible(child, depth + 1, visit);
}

}  // namespace

std::string classNameOf(const Node& node) {
    return nameOf(typeid(node));
}

bool isOfClass(const Node& node, const std::string& name) {
    return derivesFrom(typeid(node), name);
}

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.getParent() && isWithin(*node.getParent(), ancestor));
}

Rect visibleBoxOf(const Node& node) {
    Rect box = node.getWorldBoundingBox().intersection(Director::shared().getVisibleRect());
    // Only the ancestors clip; the node's own clipping does not shrink its box.
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->isClipping()) box = box.intersection(above->getWorldBoundingBox());
    }
    return box;
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    walkVisible(Director::shared().getRunningScene(), 0, [&](Node& node, int) { nodes.push_back(&node); });
    return nodes;
}

Node* touchHandlerOf(Node& node) {
    Node* handler = &node;
    while (handler && !handler->isTouchEnabled()) handler = handler->getParent();
    return handler;
}

std::optional<int> runningSceneNumber() {
    const std::optional<SceneIdentifier> screen = runningScreen();
    if (!screen || Director::shared().getNextScene()) return std::nullopt;
    return static_cast<int>(*screen);
}

std::string describeTree() {
    std::string tree;
    walkVisible(Director::shared().getRunningScene(), 0, [&](const Node& node, int depth) {
        const Rect box = node.getWorldBoundingBox();
        // The empty string padded to the depth makes the indentation. The position is the centre
        // of the box, which is given here without any clipping.
        tree += fmt::format("{:{}}{} ({:.0f},{:.0f} {:.0f}x{:.0f})", "", depth, classNameOf(node), box.center().x,
                            box.center().y, box.size.width, box.size.height);
        if (node.isTouchEnabled()) tree += fmt::format(" touch={}", node.getTouchPriority());
        if (!node.getPictureName().empty()) tree += " " + node.getPictureName();
        if (!node.getShownText().empty()) tree += " \"" + node.getShownText() + '"';
        tree += '\n';
    });
    return tree;
}

}  // namespace host
