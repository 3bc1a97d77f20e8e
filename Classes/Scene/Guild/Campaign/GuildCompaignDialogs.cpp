/*
 * Fills in the campaign's four dialogs: rules, rankings, log and medal shop. The last three are
 * shared widgets, set up here with pictures, colours and functions. The functions that give the
 * shop its balance, goods and prices read the stores when they are called, not when the dialog is
 * built. The rules page is put together once in its constructor from the master data, section
 * after section, so the order of the calls matters.
 */
#include "Scene/Guild/Campaign/GuildCompaignDialogs.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildCompaignRecords.h"
#include "Scene/Guild/Campaign/CampaignRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Shared/Ladder/Grades.h"
#include "Util/StringUtil.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

// Takes its number in the printf manner, not that of fmt: 5 gives
// STRING_GUILD_COMPAIGN_RULE_TIPS_5.
constexpr const char* kRuleKey = "STRING_GUILD_COMPAIGN_RULE_TIPS_%d";
// Column heads and table rows share these two positions, which keeps them aligned.
constexpr float kLeftColumn = 90;
constexpr float kRightColumn = 250;
constexpr float kSectionGap = 14;
constexpr int kRestocksPerDay = 5;

// A score that arrives while no standing is stored is dropped; no record is made for it.
void storeOwnScore(int score) {
    PlayerGuildCompaign* standing = playerData()->getPlayerGuildCompaign();
    if (standing) standing->setScore(score);
}

// Absent rather than 0 when no standing is stored, so that the two can be told apart.
std::optional<int> medals() {
    const PlayerGuildCompaign* standing = playerData()->getPlayerGuildCompaign();
    return standing ? std::optional(standing->getMedal()) : std::nullopt;
}

// The balance shown by the shop lies in playerGuildCompaign, so that key must be stored for the
// medals to follow a purchase.
void storeShopReply(const Reply& reply) {
    reply.store(keys::playerGuildCompaign, keys::playerGuildCompaignShop, keys::playerInfo.withNotices());
}

// The mode holds functions, not their results, so `shop` returns the record that is stored at the
// time of the call, even if a reply has replaced it since the dialog was made.
MedalShopLayer::Mode campaignShop() {
    return {.look = {.title = "guild_compaign_lbl_shop.png",
                     .pricePlate = "guild_compaign_medal_bg.png",
                     .cellPlaysOpenSound = true,
                     .emptySlotsAct = true,
                     .emptySlotsMarked = true,
                     .purchaseOrnament = false,
                     .purchaseButtonsAfterPopIn = true},
            .medalIcon = "image/item/dj0404.png",
            .medalIconScale = 0.6f,
            .balanceColor = GAME_DEFAULT_TITLE_COLOR,
            .balance = medals,
            .shop = [] { return playerData()->getPlayerGuildCompaignShop(); },
            .goods = [](int id) { return masterData()->getGuildCompaignShopList(id); },
            .buy = WebApi::guildCompaignBuyItem,
            .store = storeShopReply};
}

}  // namespace

