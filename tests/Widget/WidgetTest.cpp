/*
 * Builds icons, hero cards, tips, popups, menus, paged lists and maps on a test scene, feeds them
 * records parsed from JSON or rows of master data, and reads back the texts, pictures, colors and
 * positions they show. Pictures may arrive after the update that asks for them, so `loadPictures`
 * comes before checks on them. Requests follow one pattern: queue the answer, tap, call
 * `deliverAll`, then look at `takeReceived`. Widgets such as the banner read the shared player
 * data, so a test fills or resets that store itself. Touches go either through `tap` and `drag` or
 * step by step through the shared dispatcher.
 */
#include "AI/View/MapItem.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/RewardRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Util/Util.h"
#include "Widget/Button/ShiftBtn.h"
#include "Widget/ColorSprite.h"
#include "Widget/Dialog/DropMapLayer.h"
#include "Widget/Dialog/RulesDialog.h"
#include "Widget/EditBox.h"
#include "Widget/ExpBar.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Kit/ScreenLayer.h"
#include "Widget/Kit/TouchLayer.h"
#include "Widget/List/TabView.h"
#include "Widget/MiniMap.h"
#include "Widget/Tips/EquipmentTips.h"
#include "Widget/Tips/EquipmentTipsPanel.h"
#include "Widget/Tips/FriendInfoTips.h"
#include "Widget/Tips/IconTips.h"
#include "Widget/Tips/ItemTips.h"
#include "Widget/TopBanner.h"
#include "support/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = ScreenFixture;

// Gives the JSON of a hero whose occupation follows from the model: 121 gives 1, 122 gives 2, and
// 125 starts again at 1. `more` stands last after a comma, so it must hold at least one member,
// and a key repeated there wins, as with the level of 7 used further down.
std::string heroJson(int id, int model, const char* more = R"("advance": 0)") {
    return fmt::format(
        R"({{"id": {0}, "monster_id": {1}, "model_id": {1}, "name": "Bram", "level": 24, "star": 3, "occupation_id": {2}, {3}}})",
        id, model, (model - 121) % 4 + 1, more);
}

// A full screen with background, title, border, banner and return button, used as the backdrop for
// dialogs and icons. The return button has an empty callback, as the tests do not leave the
// screen.
struct FramedScreen : ScreenLayer {
    FramedScreen() {
        addBackground();
        addTitle("label_tips.png");
        addBorder();
        addTopBanner();
        addReturnButton({});
    }
};

// Holds nothing but the frame it is given, so a failure points to the frame itself.
struct FramedDialog : DialogLayer {
    explicit FramedDialog(const DialogFrame& frame) { addFrame(frame, "label_tips.png"); }
};

TEST_F(Widgets, EveryStandardFrameFitsTheScreenAndCloses) {
    scene()->add(make<FramedScreen>());
    const std::map<std::string, DialogFrame> looks{{"wide", frames::kWide},
                                                   {"list", frames::kList},
                                                   {"narrow", frames::kNarrow},
                                                   {"event", frames::kEvent},
                                                   {"small", frames::kSmall}};
    for (const auto& [name, frame] : looks) {
        auto* dialog = scene()->add(make<FramedDialog>(frame));
        dialog->activate();
        shoot("frame-" + name);
        const Rect box = shown(frame.picture)->getWorldBoundingBox();
        // The part of the box on the screen equals the box itself only when nothing sticks out.
        EXPECT_EQ(box.intersection(ui::visibleRect()), box) << name;
        tap("tips_close.png");
        // Closing hides the dialog but does not destroy it, so the pointer can still be asked.
        EXPECT_FALSE(dialog->isVisible()) << name;
    }
}

TEST_F(Widgets, IconsAndCardsShowTheirRecords) {
    scene()->add(make<FramedScreen>());
    // Goes through templates 111, 211, 311, 411 and 511, side by side from x = 200 to 600. The
    // remainder gives them the enchant flags 1, 2, 0, 1 and 2.
    for (int grade = 1; grade <= 5; ++grade)
        ui::place(scene(), EquipmentIcon::create(grade * 100 + 11), {100 + 100 * grade, 440})
            ->setEnchantFlag(grade % 3);
    ui::place(scene(), ItemIcon::create(42), {700, 440})->setCurAndNeed(3, 5);
    // Item 17 writes just the amount needed, so the text looked for below is "500" and not
    // "3/500". It is red because 3 are too few.
    ui::place(scene(), ItemIcon::create(17), {800, 440})->setCurAndNeed(3, 500);
    ui::place(scene(), ItemIcon::create(43), {900, 440})->setCurAndNeed(5, 5);
    ui::place(scene(), ExpBar::create(), {880, 80})->updateExp(5, 200, 80);

    const auto* hero = fromJson<PlayerHero>(heroJson(1, 121, R"("advance": 3, "is_castellan": 1)"));
    ui::place(scene(), HeroViewItem::create(), {220, 270})->updateInfo(hero, true);
    // Filled from a model number alone, without a hero record.
    ui::place(scene(), HeroViewItem::create(), {400, 270})->updateInfo(122);
    ui::place(scene(), HeroViewItem::create(), {580, 270})->setLock(true);
    ui::place(scene(), HeroViewItem::create(), {760, 270})->setEmpty();
    ui::place(scene(), ui::littleHeroCard(hero), {220, 90});
    ui::place(scene(), ui::littleHeroCard(hero), {340, 90})->select(true);
    ui::place(scene(), LittleHeroViewItem::create(), {460, 90})->updateInfo(123, true);
    shoot("icons");

    EXPECT_EQ(shown("3/5")->getColor(), GAME_FLAG_RED);
    EXPECT_EQ(shown("500")->getColor(), GAME_FLAG_RED);
    EXPECT_EQ(shown("5/5")->getColor(), GAME_FLAG_GREEN) << "exactly enough";
    // The large cards use the hbs pictures of a model and the small ones the xtx pictures. The
    // "+3" comes from the hero's advance, and "80/200" from the experience bar.
    for (const char* part :
         {"icon_border_orange.png", "enchant_flag_2.png", "image/hero/hbs122.png", "image/hero/xtx121.png",
          "icon_castellan_star.png", "hero_flag_battle.png", "+3", "80/200"}) {
        EXPECT_TRUE(shown(part)) << part;
    }
}

