/*
 * Compares the heroes' damage as rows of bars on one panel. `addPanel` must run before `setInfo`,
 * which hangs its rows on `m_panel`, null until then.
 */
#include "Scene/Battle/Result/DamageResultLayer.h"

#include "Manager/Stores.h"
#include "Widget/Dialog/DialogFrame.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {

void addDamageRow(Node* panel, float y, const PlayerHero* hero, int damage, float percentage) {
    ui::place(panel, ui::littleHeroCard(hero), {70, y}).scale(0.6f);
    Sprite* trough = ui::sprite(panel, "dungeon_battle_bar_bg.png", {245, y - 10});
    ui::bar(trough, "dungeon_battle_bar.png", trough->getContentCenter(), percentage);
    ui::bitmapLabel(panel, std::to_string(damage), {245, y + 15}).color(GAME_DEFAULT_TIPS_COLOR_1);
}

}  // namespace

Sprite* DamageResultLayer::addPanel(const std::string& picture) {
    m_panel = ui::sprite(this, frames::kWide.picture, at(0, frames::kWide.rise));
    ui::sprite(m_panel, picture, ui::midline(m_panel, 244));
    frames::kWide.decorate(m_panel, "dungeon_battle_label_count.png");
    m_panelMenu = ui::menu(m_panel, controlPriority()).z(10);
    popIn(m_panel, Entrance::fromNothing, kPanelDelay, ui::scaleFactor());
    return m_panel;
}

long long DamageResultLayer::setInfo(const DamageTally& tally) {
    // Starting from 1 keeps the division below from dividing by zero when every damage is 0.
    // Damages of 300 and 150 fill their bars to 100 and 50 percent.
    int most = 1;
    for (const auto& [heroId, damage] : tally) most = std::max(most, damage);

    long long total = 0;
    int row = 0;
    for (const auto& [heroId, damage] : tally) {
        const PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
        // A skipped hero takes no row, so no gap appears, and adds nothing to the total, but its
        // damage still counted towards `most`.
        if (!hero) continue;
        // The rows stand at y 366, 303, 240 and so on. The float factor comes before the division,
        // which keeps the fraction.
        addDamageRow(m_panel, 366 - 63 * row++, hero, damage, damage * 100.0f / most);
        total += damage;
    }
    return total;
}
