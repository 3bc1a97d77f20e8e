#pragma once

#include "Widget/Dialog/DialogFrame.h"
#include "Widget/Kit/Build.h"

/// The small pieces that the guild's screens share.
namespace guild {

inline constexpr const char* kCoinPicture = "guild_coin.png";
/// The coin of a chapter's DKP.
std::string dkpPicture(int topDungeonId);
/// A standard frame without its ornament and its corner pieces, for the dialogs that show neither.
DialogFrame bare(DialogFrame frame);

/// Shows a flag; an id that has no picture changes nothing.
void showFlag(BasePic* picture, int flagId);
/// A flag or a portrait in the frame that lists have.
Sprite* makeFramed(const std::string& picture);

/// A number on a plate, with its icon over the plate's left end.
struct Counter {
    Sprite* icon;
    Label* number;
};
Counter addCounter(Node* parent, const std::string& icon, Vec2 position, float width);

/// The mark on a button that has something waiting, hidden at first.
Node* addBadge(Node* button);
/// The line along the bottom of a list's row.
void addSeparator(Node* row, float scaleX, float scaleY = 1);
/// What the line is stretched by for a row of 800.
inline constexpr float kWideRowStretch = 2.667f;

/// What a guild list's row is tagged with inside its table cell.
inline constexpr int kRowTag = 100;
/// The row that a table made by `ui::table` shows at an index; null when that is out of view.
template <class Row>
Row* rowAt(const TableView* table, int index) {
    const Node* cell = table->getCell(index);
    return cell ? cell->getChildByTag<Row>(kRowTag) : nullptr;
}

/// An edit box with black text of size 22, over the middle of its background.
TextField* addInput(Node* background, Size size, int touchPriority, int maxLength);
/// Cuts the box's text to so many characters whenever editing ends.
void cutOnEnd(TextField* box, int characters);

/// Whether the hall, or the player, has reached the level; if not, they give the tip of `textKey` with that level.
bool requireHallLevel(int level, const char* textKey);
bool requirePlayerLevel(int level, const char* textKey);

}  // namespace guild