TEST_F(Widgets, AnIconsCountTurnsGreenAtExactlyEnoughAndMoneyShowsOnlyWhatIsNeeded) {
    struct Case {
        int item, cur, need;
        const char* text;
        Color3 color;
    };
    // Green means that the amount held is at least the amount needed, so 0 of 0 is green too.
    // Coins and diamonds leave out what is held: 299 of 300 diamonds reads "300" in red.
    const Case cases[] = {
        {42, 5, 5, "5/5", GAME_FLAG_GREEN},
        {42, 4, 5, "4/5", GAME_FLAG_RED},
        {42, 0, 0, "0/0", GAME_FLAG_GREEN},
        {ItemIcon::kCoinItem, 300, 300, "300", GAME_FLAG_GREEN},
        {ItemIcon::kDiamondItem, 299, 300, "300", GAME_FLAG_RED},
    };
    for (const Case& row : cases) {
        ItemIcon* icon = ui::place(scene(), ItemIcon::create(row.item));
        icon->setCurAndNeed(row.cur, row.need);
        const Node* count = shownIn(icon, row.text);
        ASSERT_TRUE(count) << row.text;
        EXPECT_EQ(count->getColor(), row.color) << row.text;
        icon->removeFromParent();
    }
}

TEST_F(Widgets, TheSmallerWidgetsShowTheirState) {
    auto* rules = scene()->add(make<RulesDialog>(0, "label_tips.png"));
    // Fills the number into the key, which adds the texts numbered 1 and 2.
    rules->page()->addTexts("STRING_ENERGY_TIPS_%d", 1, 2);
    // Keeps a mask from being laid over the screen, whose plain pixel color is read below.
    rules->setIsMask(false);
    rules->activate();

    ui::place(scene(), SkillIcon::create(), {100, 540})->updateInfo(masterData()->getCastellanSkillInfo(102));
    ui::place(ui::menu(scene()), MenuItemSelectImage::create("btn_buy.png", "btn_use.png"), {100, 420})->select(true);
    ColorSprite* tinted = ui::place(scene(), ColorSprite::create("common_white.png"), {100, 300});
    // Added to white, this keeps red at 255, lowers green by half to about 128 and takes blue to
    // 0, which makes orange.
    tinted->setAddColor({.g = -0.5f, .b = -1});
    EditBox* field = ui::place(scene(), make<EditBox>(Size(200, 40)), {120, 100});
    field->setText("Wren");
    // The field is centered on y = 100 and 40 high, so its lower edge is at 80. A keyboard 50 high
    // does not reach it and nothing moves. One 300 high does, and 224 lifts that edge to 304, just
    // clear of the keyboard.
    field->onKeyboardWillShow({0, 0, 1136, 50});
    EXPECT_EQ(field->getAdjustment(), 0);
    field->onKeyboardWillShow({0, 0, 1136, 300});
    EXPECT_EQ(field->getAdjustment(), 224);

    // Pixels are counted from the top and positions from the bottom: the sprite at y = 300 on a
    // screen 640 high is at row 340. The tolerance of 2 covers the rounding of the half tone.
    const Color4 orange = shoot("small-widgets").getPixel(100, 340);
    EXPECT_TRUE(orange.r == 255 && std::abs(orange.g - 128) <= 2 && orange.b == 0);
    EXPECT_TRUE(shown("image/skill/jnc010.jpg") && shown("Lv 3") && shown("btn_use.png") &&
                shown("icon_border_select.png"));
}

TEST_F(Widgets, AReusedIconOrCardShowsOnlyWhatIsWantedNow) {
    ItemIcon* icon = ui::place(scene(), ItemIcon::create(42));
    icon->updateInfo(43);
    // Updating without a record empties the icon, so the picture of item 44 must not turn up.
    ui::place(scene(), ItemIcon::create(44))->updateInfo();
    LittleHeroViewItem* card = ui::place(
        scene(), ui::littleHeroCard(fromJson<PlayerHero>(heroJson(1, 121, R"("advance": 3, "is_castellan": 1)"))));
    // The card goes from a hero to a bare model number, so the hero's level, advance and castellan
    // star have to disappear along with the old portrait.
    card->updateInfo(122, false);
    loadPictures();

    EXPECT_TRUE(shown("image/item/dj0043.png") && shown("image/hero/xtx122.png"));
    for (const char* stale : {"image/item/dj0042.png", "image/item/dj0044.png", "image/hero/xtx121.png", "+3",
                              "icon_castellan_star.png", "hero_lv_bg.png"}) {
        EXPECT_FALSE(shown(stale)) << stale;
    }
    card->updateInfo(fromJson<PlayerHero>(heroJson(2, 121, R"("level": 7)")));
    EXPECT_TRUE(shown("hero_lv_bg.png") && shown("7")) << "a hero's card shows its level again";
}

TEST_F(Widgets, AnEquipmentIconShowsThePlayersPieceAndForgetsItWhenEmptied) {
    // The picture follows `icon_num` and not `equipment_id`, which is why the two differ here:
    // 10407 gives zb10407.
    auto* piece = fromJson<PlayerEquipment>(
        R"({"id": 9, "equipment_id": 407, "icon_num": 10407, "grade": 4, "enchant_flag": 2})");
    playerData()->setPlayerEquipment(piece, false);  // the store keeps it past the frame
    EquipmentIcon* icon = ui::place(scene(), EquipmentIcon::create(piece));
    loadPictures();
    EXPECT_TRUE(shown("image/equipment/zb10407.png") && shown("icon_border_purple.png") && shown("enchant_flag_2.png"));
    EXPECT_EQ(icon->getPlayerEquipmentId(), 9);
    EXPECT_EQ(icon->getEquipmentId(), 407);

    icon->updateInfo(311);
    EXPECT_EQ(icon->getPlayerEquipmentId(), 0) << "a template is no piece of the player's";
    EXPECT_FALSE(shown("enchant_flag_2.png") || shown("enchant_flag_1.png"));
    // Puts the piece back, so that the emptying below has a picture, a border and an enchant flag
    // to clear.
    icon->updateInfo(piece);

    // The cast names the overload for a player's piece, as a bare null pointer has no type to
    // choose by.
    icon->updateInfo(static_cast<const PlayerEquipment*>(nullptr));
    loadPictures();
    EXPECT_EQ(icon->getPlayerEquipmentId(), 0);
    EXPECT_EQ(icon->getEquipmentId(), 0);
    for (const char* stale : {"image/equipment/zb10407.png", "icon_border_purple.png", "enchant_flag_2.png"})
        EXPECT_FALSE(shown(stale)) << stale;
}

// A small card is made empty and filled by its `updateInfo`; a picture asked for without a mode keeps what it shows
// until the new one comes.
template <class Card>
concept MadeFromAHero = requires(const PlayerHero* hero) {
    Card::create(hero);
};
// Fails to compile as soon as a small card can be created straight from a hero, which keeps
// `updateInfo` the one way to fill it with one.
static_assert(!MadeFromAHero<LittleHeroViewItem>);
template <class Picture>
concept AskedWithoutAMode = requires(Picture& picture) {
    picture.setPic(std::string(), 255);
};
// Holds as long as `setPic` can be called with a path and an opacity alone, leaving the loading
// mode to its default.
static_assert(AskedWithoutAMode<BasePic>);

