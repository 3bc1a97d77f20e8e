#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// The tooltip of an item: name, description, a pack's contents and the sale price. It grows with its text.
class ItemTips : public NineSlice {
public:
    static ItemTips* create();
    ItemTips();

    /// An unknown item leaves the panel empty.
    void updateInfo(const ItemInfo* item);
    void updateInfo(int itemId);

private:
    /// Adds a line at the present depth, without moving on.
    Label* addLine(const std::string& text, Color3 color, float fontSize = 18);
    void addPackContents(const ItemInfo& pack, float captionHeight);

    Node* m_content;
    /// From the top of the panel down to the next line.
    float m_depth = 0;
};
