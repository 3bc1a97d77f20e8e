/*
 * Builds two guild dialogs: the rules with their table of ranks, and the choice of a dungeon
 * chapter. Both are laid out in their constructors. Each chapter button carries its chapter id as
 * a tag, and a touch reads it back, checks the player's level and has the guild scene open that
 * chapter's list of bosses.
 */
#include "Scene/Guild/Dungeon/GuildDungeonLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Home/GuildLayer.h"

namespace {
constexpr int kLevel = 2;
constexpr int kRulesLevel = 3;
constexpr int kRuleCount = 9;
constexpr int kRankCount = 20;
constexpr int kTopRanks = 3;
constexpr int kTopRankDkp = 15;
constexpr int kOtherRankDkp = 10;
}  // namespace

/// The title scrolls with the rules.
GuildRuleLayer::GuildRuleLayer() : RulesDialog(kRulesLevel, "") {
    raiseControlsAfterPopIn();
    page()->addHeading("guild_rule_title.png");
    // The number replaces %d, so this adds the texts 1 to 9 in order.
    page()->addTexts("STRING_GUILD_RULE_TIPS_%d", 1, kRuleCount);
    page()->addGap(10);
    page()->addHeading("guild_rule_dkp_title.png");
    page()->addHeading("guild_rule_last_dkp.png");

    constexpr float kRankX = 90;
    constexpr float kDkpX = 260;
    const auto number = [](int value) { return BitmapLabel::create(std::to_string(value), ui::kUiFont); };
    page()->addRow({{Sprite::create("guild_rule_rank.png"), kRankX}, {Sprite::create("guild_rule_dkp.png"), kDkpX}},
                   30);
    for (int rank = 1; rank <= kRankCount; ++rank) {
        // Ranks 1 to 3 show 15 and ranks 4 to 20 show 10.
        page()->addRow({{number(rank), kRankX}, {number(rank <= kTopRanks ? kTopRankDkp : kOtherRankDkp), kDkpX}});
    }
}

GuildDungeonLayer::GuildDungeonLayer(const GuildDungeonSetting& setting) : GuildDialog(kLevel) {
    addFrame(frames::kWide, "guild_label_dungeon.png");
    ui::button(menu(), "guild_icon_help.png", {735, 445}, {this, &GuildDungeonLayer::helpTouched});

    // The height moves down only after a chapter has been placed. Two chapters stand at 312 and
    // 118; if the first id is 0, the second takes 312 and no gap is left.
    float y = 312;
    for (const int chapterId : {setting.getDungeonIdCur1(), setting.getDungeonIdCur2()}) {
        if (chapterId == 0) continue;
        addChapter(chapterId, y);
        y -= 194;
    }
}

void GuildDungeonLayer::addChapter(int chapterId, float y) {
    constexpr float kScale = 0.94f;
    const Vec2 place = ui::midline(panel(), y);
    ui::sprite(panel(), "image/ui/common_bg_8.png", place).scale(kScale);
    const std::string picture = fmt::format("image/guild/bk_guild_dungeon_{}.jpg", chapterId);
    // The tag is the only link from the button to its chapter, as all chapters share one handler.
    MenuItem* button =
        ui::button(menu(), picture, place, {this, &GuildDungeonLayer::selectTouched}).scale(kScale).tag(chapterId);
    Sprite* plate = ui::sprite(button, "guild_bk_dungeon_title.png", {190, 40}).z(1);
    ui::sprite(plate, fmt::format("guild_lbl_dungeon_title_{}.png", chapterId));
}

void GuildDungeonLayer::selectTouched(MenuItem* chapterButton) {
    AudioManager::playUIOpenEffect();
    const int chapterId = chapterButton->getTag();
    const GuildTopDungeon* chapter = masterData()->getGuildTopDungeon(chapterId);
    // An id without master data ends here silently, before the level is tested. The dialog stays
    // open in both cases of refusal.
    if (!chapter || !guild::requirePlayerLevel(chapter->getBattleLevel(), "STRING_GUILD_DUNGEON_PLAYER_LEVEL")) return;
    // This dialog is closed before the list opens, so the two are not active together.
    deactivate();
    home()->getGuildScene()->activateGuildDungeonListLayer(chapterId);
}

void GuildDungeonLayer::helpTouched() {
    AudioManager::playUIOpenEffect();
    // The rules are not made in the constructor but obtained through m_rules when help is touched.
    ui::lazyChild(this, m_rules)->activate();
}