TEST_F(Widgets, AHeroCardShowsItsHerosMarksOnlyWhileItHoldsOne) {
    HeroViewItem* card = ui::place(scene(), HeroViewItem::create(), {300, 300});
    // Model 121 has occupation 1, so this is the flag that the hero below must show.
    const std::string occupation = Util::getOccupationFlagStr(1);
    // Demands that the marks be all present or all absent, so a single one left over from an
    // earlier state fails the test and is named.
    const auto marks = [&](bool wanted) {
        for (const std::string& mark : {std::string("Lv "), std::string("24"), std::string("icon_star_lv_3.png"),
                                        std::string("+2"), occupation, std::string("occupation_flag_bg_1.png")})
            EXPECT_EQ(shown(mark) != nullptr, wanted) << mark;
    };
    marks(false);
    EXPECT_TRUE(shown("hero_border_1.png"));

    card->updateInfo(fromJson<PlayerHero>(heroJson(1, 121, R"("advance": 2)")), true);
    loadPictures();
    marks(true);
    EXPECT_TRUE(shown("image/hero/hbs121.png"));
    EXPECT_FALSE(shown("hero_flag_battle.png")) << "neither castellan nor in battle";
    EXPECT_EQ(card->getHeroId(), 1);

    // Locking takes away the hero's marks and portrait and changes the border.
    card->setLock(true);
    marks(false);
    EXPECT_TRUE(shown("hero_border_3.png"));
    EXPECT_FALSE(shown("image/hero/hbs121.png"));

    const auto* castellan = fromJson<PlayerHero>(heroJson(2, 121, R"("advance": 0, "is_castellan": 1)"));
    // Giving the locked card a hero shows the marks again without unlocking it first.
    card->updateInfo(castellan, false);
    // A castellan has its own star picture with the number 3 beside it, in place of the picture
    // for three stars. An advance of 0 is left out instead of written as "+0".
    EXPECT_TRUE(shown("icon_castellan_star.png") && shown("3") && shown("24"));
    EXPECT_FALSE(shown("+0") || shown("icon_star_lv_3.png"));
    EXPECT_FALSE(shown("hero_flag_battle.png")) << "not marked when not asked";
    // The battle flag takes both a hero it applies to and a caller that asks for it with `true`;
    // the same castellan went without it a moment ago.
    card->updateInfo(castellan, true);
    EXPECT_TRUE(shown("hero_flag_battle.png"));

    // Unlocking does not bring back the hero held before: the card is hidden and its hero number
    // is 0.
    card->setLock(false);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(card->getHeroId(), 0);
}

TEST_F(Widgets, APictureIsGrayWhileItsHeroIsDeadOrItsIconDisabled) {
    BasePic* portrait = ui::remotePicture(scene(), "", {});
    // Dead twice in a row, so that a second call is seen to add no second child. Alive again, the
    // picture loses both the gray and the child.
    for (const bool dead : {true, true, false}) {
        portrait->setDie(dead);
        portrait->setPic(pictures::portrait(121), 255, BasePic::WhileLoading::blank);
        loadPictures();
        EXPECT_EQ(portrait->getIsGray(), dead);
        EXPECT_EQ(portrait->getChildren().size(), dead ? 1u : 0u);
    }

    ItemIcon* icon = ui::place(scene(), ItemIcon::create());
    icon->setGray(true);
    // Both states are set while the icon is still empty, and have to carry over to the picture
    // that arrives later.
    icon->setPicEnable(false);
    icon->updateInfo(42);
    loadPictures();
    EXPECT_TRUE(dynamic_cast<GraySprite&>(*shown("image/item/dj0042.png")).getIsGray());
}

TEST_F(Widgets, ALevelsRewardShowsEverySlotThatNamesAnItemWithItsCount) {
    // Slot 1 has an item and a count of 0, slot 2 a count but item 0, and slot 3 a negative item
    // number. A slot is skipped when its item is 0, so two icons remain, and with `everyCount`
    // even the "0" is written.
    const auto* reward = fromJson<LevelUpRewardInfo>(
        R"({"item_id_1": 42, "item_count_1": 0, "item_id_2": 0, "item_count_2": 5, "item_id_3": -3, "item_count_3": 2})");
    const RewardRow* row =
        ui::place(scene(), RewardRow::create(ui::slotsOf(*reward), {.everyCount = true}), {568, 320});
    EXPECT_EQ(row->getIcons().size(), 2u);
    EXPECT_TRUE(shown("0") && shown("2"));
    EXPECT_FALSE(shown("5"));
}

TEST_F(Widgets, ARewardRowCountsWhatIsMoreThanTheUsualOneAndFillsItsRowsInTurn) {
    // Without `everyCount`, an item shows its count from 1 upwards and equipment from 2 upwards:
    // the four goods give no count, "1", no count and "2".
    const std::vector<Goods> goods{{GoodsKind::item, 42, 0},
                                   {GoodsKind::item, 43, 1},
                                   {GoodsKind::equipment, 211, 1},
                                   {GoodsKind::equipment, 311, 2}};
    const RewardRow* row = ui::place(scene(), RewardRow::create(goods), {568, 320});
    const std::vector<BaseIcon*>& icons = row->getIcons();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_FALSE(shownIn(icons[0], "0"));
    EXPECT_TRUE(shownIn(icons[1], "1"));
    EXPECT_FALSE(shownIn(icons[2], "1")) << "one piece of equipment goes without a count";
    EXPECT_TRUE(shownIn(icons[3], "2"));

    const auto places = [&](int columns, bool centered) {
        const RewardRow* grid =
            ui::place(scene(), RewardRow::create(goods, {.centered = centered, .columns = columns}));
        std::vector<Vec2> at;
        for (const BaseIcon* icon : grid->getIcons()) at.push_back(icon->getPosition());
        return at;
    };
    // Zero columns means one single row. Icons are 94 apart, so four of them span 3 * 94 = 282 and
    // start at -141.
    EXPECT_THAT(places(0, true), ElementsAre(Vec2(-141, 0), Vec2(-47, 0), Vec2(47, 0), Vec2(141, 0)));
    // A row that is not full is centered by itself, so the fourth icon stands at 0 one row down.
    // Without centering, as in the last case, it starts at the left edge.
    EXPECT_THAT(places(3, true), ElementsAre(Vec2(-94, 0), Vec2(0, 0), Vec2(94, 0), Vec2(0, -94)));
    EXPECT_THAT(places(1, true), ElementsAre(Vec2(0, 0), Vec2(0, -94), Vec2(0, -188), Vec2(0, -282)));
    EXPECT_THAT(places(3, false), ElementsAre(Vec2(0, 0), Vec2(94, 0), Vec2(188, 0), Vec2(0, -94)));
}

