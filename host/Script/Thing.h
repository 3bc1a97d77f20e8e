#pragma once

#include "Prelude.h"
#include "host/Script/Words.h"

namespace host {

/// What a script waits for, expects or taps; docs/sandbox.md has the grammar.
struct Thing {
    enum class Kind { scene, node, picture, text, request, sound, sdk };

    Kind kind = Kind::node;
    /// The number, class, picture, key, words, path, file or method.
    std::string name;
    /// Whether a text is given as its words and not as its key.
    bool literal = false;
    /// What a request must carry.
    Words::Pairs parameters;
    /// The class of a node, or the picture of a button, that it must lie in; empty for any.
    std::string container;
    /// Of several matches, the one closest to this is meant.
    std::shared_ptr<Thing> neighbour;
    /// The place among the matches in drawing order, from 1; 0 leaves the choice open.
    int nth = 0;

    /// `reserved` words at the end of the line are left to the caller.
    static Thing parse(Words& words, std::size_t reserved = 0);
    static Thing parse(const std::string& line);

    bool isOnScreen() const { return kind == Kind::node || kind == Kind::picture || kind == Kind::text; }
    /// The visible node that is meant, or null. Where the choice is open, it is the first in the frontmost dialog.
    Node* find() const;
    std::string describe() const;

private:
    std::vector<Node*> findAll() const;
};

}  // namespace host