/// The title scrolls with the sections.
GuildCompaignRuleLayer::GuildCompaignRuleLayer() : RulesDialog(0, "", {350, 430}, 30, guild::bare(frames::kNarrow)) {
    raiseControlsAfterPopIn();
    const std::vector<GuildCompaignJudge*> grades = masterData()->getAllGuildCompaignJudge();
    page()->addHeading("guild_compaign_lbl_rule_1.png");
    addSection("guild_compaign_lbl_comp_time.png", 1, 2);
    addSection("guild_compaign_lbl_reward_time.png", 3, 3);
    addSection("guild_compaign_lbl_score_rule.png", 4, 4);

    page()->addHeading("guild_compaign_lbl_score_judge.png");
    // The text numbers do not follow the page: 5, 6, 8 and 11 are column heads, and 5 and 8 each
    // serve two tables.
    addColumnHeads(5, 6);
    for (const GuildCompaignJudge* grade : grades) addTableRow(grade->getJudge(), grade->getScore());
    page()->addGap(kSectionGap);

    addSection("guild_compaign_lbl_result_rule.png", 7, 7);
    addSection("guild_compaign_lbl_reward_rule.png", 9, 9);
    addColumnHeads(5, 8);
    for (const GuildCompaignJudge* grade : grades) addTableRow(grade->getJudge(), std::to_string(grade->getMedal()));
    page()->addGap(kSectionGap);

    page()->addTexts(kRuleKey, 10, 10);
    addColumnHeads(11, 8);
    const std::vector<GuildCompaignGain*> gains = masterData()->getAllGuildCompaignGain();
    // The row number goes to winsText, which marks the first and last rows as open-ended, so the
    // gains have to run from few wins to many.
    for (int row = 0; row < std::ssize(gains); ++row) {
        addTableRow(winsText(gains[row]->getWin(), row, gains.size()), std::to_string(gains[row]->getMedal()));
    }
    page()->addGap(kSectionGap);
    page()->addTexts(kRuleKey, 12, 12);
}

void GuildCompaignRuleLayer::addSection(const char* heading, int firstText, int lastText) {
    page()->addHeading(heading);
    page()->addTexts(kRuleKey, firstText, lastText);
    page()->addGap(kSectionGap);
}

void GuildCompaignRuleLayer::addColumnHeads(int left, int right) {
    // Makes a new label at each call, as a node can have only one parent.
    const auto head = [](int number) {
        Label* label = KrLabelTTF::create(tr(StringUtil::format(kRuleKey, number)), 18);
        label->setColor(GAME_DEFAULT_CONTENT_COLOR_1);
        return label;
    };
    page()->addRow({{head(left), kLeftColumn}, {head(right), kRightColumn}});
}

void GuildCompaignRuleLayer::addTableRow(const std::string& left, const std::string& right) {
    page()->addRow({{BitmapLabel::create(left, ui::kUiFont), kLeftColumn},
                    {BitmapLabel::create(right, ui::kUiFont), kRightColumn}});
}

GuildCompaignRankLayer::GuildCompaignRankLayer()
    : CrossServerRankLayer({.prefix = "guild_compaign",
                            .gradeHeading = "guild_compaign_lbl_level.png",
                            .gradeColor = {223, 170, 38},
                            .gradeName = getGuildCompaignJudgeName,
                            .request = WebApi::getGuildCompaignTop100,
                            .replyKey = "playerGuildCompaignRankArray",
                            .storeOwnScore = storeOwnScore,
                            .trimmed = false}) {}

GuildCompaignLogLayer::GuildCompaignLogLayer()
    : LadderLogLayer(WebApi::getGuildCompaignLog, {.levelColor = GAME_DEFAULT_CONTENT_COLOR_1,
                                                   .wordsColor = GAME_DEFAULT_CONTENT_COLOR_1,
                                                   .ageFromLeft = true}) {
    raiseMenuAfterPopIn();
    // The table takes touches of its own, so it is raised as well as the menu.
    raiseAfterPopIn(table(), controlPriority());
}

GuildCompaignShopLayer::GuildCompaignShopLayer() : MedalShopLayer(campaignShop()) {
    ui::sprite(panel(), "guild_compaign_icon_figure.png", {100, 18}).anchor(Anchor::bottom);
    ui::sprite(panel(), "guild_compaign_lbl_update_time.png", {530, 45});
    // The price is looked up at each call, so it follows the cost in the shop record stored last.
    addRestock({.button = "guild_compaign_btn_refresh.png",
                .level = 1,
                .limit = kRestocksPerDay,
                .price = [] { return playerData()->getPlayerGuildCompaignShop()->getCostMedal(); },
                .send = WebApi::guildCompaignReset});
}

// Without a stored standing there is no medal balance to show, so the dialog is left as it is.
void GuildCompaignShopLayer::updateInfo() {
    if (playerData()->getPlayerGuildCompaign()) MedalShopLayer::updateInfo();
}