TEST_F(Widgets, ARewardsBarePictureNamesEquipmentByItsPlainNumber) {
    // Two icon numbers of different length show that the number is neither padded nor shortened.
    addRows("mst_equipment_info", {{{"id", 9001}, {"icon_num", 7}}, {{"id", 9002}, {"icon_num", 10007}}});
    EXPECT_EQ(ui::goodsPicture({GoodsKind::equipment, 9001, 1}), "image/equipment/zb7.png");
    EXPECT_EQ(ui::goodsPicture({GoodsKind::equipment, 9002, 1}), "image/equipment/zb10007.png");
    // An unknown template, and below it a kind that has no picture here, both give an empty path.
    EXPECT_EQ(ui::goodsPicture({GoodsKind::equipment, 9999, 1}), "");
    EXPECT_EQ(ui::goodsPicture({3, 9001, 1}), "");
}

TEST_F(Widgets, TheExperienceBarHoldsItsAmountsWithinTheLevel) {
    ExpBar* bar = ui::place(scene(), ExpBar::create({300, 20}));
    // The arguments are the level, the amount needed and the amount held. A need of 0 is raised to
    // 1, and the 10 held are cut down to it, giving "1/1".
    bar->updateExp(5, 0, 10);
    EXPECT_TRUE(shown("1/1"));
    // A negative amount is raised to 0.
    bar->updateExp(5, 200, -3);
    EXPECT_TRUE(shown("0/200"));
    // At the highest level a fixed text replaces the amounts.
    bar->updateExp(playerData()->getLevelLimit(), 200, 80);
    EXPECT_TRUE(shown(tr("STRING_LEVEL_MAX_EXP")));
}

TEST_F(Widgets, AnItemsTooltipPricesByKindAndWorksOutTheMonthCard) {
    ItemTips* tips = ui::place(scene(), ItemTips::create());
    const auto describe = [tips](int id, int kind) {
        tips->updateInfo(fromJson<ItemInfo>(
            fmt::format(R"({{"id": {}, "type": {}, "cost": 0, "description": "Plain"}})", id, kind)));
    };
    // With no month card in the store yet, the tooltip falls back on the item's own description.
    describe(123, 6);
    EXPECT_TRUE(shown("Plain") && !shown("Cannot be sold"));

    auto* card = make<ActivityYuekaParams>();
    card->setEffect(120);
    card->setDuration(30);
    playerData()->setActivityYueka(card);
    describe(123, 6);
    // The total is the daily effect times the duration, 120 * 30 = 3600, and the sentence takes
    // the place of the description.
    EXPECT_TRUE(shown("Gives 120 diamonds a day for 30 days: 3600 in all."));
    // A cost of 0 reads as not for sale for this kind, while kind 6 above says nothing about
    // selling.
    describe(124, 1);
    EXPECT_TRUE(shown("Plain") && shown("Cannot be sold"));
}

TEST_F(Widgets, APacksTooltipListsWhatItHoldsAndAPricedItemItsPrice) {
    ItemTips* tips = ui::place(scene(), ItemTips::create());
    // The contents are a JSON list stored as a string inside the record, hence the escaped quotes.
    // The middle entry names an item that does not exist and must be passed over.
    tips->updateInfo(fromJson<ItemInfo>(
        R"({"id": 900, "name": "Chest", "type": 5, "cost": 40, "type_value": "[{\"id\": 42, \"count\": 3}, {\"id\": 987654, \"count\": 1}, {\"id\": 43, \"count\": 12}]"})"));
    EXPECT_TRUE(shown(tr("STRING_BAG_TIPS_3")));
    for (const int item : {42, 43}) EXPECT_TRUE(shown(masterData()->getItemInfo(item)->getName())) << item;
    // `shown` compares the whole text, so the "*12" on the screen does not count as "*1". The
    // missing "*1" proves that the unknown item got no line.
    EXPECT_TRUE(shown("*3") && shown("*12") && !shown("*1"));
    EXPECT_TRUE(shown(tr("STRING_SOLD_PRICE", 40)));
    EXPECT_LT(shown("*12")->getPositionY(), shown("*3")->getPositionY()) << "one line for each";
}

TEST_F(Widgets, AWornPieceCountsItsSetAndPreviewsAnEnchantmentFromItsPlainValues) {
    // Stores a piece of set 1 for hero 1. The store holds on to it, so the returned pointer can
    // still be used later.
    const auto wear = [](int id, int templateId, const char* values) {
        auto* piece = fromJson<PlayerEquipment>(fmt::format(
            R"({{"id": {}, "equipment_id": {}, "hero_id": 1, "set_id": 1, "grade": 4, {}}})", id, templateId, values));
        playerData()->setPlayerEquipment(piece, false);
        return piece;
    };
    wear(8, 402, R"("type": 2)");
    const PlayerEquipment* helm =
        wear(9, 403, R"("type": 3, "defence_point": 104, "hit_rate": -15, "enchant_flag": 1)");
    // The hero names the two pieces in its slots, which ties them to it and brings the set count
    // to 2 of 7.
    playerData()->setPlayerHero(fromJson<PlayerHero>(heroJson(1, 121, R"("off_hand_id": 8, "head_id": 9)")));
    // The helm already carries enchant flag 1, and the tip is asked to show it as it would be with
    // flag 2.
    ui::place(scene(), EquipmentTips::create(), {400, 20})->updateInfo(helm, 2);
    shoot("enchant-preview");

    // The colors carry meaning here: worn members of the set are yellow and missing ones gray, the
    // bonus for two pieces is reached and green, and the one for four is gray.
    const std::pair<const char*, Color3> lines[] = {
        {"Defence+114", GAME_FLAG_GREEN},
        {"20", GAME_FLAG_GREEN},
        {"Hit+15%", GAME_FLAG_GREEN},
        {"Runic Set(2/7)", GAME_YELLOW},
        {"Runic Shield", GAME_YELLOW},
        {"Runic Boots", GAME_GRAY},
        {"2 pieces: Defence +120", GAME_FLAG_GREEN},
        {"4 pieces: Health +600", GAME_GRAY},
        {"Enchanted", GAME_GOLDEN},
    };
    for (const auto& [text, color] : lines) EXPECT_TRUE(shown(text) && shown(text)->getColor() == color) << text;
}

TEST_F(Widgets, TooltipsDescribeAndCompare) {
    scene()->add(make<FramedScreen>());
    ui::place(scene(), ItemTips::create(), {200, 300})->updateInfo(85);
    ui::place(scene(), EquipmentTipsPanel::create(), {570, 320})->updateInfo(masterData()->getEquipmentInfo(508));

    // The one number serves as piece and as template, and the attack also as the item's rating.
    // The occupation list "[1]" admits none but occupation 1.
    const auto piece = [](int id, int attack, int defence, int flag) {
        return fromJson<PlayerEquipment>(fmt::format(
            R"({{"id": {0}, "equipment_id": {0}, "type": 1, "grade": 3, "judge": {1}, "require_level": 15, "occupation_content": "[1]", "attack_point_min": {1}, "attack_point_max": 90, "defence_point": {2}, "critical_rate": 25, "enchant_flag": {3}}})",
            id, attack, defence, flag));
    };
    EquipmentTipsPanel* comparison = ui::place(scene(), EquipmentTipsPanel::create(), {930, 320});
    // The first piece is compared with the second. Attack 72 against 36 gives a green 36, and
    // defence 10 against 17 a red 7, written without its sign. Model 122 has occupation 2, so the
    // piece cannot be used.
    comparison->updateInfo(piece(311, 72, 10, 0), piece(211, 36, 17, 0), fromJson<PlayerHero>(heroJson(1, 122)), false,
                           false);
    shoot("tooltips");

    // Critical is stored in tenths of a percent, so 25 reads "+2.5%".
    EXPECT_TRUE(shown("Contains:") && shown("Dragon Set(0/7)") && shown("5 pieces: Speed +10.0%") &&
                shown("Critical+2.5%"));
    EXPECT_EQ(shown("36")->getColor(), GAME_FLAG_GREEN);
    EXPECT_EQ(shown("7")->getColor(), GAME_FLAG_RED);
    EXPECT_FALSE(comparison->bIsEquipEnable()) << "a mage cannot use a sword";
}

TEST_F(Widgets, AnEquipmentTipWritesItsLinesOneBelowTheOtherAndIsAsWideAsTheWidest) {
    EquipmentTips* tips = ui::place(scene(), EquipmentTips::create(), {400, 20});
    tips->updateInfo(masterData()->getEquipmentInfo(508));
    std::vector<float> heights;
    for (const Ref<Node>& part : tips->getContent()->getChildren()) {
        // Parts without text, such as pictures, do not belong to the lines being measured.
        if (part->getShownText().empty()) continue;
        heights.push_back(part->getPositionY());
    }
    ASSERT_GE(heights.size(), 5u);
    // Sorting allows equal heights, since one line may consist of several labels. The check after
    // it makes sure that there are at least five different lines all the same.
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>())) << testing::PrintToString(heights);
    EXPECT_GE(std::set(heights.begin(), heights.end()).size(), 5u) << testing::PrintToString(heights);

    // The name is very short, so the width must come from one of the other lines. A tip as wide as
    // its name would let both lines below stick out.
    tips->updateInfo(fromJson<EquipmentInfo>(R"({"id": 9100, "name": "Axe", "type": 1, "grade": 2, "judge": 9})"));
    for (const std::string& line : {fmt::format("{} 9", tr("STRING_ITEM_LEVEL")), tr("STRING_LEVEL_NEED") + ": 0"}) {
        const Node* label = shownIn(tips, line);
        ASSERT_TRUE(label) << line;
        EXPECT_GE(tips->getTipsContentSize().width, ui::rightOf(label).x) << line << " is wider than the name";
    }
}

