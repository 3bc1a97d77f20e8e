/*
 * Lays out the result panel of a guild boss battle: the base's damage table with its total, a
 * closing line and, after a victory, the name of the one who killed the boss. Everything is built
 * once in the constructor, so the killer's name has to be in the player data before the layer is
 * made.
 */
#include "Scene/Battle/GuildBoss/GuildResultLayer.h"

#include "Manager/Stores.h"
#include "Widget/Kit/Build.h"

namespace {

// `left` is the middle of the text's left edge, so a text grows to the right and `ui::rightOf` can
// put the next one behind it.
Label* addText(Node* panel, const std::string& text, Vec2 left, Color3 color = GAME_DEFAULT_TIPS_COLOR_1) {
    return ui::label(panel, text, 20, left, color).anchor(Anchor::left);
}

}  // namespace

void GuildResultLayer::GuildResultOn(bool won, int bossId, const DamageTally& tally, std::function<void()> onReturn) {
    make<GuildResultLayer>(won, bossId, tally, std::move(onReturn))->show();
}

GuildResultLayer::GuildResultLayer(bool won, int bossId, const DamageTally& tally, std::function<void()> onReturn)
    : DamageResultLayer(SceneIdentifier::guildBossBattle) {
    Sprite* panel = addPanel("image/ui/guild_battle_result_bg.jpg");
    ui::button(panelMenu(), "btn_quit_blue.png", {700, 440}, withOpenSound(std::move(onReturn)));

    // `setInfo` fills in the tally and also returns the sum that is written below.
    const long long total = setInfo(tally);
    const Label* totalCaption = addText(panel, tr("STRING_GUILD_BATTLE_TIPS_3"), {412, 88});
    ui::bitmapLabel(panel, std::to_string(total), ui::rightOf(totalCaption, 5))
        .anchor(Anchor::left)
        .color(GAME_DEFAULT_TIPS_COLOR_1);
    addText(panel, tr("STRING_GUILD_BATTLE_TIPS_4"), {412, 44}, GAME_FLAG_GREEN);

    const std::string killer = playerData()->getGuildKillName(bossId);
    // A defeat has no killer, and after a victory without a known name the caption is left out
    // too, so it never stands alone.
    if (won && !killer.empty()) {
        const Label* killerCaption = addText(panel, tr("STRING_GUILD_BATTLE_TIPS_2"), {412, 132});
        addText(panel, killer, ui::rightOf(killerCaption, 5));
    }
}
