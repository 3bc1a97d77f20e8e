/*
 * Rebuilds a ranking row from nothing at each `updateInfo`, which also drops the name and VIP
 * level, so a reused row needs `showPlayer` again after it.
 */
#include "Scene/Shared/Ladder/RankCell.h"

#include "Manager/GameConstantManager.h"
#include "Widget/Kit/Build.h"

RankCell::RankCell(const std::string& background, int rank, float numberScale, const char* rankPrefix, float rise)
    : Sprite(background), m_rankPrefix(rankPrefix), m_numberScale(numberScale), m_rise(rise) {
    updateInfo(rank);
}

void RankCell::updateInfo(int rank) {
    removeAllChildren();
    if (hasPicture(rank)) {
        ui::sprite(this, fmt::format("{}{}.png", m_rankPrefix, rank), column(10)).anchor(Anchor::left);
    } else {
        ui::bitmapLabel(this, std::to_string(rank), column(10)).anchor(Anchor::left).scale(m_numberScale);
    }
}

void RankCell::showPlayer(const std::string& name, int vipLevel) {
    ui::label(this, name, 20, column(216)).anchor(Anchor::left);
    // Level 0 or a level above the configured maximum leaves the name alone. The VIP text ends at
    // x 210, 6 points before the name.
    if (vipLevel < 1 || vipLevel > gameConstant(KEY_GAME_MAX_VIP_LEVEL)) return;
    ui::bitmapLabel(this, fmt::format("Vip {}", vipLevel), column(210), "font/ui_font_3.fnt").anchor(Anchor::right);
}