TEST(TipPlacement, IsHeldInsideTheScreenAsFarAsAsked) {
    // An icon at the bottom right corner, and a tip that goes right of it with the bottom edges level.
    const Rect screen{{0, 0}, {1136, 640}};
    const Rect icon{{1080, -20}, {40, 40}};
    const Size tip{200, 100};
    // Positions are the middle of the tip. Unheld it would be at x = 1080 + 40 + 100 = 1220 and,
    // with both lower edges at -20, at y = 30. Holding it vertically lifts the lower edge to 0 and
    // y to 50. Holding it both ways also brings the right edge back to 1136, so x becomes 1036.
    EXPECT_EQ(placeTip(icon, tip, TipSide::right, screen), Vec2(1036, 50));
    EXPECT_EQ(placeTip(icon, tip, TipSide::right, screen, TipHold::vertically), Vec2(1220, 50));
    EXPECT_EQ(placeTip(icon, tip, TipSide::right, screen, TipHold::free), Vec2(1220, 30));
}

TEST_F(Widgets, AnIconsTipCanOpenWhereATouchEnds) {
    auto* owner = scene()->add(make<TouchLayer>());
    IconTips* tips = IconTips::addTo(owner);
    ItemIcon* icon = ui::place(scene(), ItemIcon::create(42), {300, 300});
    tips->attachOnRelease(icon);
    // Returns whether an attached icon lies under the point. Nothing is there at (100, 100), so no
    // tip opens.
    EXPECT_FALSE(tips->showOver({100, 100}));
    EXPECT_TRUE(tips->showOver({300, 300}));
    EXPECT_TRUE(shown(masterData()->getItemInfo(42)->getName()));
}

TEST_F(Widgets, AWatchedNodeHearsEveryMoveButIsDraggedOnlyPastTheSlop) {
    auto* owner = scene()->add(make<TouchLayer>());
    owner->setTouchEnabled(true);
    Node* node = ui::sprite(scene(), "btn_use.png", {300, 300});
    int held = 0;
    int moves = 0;
    int drags = 0;
    owner->watch(node, {.onHold = [&] { ++held; }, .onDrag = [&](Vec2) { ++drags; }, .onMove = [&] { ++moves; }});
    // The touch is driven in separate steps, because the hold fires while the finger is still
    // down.
    TouchDispatcher::shared().begin({{0, {300, 300}}});
    run(0.6f);
    EXPECT_EQ(held, 1);
    // Three units of travel reach `onMove` but are too few for a drag; ten, further down, count as
    // one.
    TouchDispatcher::shared().move({{0, {303, 300}}});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(drags, 0);
    TouchDispatcher::shared().move({{0, {310, 300}}});
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(drags, 1);
    // Ends the touch that is still down, so that the shared dispatcher does not keep it.
    TouchDispatcher::shared().cancelAll();
}

