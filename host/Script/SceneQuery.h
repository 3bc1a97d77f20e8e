#pragma once

#include "Prelude.h"

// What a script can see of the running scene.

namespace host {

/// Without its namespace.
std::string classNameOf(const Node& node);
/// Whether the node's class, or one of its bases, has that name.
bool isOfClass(const Node& node, const std::string& name);
bool isWithin(const Node& node, const Node& ancestor);

/// The part of the node's box that is on the screen and not clipped, in world coordinates.
Rect visibleBoxOf(const Node& node);
/// The nodes that a player could see, in drawing order. Nodes without a size count when they are not hidden.
std::vector<Node*> visibleNodes();
/// The node itself or its nearest ancestor that takes touches; null for none.
Node* touchHandlerOf(Node& node);

/// The number of the screen that runs; nothing while the loading screen does, or a switch is pending.
std::optional<int> runningSceneNumber();
/// One line for each visible node: class, box, picture and text.
std::string describeTree();

}  // namespace host
