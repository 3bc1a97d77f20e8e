/*
 * Builds small pieces for the guild's screens and checks level requirements. The builders attach
 * what they make to the given parent, except makeFramed, whose sprite the caller has to add.
 */
#include "Scene/Guild/GuildWidgets.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/GuildRules.h"
#include "Util/Util.h"

namespace guild {

// The frame is taken by value, so the caller's standard frame keeps its ornament and corners.
DialogFrame bare(DialogFrame frame) {
    frame.ornamentDrop.reset();
    frame.cornerPieces = false;
    return frame;
}
namespace {
constexpr Color3 kPlaceholderColor{110, 90, 60};
}  // namespace

std::string dkpPicture(int topDungeonId) {
    return fmt::format("guild_dungeon_coin_{}.png", topDungeonId);
}

void showFlag(BasePic* picture, int flagId) {
    // While the new flag loads, the old picture stays, so the flag does not blink.
    if (const auto path = flagPicture(flagId)) picture->setPic(*path, 255, BasePic::WhileLoading::keep);
}

Sprite* makeFramed(const std::string& picture) {
    Sprite* frame = Sprite::create("guild_flag_bg.png");
    frame->setScale(0.8f);
    ui::remotePicture(frame, picture, frame->getContentCenter());
    return frame;
}

Counter addCounter(Node* parent, const std::string& icon, Vec2 position, float width) {
    Node* plate = ui::stretched(parent, "number_bg.png", {width, 32}, position, {14, 12});
    const Vec2 middle = plate->getContentCenter();
    return {.icon = ui::sprite(plate, icon, {10, middle.y}),
            .number = ui::bitmapLabel(plate, "0", middle + Vec2(11, 0), "font/ui_font_4.fnt").scale(0.85f)};
}

Node* addBadge(Node* button) {
    return ui::sprite(button, "image/major/icon_flag.png", ui::fromTopRight(button, {12, 12})).z(1).hidden();
}

void addSeparator(Node* row, float scaleX, float scaleY) {
    ui::sprite(row, "image/ui/common_line_1.png", {0, 0}).anchor(Anchor::bottomLeft).scale(scaleX, scaleY);
}

TextField* addInput(Node* background, Size size, int touchPriority, int maxLength) {
    TextField* box = ui::textField(background, size, background->getContentCenter() + Vec2(0, 4), touchPriority, 22);
    box->setFontColor(GAME_BLACK);
    box->setPlaceholderColor(kPlaceholderColor);
    box->setMaxLength(maxLength);
    return box;
}

void cutOnEnd(TextField* box, int characters) {
    // The callback is held by the box it captures, so the bare pointer is good whenever it runs.
    box->setOnEnd([box, characters] { box->setText(Util::divideUtf_8Str(box->getText(), characters)); });
}

bool requireHallLevel(int level, const char* textKey) {
    // Reaching the level exactly is enough: hall level 5 passes a requirement of 5, and 4 gives
    // the tip.
    if (hallLevel() >= level) return true;
    ui::tip(textKey, level);
    return false;
}

bool requirePlayerLevel(int level, const char* textKey) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // A missing player record counts as a level not reached.
    if (player && player->getPlayerLevel() >= level) return true;
    ui::tip(textKey, level);
    return false;
}

}  // namespace guild