TEST_F(Widgets, APlayersPopupOpensTheHeroThatIsTapped) {
    auto* popup = scene()->add(make<FriendInfoTips>());
    popup->updateInfo(fromJson<FriendInfo>(fmt::format(
        R"({{"id": 123, "player_name": "Odile", "player_level": 31, "player_figure": 900, "castellan_hero_id": 1, "battle_power": 8200, "hero": [{}, {}, {}]}})",
        heroJson(1, 121, R"("is_castellan": 1)"), heroJson(2, 122), heroJson(3, 123))));
    popup->activate();
    loadPictures();
    // The castellan's card carries the player's own figure instead of the portrait of its model
    // 121. That is why hero 1 is tapped further down as xtx900.
    EXPECT_TRUE(shown("ID:5123") && shown("---") && !shown("image/hero/xtx121.png"));

    replyNext(fmt::format(
        R"({{"battle_power": 1234567, "equipement_power": 1999, "hero": {}}})",
        heroJson(3, 123, R"("weapon_id": 313, "parry_rate": 125, "skill_id_1": 701, "destiny_ids": "[77777,9001]")")));
    // Makes one of the two destinies in the reply known; 77777 stays without a row.
    addRow("mst_destiny_info", {{"id", 9001}, {"type", 6}, {"rate", 50}});
    tap("image/hero/xtx123.png");
    deliverAll();
    shoot("player-popup");
    EXPECT_THAT(takeReceived().at(0).query, testing::StartsWith("heroId=3&"));
    EXPECT_TRUE(shown("Power:1,234,567") && shown("Gear score:249"));
    // Rates are in tenths of a percent: 125 reads 12.5%, and the destiny's 50 reads 5%.
    EXPECT_TRUE(shown("Parry: 12.5%") && shown("Lv 1"));
    EXPECT_EQ(shown("Parry + 5%")->getPositionY(), 66) << "an unknown destiny takes no line";

    // From here the player counts as one of another server, so the request takes another path and
    // carries the server's number.
    popup->setServerId(2);
    answerNext({.body = sealed(R"({"code": 0, "msg": "Gone"})")});
    tap("image/hero/xtx900.png");
    deliverAll();
    const Received abroad = takeReceived().at(0);
    EXPECT_THAT(abroad.path, testing::StartsWith("/other/"));
    EXPECT_THAT(abroad.query, testing::StartsWith("heroId=1&serverId=2"));
    // The refusal has opened a message of its own, which must be confirmed before the panel
    // beneath can be used again.
    tap("btn_commit.png");
    EXPECT_TRUE(shown("Gear score:249")) << "a refusal leaves the panel as it was";

    tap("tips_close.png");
    EXPECT_FALSE(shown("Gear score:249"));
    // With the hero's panel gone, a touch in the corner closes the popup itself.
    TouchDispatcher::shared().tap({20, 20});
    EXPECT_FALSE(popup->isActivate());
}

TEST_F(Widgets, APlayersPopupShowsARankFromOneAndAGuildOnlyWithItsPost) {
    auto* popup = scene()->add(make<FriendInfoTips>());
    const std::string noGuild = tr("STRING_FRIEND_TIPS_7");
    struct Case {
        const char* more;
        std::string rank, guild, post;
    };
    // Ranks start at 1, and anything lower reads "---". A guild needs both its name and its post;
    // with one of them missing, both places say that there is no guild.
    const Case cases[] = {
        {R"("rank": 0, "guildName": "Larks", "guildPost": "Elder")", "---", "Larks", "Elder"},
        {R"("rank": 1, "guildName": "Larks")", "1", noGuild, noGuild},
        {R"("rank": 37, "guildPost": "Elder")", "37", noGuild, noGuild},
        {R"("rank": -2)", "---", noGuild, noGuild},
    };
    for (const Case& row : cases) {
        popup->updateInfo(fromJson<FriendInfo>(
            fmt::format(R"({{"id": 123, "player_name": "Odile", "battle_power": 8200, {}}})", row.more)));
        popup->activate();
        EXPECT_TRUE(shown(row.rank) && shown(row.guild) && shown(row.post)) << row.more;
        // The same popup serves all rows, so the guild name from the first must not survive into
        // the ones after it.
        EXPECT_EQ(shown("Larks") != nullptr, row.guild != noGuild) << row.more;
    }
}

TEST(LevelProgress, RunsFromTheLastLevelsExperienceToThisOnes) {
    // The arguments are the experience held, the experience at which this level starts, and the
    // one at which it ends. 1200 - 1000 = 200 of 1500 - 1000 = 500, which is 40 percent.
    EXPECT_EQ(LevelProgress::of(1200, 1000, 1500, true).text, "200/500");
    EXPECT_FLOAT_EQ(LevelProgress::of(1200, 1000, 1500, true).percent, 40);
    // Experience beyond the end of the level reads as the maximum, and so does a last argument of
    // `false`.
    EXPECT_EQ(LevelProgress::of(1600, 1000, 1500, true).text, "Max");
    EXPECT_EQ(LevelProgress::of(1200, 1000, 1500, false).text, "Max");
    // Without a starting value the count begins at zero.
    EXPECT_EQ(LevelProgress::of(30, std::nullopt, 100, true).text, "30/100");
}

TEST_F(Widgets, TheBannerFollowsTheStoreAndItsPlusButtonUsesAnEnergyItem) {
    ui::sprite(scene(), "image/ui/loading_1.jpg");
    // Created before the player's record is set, so the banner has to pick up the change by
    // itself.
    TopBanner* banner = ui::place(scene(), TopBanner::create(TopBanner::withCastellan), {0, 640});
    playerData()->setPlayerInfo(
        fromJson<PlayerInfo>(fmt::format(
            R"({{"player_name": "Wren", "player_figure": 900, "player_level": 2, "coin": 1234567, "energy": 59, "energy_max": 60, "energy_update_time": {}}})",
            kNow - 99)),
        false);
    // One point of energy takes 360 s. 99 of them have passed, which leaves 261, and after another
    // second the clock reads 260 s, or 04:20.
    run(1.1f);
    EXPECT_TRUE(shown("1,234,567") && shown("59/60") && shown("04:20"));
    shoot("banner");

    tap("icon_plus.png");
    // Without an energy item the plus button opens a question, which is cancelled, and does not
    // send a request.
    EXPECT_TRUE(shown(tr("STRING_ENERGY_NOT_ENOUGN")));
    tap("btn_cancel.png");

    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 5, "item_count": 1})"));
    replyNext(R"({"playerInfo": {"energy": 60, "energy_max": 60}})");
    tap("icon_plus.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::StartsWith("itemId=5&"));
    EXPECT_TRUE(shown("60/60"));

    // Set on the record itself; the banner catches up when it next counts the time. 800 s hold two
    // full periods of 360 s, so 50 becomes 52.
    playerData()->getPlayerInfo()->setEnergy(50);
    playerData()->getPlayerInfo()->setEnergyUpdateTime(kNow - 800);
    run(1.1f);
    EXPECT_TRUE(shown("52/60")) << "two periods of six minutes have passed";

    // The medal count takes the place of the energy display and its plus button.
    banner->showMedal();
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"medal": 345})"), false);
    EXPECT_TRUE(shown("345") && !shown("52/60") && !shown("icon_plus.png"));

    // The failing answer has to be queued first, because setting the new figure makes the banner
    // ask for its picture.
    answerNext({.status = 404});
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_figure": 901})"), true);
    deliverAll();
    loadPictures();
    EXPECT_TRUE(shown("image/hero/ytx900.png")) << "the figure stays until the new one comes, which it never does";
}

TEST_F(Widgets, ABannerBeforeThePlayersRecordShowsNoFigureButItsMedalCount) {
    playerData()->resetPlayerData();
    TopBanner* banner = ui::place(scene(), TopBanner::create(TopBanner::plain), {0, 640});
    // With no player data the banner shows nothing that could pass for a value. The medal count,
    // once asked for, does start at 0.
    EXPECT_FALSE(shown("0"));
    banner->showMedal();
    EXPECT_TRUE(shown("0"));
}

TEST_F(Widgets, TheDropListGroupsByChapterAndOffersOnlyOpenMissions) {
    const auto missionsOf = [](int chapter, int grade) {
        return masterData()->getMissionInfoArrayByTopIdAndGrade(chapter, grade);
    };
    const auto first = missionsOf(1, 1);
    const MissionInfo* harder = missionsOf(1, 2).at(0);
    // Held by a `Ref` because it is read again after frames have been run, unlike the others.
    const Ref<MissionInfo> later = missionsOf(3, 1).at(0);
    const auto win = [](const MissionInfo* mission) {
        playerData()->setPlayerMission(
            fromJson<PlayerMission>(fmt::format(R"({{"mission_id": {}, "star": 3}})", mission->getId())));
    };
    win(first.at(0));
    // Winning a mission opens the next one of the same chapter and grade, but not the one after
    // it.
    EXPECT_TRUE(isMissionOpen(*first.at(1)));
    EXPECT_FALSE(isMissionOpen(*first.at(2)) || isMissionOpen(*harder) || isMissionOpen(*later));
    // Wins the last mission while the second is still unwon: the last one is enough to open the
    // harder grade of the chapter.
    win(first.back());
    EXPECT_TRUE(isMissionOpen(*harder));

    // The list starts with chapter 3 and includes a mission that does not exist, so neither the
    // order nor the validity of the entries can be taken over as it stands.
    addRow("mst_drop_map_info",
           {{"id", 9999},
            {"drop_map", fmt::format("[{},77777,{},{}]", later->getId(), first.at(1)->getId(), harder->getId())}});
    DropMapLayer* dialog = scene()->add(DropMapLayer::create());
    dialog->updateInfo(9999);
    dialog->activate();
    shoot("drops");
    // Chapter 1 stands above chapter 3 although the list names chapter 3 first.
    EXPECT_GT(shown("(Hard)")->getPositionY(), shown(later->getTitle())->getPositionY());
    // The picture is a child of the menu item, so the state is read from its parent.
    EXPECT_FALSE(dynamic_cast<MenuItem*>(shown("drop_btn_go.png")->getParent())->isEnabled());
}

TEST_F(Widgets, PagesSnapToTheNearestOrTurnByOneOnAFlick) {
    std::vector<Node*> items;
    for (int tag = 0; tag < 13; ++tag) {
        items.push_back(ItemIcon::create(21 + tag % 11));
        items.back()->setTag(tag);
    }
    // Two rows of three make six items to a page, so 13 items fill pages 0 to 2.
    TabView* pages = ui::place(scene(), TabView::create({600, 300}, items, 2, 3, true, false));
    std::vector<int> tapped;
    pages->setTarget([&](Node* item) { tapped.push_back(item->getTag()); });
    // Item 6 is the first of page 1: one page width of 600 plus half a column of 200 gives 700.
    EXPECT_EQ(items[6]->getPosition(), Vec2(700, 265));

    const struct {
        float distance;
        float seconds;
        int page;
    } drags[] = {{-240, 2, 0}, {-360, 2, 1}, {-60, 0.1f, 2}, {-60, 0.1f, 2}, {60, 0.1f, 1}};
    for (const auto& [distance, seconds, page] : drags) {
        drag({450, 150}, {450 + distance, 150}, seconds);
        TouchDispatcher::shared().tap({100, 265});  // refused while the page turns
        run(0.3f);
        EXPECT_EQ(pages->getCurPage(), page) << distance;
    }
    // Page 1 now rests, so the spot holds item 6. It is the first entry in `tapped`, which shows
    // that the taps made during the turns were refused.
    TouchDispatcher::shared().tap({100, 265});
    EXPECT_THAT(tapped, ElementsAre(6));
    drag({100, 200}, {100, 265}, 2);
    run(0.3f);
    EXPECT_THAT(tapped, ElementsAre(6)) << "a touch that moved, up or down too, taps nothing";
    EXPECT_EQ(pages->getCurPage(), 1);
    shoot("pages");

    pages->updateContent({});
    // With no items left there is no next page, and the number stays at 0.
    pages->nextPage();
    EXPECT_EQ(pages->getCurPage(), 0);
}

TEST_F(Widgets, ACountDownCallsItsEndOnceWhenTheTimeIsUp) {
    Label* label = ui::label(scene(), "", 18, {100, 100});
    int left = 2;
    int ends = 0;
    // The remaining time is asked for through the function and not stored, so changing `left` is
    // enough to move the clock. The first text is written at once, before a frame runs.
    ui::startCountDown(label, {.secondsLeft = [&left] { return left; }, .onZero = [&ends] { ++ends; }});
    EXPECT_TRUE(shown("00:00:02"));
    run(0.1f);
    left = 0;
    run(0.1f);
    // Time past the end must neither call `onZero` again nor show a negative clock.
    left = -5;
    run(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(shown("00:00:00"));
}

TEST_F(Widgets, AReleasedButtonSwellsPastItsSizeBeforeItSettles) {
    Node* button = ui::button(ui::menu(scene()), "btn_use.png", {600, 500}, {}).scale(0.8f);
    TouchDispatcher::shared().begin({{0, button->getPosition()}});
    run(0.2f);
    // Cancelling lets go of the button without pressing it, and it springs back just the same.
    TouchDispatcher::shared().cancelAll();
    run(0.03f);
    // Shortly after the release it is larger than its own scale of 0.8. The swelling is relative
    // to that scale, to which it then returns.
    EXPECT_GT(button->getScale(), 0.85f);
    run(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
}

TEST_F(Widgets, ButtonsInAListGiveWayToADragAndTabsKeepTheirChoice) {
    int presses = 0;
    GameMenu* list = ui::gameMenu(scene());
    ui::button(list, "btn_use.png", {300, 300}, [&] { ++presses; });
    // Moving by 6 turns the press into a drag of the list, while 4 still counts as a press.
    drag({300, 300}, {306, 300}, 0.1f);
    EXPECT_EQ(presses, 0);
    drag({300, 300}, {304, 300}, 0.1f);
    EXPECT_EQ(presses, 1);
    std::vector<std::string> logged;
    setLogSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    // This touch was not begun on the list, so ending it may log a message but must not press the
    // button.
    Touch stray(9, {300, 300});
    list->onTouchEnded(stray);
    // The sink refers to a local variable, so it is taken out as soon as the lines have been
    // collected.
    setLogSink({});
    EXPECT_THAT(logged, ElementsAre("GameMenu::onTouchEnded: invalid state"));
    EXPECT_EQ(presses, 1);

    Node* small = ui::button(ui::menu(scene()), "btn_use.png", {600, 500}, {}).scale(0.8f);
    TouchDispatcher::shared().begin({{0, small->getPosition()}});
    run(0.2f);
    // A held button shrinks to 0.85 of its own scale, and 0.8 * 0.85 = 0.68.
    EXPECT_FLOAT_EQ(small->getScale(), 0.68f);
    TouchDispatcher::shared().cancelAll();
    run(0.2f);
    EXPECT_FLOAT_EQ(small->getScale(), 0.8f);
    // Disabled while held, it does not bounce back.
    TouchDispatcher::shared().begin({{0, small->getPosition()}});
    run(0.2f);
    dynamic_cast<MenuItem*>(small)->setEnabled(false);
    TouchDispatcher::shared().cancelAll();
    run(0.2f);
    EXPECT_FLOAT_EQ(small->getScale(), 0.68f);

    RadioMenu* tabs = ui::radioMenu(scene());
    MenuItem* left = ui::tab(tabs, "btn_buy.png", "btn_get.png", {100, 100}, {});
    MenuItem* right = ui::tab(tabs, "btn_buy.png", "btn_get.png", {300, 100}, [&] { ++presses; });
    tabs->setSelectedItem_(left);
    // A cancelled touch changes nothing, whether it began on the chosen tab or on the other.
    for (const Vec2 point : {left->getPosition(), right->getPosition()}) {
        TouchDispatcher::shared().begin({{0, point}});
        TouchDispatcher::shared().cancelAll();
        EXPECT_TRUE(left->isSelected() && !right->isSelected());
    }
    // The finger leaves the tab by 100 before it lifts, and the tab is chosen all the same. Unlike
    // the list above, tabs do not give way to a drag.
    drag({300, 100}, {300, 200}, 0.1f);
    EXPECT_TRUE(right->isSelected() && !left->isSelected());
    EXPECT_EQ(presses, 2);

    // A touch that the menu never claimed is a caller's fault: it is logged, and changes nothing.
    logged.clear();
    setLogSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    Touch unclaimed(1, left->getWorldBoundingBox().center());
    tabs->onTouchMoved(unclaimed);
    tabs->onTouchEnded(unclaimed);
    tabs->onTouchCancelled(unclaimed);
    setLogSink({});
    EXPECT_THAT(logged, ElementsAre("RadioMenu::onTouchMoved: invalid state", "RadioMenu::onTouchEnded: invalid state",
                                    "RadioMenu::onTouchCancelled: invalid state"));
    EXPECT_TRUE(right->isSelected() && !left->isSelected());
    EXPECT_EQ(presses, 2);

    ShiftBtn* shift = ui::place(
        ui::menu(scene()), ShiftBtn::create({"btn_commit.png", "btn_cancel.png", "btn_return.png"}, [&] { ++presses; }),
        {600, 300});
    // Numbers past the end wrap around: 7 % 3 = 1 shows the second picture, btn_cancel.png. The
    // tap then moves on to 2 and runs the callback.
    shift->setIdx(7);
    tap("btn_cancel.png");
    EXPECT_EQ(shift->getIdx(), 2);
    EXPECT_EQ(presses, 3);
}

TEST_F(Widgets, AMapKeepsOnlyTheTilesAroundTheView) {
    // Makes the 60 tiles of a map 10 wide and 6 high, numbered row by row, so that tile 9 is the
    // last of the bottom row.
    for (int tile = 0; tile < 60; ++tile)
        writeResource(fmt::format("image/map/wide/wide_{:03}.jpg", tile),
                      *FileUtils::read("image/map/map1/map1_000.jpg"));
    MapItem* map = MapItem::createWithData("wide", 10, 6, Vec2());
    scene()->addChild(map);
    const auto centerOn = [&](int column, bool asynchronously) {
        // Moves the map so that a point 10 units inside the lower left corner of the given column
        // comes to the middle of the screen.
        map->setPosition(Vec2(568, 320) - Vec2(column * 256 + 10, 10));
        map->updateTile(asynchronously);
    };
    centerOn(0, false);
    // The view reaches x = 578 and y = 330 on the map, which touches columns 0 to 2 and rows 0 to
    // 1. One more column to the right and one more row up are kept ready, so there are 4 * 3
    // tiles.
    EXPECT_EQ(map->getChildren().size(), 12u);

    // Asks for the far tiles and turns back before any of them has loaded.
    centerOn(9, true);
    centerOn(0, true);
    loadPictures();
    EXPECT_EQ(map->getChildren().size(), 12u) << "tiles that arrive after leaving the view are dropped";
    // Tags are 1000 plus the tile's number. Number 23 is row 2, column 3, so it stands at 3 * 256
    // = 768 and 2 * 256 = 512.
    EXPECT_EQ(map->getChildByTag(1023)->getPosition(), Vec2(768, 512));
    EXPECT_FALSE(TextureCache::find("image/map/wide/wide_009.jpg"));

    playerData()->setBattleType(BattleType::tutorial);
    centerOn(9, false);
    // In the tutorial the tiles out of view stay: the 12 from the left side and 12 new ones from
    // the right.
    EXPECT_EQ(map->getChildren().size(), 24u);
}

TEST_F(Widgets, TheManorsMapIsOnePictureThatCanBeChanged) {
    MapItem* map = ui::place(scene(), MapItem::createWithData("image/ui/loading_1.jpg", 1, 1));
    map->updateManor();
    map->changeManor("image/ui/loading_2.jpg");
    // The new picture replaces the old one instead of lying over it, and keeps its corner at the
    // origin of the map.
    EXPECT_EQ(map->getChildren().size(), 1u);
    EXPECT_EQ(shown("image/ui/loading_2.jpg")->getBoundingBox().origin, Vec2());
}

TEST_F(Widgets, TheMinimapScalesItsMarkerAndStaysEmptyWithoutAPicture) {
    scene()->addChild(MapItem::createWithData("map1", 1, 1, Vec2()));
    // There is no picture for this name; moving the marker must still be possible and simply shows
    // nothing.
    ui::place(scene(), MiniMap::create("nowhere", {}, {4096, 4096}))->updateMapPosition({1, 1});
    MiniMap* overview = ui::place(scene(), MiniMap::create("map1", {}, {4096, 4096}), {568, 320});
    overview->updateMapPosition({1024, 512});
    shoot("minimap");
    const float width = shown("image/map/mini_map1.png")->getWidth();
    // The marker goes by the share of the map's size: 1024 of 4096 is a quarter, so it stands at a
    // quarter of the picture's width.
    EXPECT_FLOAT_EQ(shown("xiaodituforbiaoji")->getPositionX(), width / 4);
}

}  // namespace
