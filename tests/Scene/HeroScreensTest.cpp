// What no journey's finger can do on the hero and recruit screens.

#include <fmt/ranges.h>

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Hero/Panels/HeroEquipmentDetailPanel.h"
#include "Scene/Hero/Panels/HeroEquipmentPanel.h"
#include "Scene/Hero/Sale/SaleRules.h"
#include "Scene/Recruit/RecruitDetailLayer.h"
#include "Scene/Recruit/RecruitLayer.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Scene/Recruit/RecruitScene.h"
#include "Scene/Recruit/RecruitStatusLine.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Colors.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Overlay/LoadingFlagLayer.h"
#include "support/ScreenFixture.h"

namespace {

// The starting state is two heroes, the castellan as hero 1 and hero 2 alone in the formation,
// with a player at level 5. Tests change these live records, then open a screen or redraw it, and
// compare what is shown with the requests sent.
class HeroScreens : public ScreenFixture {
protected:
    HeroScreens() {
        // The castellan is marked in two places, by the flag on the hero and by castellan_hero_id
        // in the player's info. Both must name the same hero.
        addHero(1, 902)->setIsCastellan(true);
        addHero(2, 121);
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(
                R"({"player_level": 5, "recruit_level": 1, "castellan_hero_id": 1, "fight_formation": "[2]"})"),
            false);
    }

    static PlayerHero* addHero(int id, int monsterId) {
        // The id is set before the hero is stored, since the tests look heroes up by it. The
        // returned pointer is the stored hero, so a test can go on changing it after this call.
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setId(id);
        playerData()->setPlayerHero(hero);
        return hero;
    }

    static void open(SceneIdentifier screen, SceneParams params) {
        // The half second lets the switch finish, and the pictures are loaded last because tests
        // find cards by picture name, such as hbs121.
        TransitionScene::switchDirectlyTo(screen, SceneIdentifier::hub, std::move(params));
        run(0.5f);
        loadPictures();
    }
};

TEST_F(HeroScreens, TheAttributePanelOffersWhatFitsTheChosenHeroAndEnhancesBelowItsLimit) {
    PlayerHero* idle = addHero(3, 137);
    idle->setLevel(4);
    playerData()->getPlayerInfo()->setCoin(1000000);
    open(SceneIdentifier::heroes, {});
    const auto buttons = [] {
        // Names are collected in a fixed order, each followed by a space, so one comparison proves
        // both which buttons are there and which are not.
        std::string found;
        for (const char* button :
             {"hero_btn_sold.png", "hero_btn_battle_1.png", "hero_btn_battle_2.png", "hero_btn_battle_3.png"}) {
            if (shown(button)) found += std::string(button) + " ";
        }
        return found;
    };
    EXPECT_EQ(buttons(), "hero_btn_battle_3.png ") << "the castellan comes first, and only goes to the formation";
    // The count of 3 includes the castellan, and the limit follows the player's level of 5, not a
    // hero's.
    EXPECT_TRUE(shown(fmt::format("3/{}", heroLimit(5))));

    tap("image/hero/hbs121.png");
    EXPECT_EQ(buttons(), "hero_btn_sold.png hero_btn_battle_2.png ") << "a hero in the formation can rest";
    tap("image/hero/hbs137.png");
    EXPECT_EQ(buttons(), "hero_btn_sold.png hero_btn_battle_1.png ");
    // The summary: name in the colour of the stars, level and the assessments.
    EXPECT_TRUE(shown("Lv 4"));
    EXPECT_EQ(allShown(displayName(*idle)).front()->getColor(), Util::getLevelColor(idle->getStar()));
    EXPECT_TRUE(shown(tr("STRING_EQUIPMENT_ASSESSE") + ":" + Util::getFormatNumber(idle->getEquipmentCount())));
    EXPECT_TRUE(shown(fmt::format("{}:{:.0f}", tr("STRING_ATTR_HEALTH"), idle->getEnhancedHealthPoint())));
    EXPECT_TRUE(shown(fmt::format("{:.1f}%", idle->getEnhancedCriticalRate() / 10))) << "in thousandths";

    const OccupationGrowInfo* growth = masterData()->getOccupationGrowInfo(idle->getOccupationId(), idle->getStar());
    ASSERT_TRUE(growth);
    // The ceiling grows with the hero's own level, which was set to 4 above: a growth of 10 per
    // level would read 0/40.
    const int limit = growth->getLimitPerLevel() * 4;
    EXPECT_TRUE(shown(fmt::format("0/{}", limit)));
    // A transfer that fails is offered again, and the player stays in the game.
    takeReceived();
    // Replies are queued before the tap because the tap sends the request, and deliverAll() then
    // hands the reply over. The first attempt gets status 500, and the one confirmed from the
    // error dialog gets an empty success.
    answerNext({.status = 500});
    tap("hero_btn_enhance.png");
    deliverAll();
    ASSERT_TRUE(shown(tr("STRING_ERROR_NETWORK_1")));
    replyNext("{}");
    tap("btn_commit.png");
    deliverAll();
    auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 2u);
    // The level sent is the occupation level the hero has before the step, 0 here, and not the
    // hero's level of 4. The repeated request must carry the same query, or a retry would ask for
    // something else.
    EXPECT_THAT(sent[0].query, testing::HasSubstr("heroId=3&level=0"));
    EXPECT_EQ(sent[1].query, sent[0].query);
    EXPECT_TRUE(dynamic_cast<HeroScene*>(scene()));
    // What each occupation level adds flashes beside its line.
    run(0.1f);
    // The gains come from master data and may be zero for some occupations, so a line is looked
    // for only when it has something to add. Either end of the attack range is enough.
    if (growth->getAttackPointMin() != 0 || growth->getAttackPointMax() != 0) {
        EXPECT_TRUE(shown(fmt::format("{}-{}", growth->getAttackPointMin(), growth->getAttackPointMax())));
    }
    if (growth->getHealthPoint() != 0) {
        EXPECT_TRUE(shown(std::to_string(growth->getHealthPoint())));
    }
    ASSERT_TRUE(shown("icon_up.png"));
    EXPECT_EQ(shown("icon_up.png")->getOpacity(), 255);
    // The arrows stay in the scene after fading, so the proof that they are gone is an opacity of
    // 0, not a missing node.
    run(3);
    for (const Node* arrow : allShown("icon_up.png")) EXPECT_EQ(arrow->getOpacity(), 0) << "faded after two seconds";

    // Changing the record does not redraw the panel, so updateHeroInfo() is called by hand. At the
    // ceiling the price turns to dashes, and the button still answers with a tip but sends
    // nothing.
    idle->setOccupationLevel(limit);
    dynamic_cast<HeroScene*>(scene())->getHeroLayer()->updateHeroInfo();
    EXPECT_TRUE(shown(fmt::format("{0}/{0}", limit)));
    EXPECT_TRUE(shown("---"));
    tap("hero_btn_enhance.png");
    EXPECT_TRUE(shown(tr("STRING_HERO_ENHANCE_TIPS_1")));
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(HeroScreens, AHeroIsSoldForItsReturnsOrForDiamondsWithItsCards) {
    PlayerHero* idle = addHero(3, 137);
    // The diamond price is looked up by monster id, so the hero's record is made to name 137
    // explicitly, the same key the test uses for the expected price.
    idle->setMonsterId(137);
    idle->setLevel(6);
    const int price = masterData()->getHeroSold(137)->getDiamond();
    // One diamond less than the price makes the senior sale fail by the smallest margin. The plain
    // sale further down goes through with the same purse.
    playerData()->getPlayerInfo()->setDiamond(price - 1);
    open(SceneIdentifier::heroes, {});
    tap("image/hero/hbs137.png");
    // hero_btn_sold.png names two steps: here it opens the choice between the sales, and once a
    // kind of sale is chosen it confirms it. The order of the taps decides which one is meant.
    tap("hero_btn_sold.png");
    EXPECT_TRUE(shown(fmt::format("x{}", price)));

    const SaleReturns plain = SaleReturns::of(*idle, false);
    tap("hero_btn_n_sold.png");
    run(0.3f);
    EXPECT_TRUE(shown(std::to_string(plain.summon)));
    EXPECT_TRUE(shown(std::to_string(plain.coins)));
    EXPECT_FALSE(shown("hero_label_card.png")) << "only a senior sale gives cards back";
    // Taking what has been received so far empties the list, so the count after the sale covers
    // that request alone. Other tests clear it for the same reason before the step they measure.
    takeReceived();
    replyNext("{}");
    tap("hero_btn_sold.png");
    deliverAll();
    auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("hero/disbandHero"));
    EXPECT_THAT(sent[0].query, testing::HasSubstr("heroId=3"));

    run(1);
    // The empty reply removed nothing from the player's data, so hero 3 is still there and still
    // chosen, and the same hero can be offered for sale a second time.
    tap("hero_btn_sold.png");
    tap("hero_btn_h_sold.png");
    run(0.3f);
    EXPECT_TRUE(shown("hero_label_card.png"));
    EXPECT_TRUE(shown(fmt::format("x{}", price)));
    tap("hero_btn_sold.png");
    EXPECT_TRUE(shown(tr("STRING_RECHARGE_DIAMOND_TIPS"))) << "one diamond short";
    EXPECT_TRUE(takeReceived().empty());
    tap("btn_cancel.png");

    // With exactly the price in hand the sale must go through. The dialog starts again from the
    // choice, so the three taps are repeated in full.
    playerData()->getPlayerInfo()->setDiamond(price);
    tap("hero_btn_sold.png");
    tap("hero_btn_h_sold.png");
    run(0.3f);
    replyNext("{}");
    tap("hero_btn_sold.png");
    deliverAll();
    sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("seniorDisbandHero"));
}

TEST_F(HeroScreens, ASkillRisesWithEnoughOfItsCardsAndOtherwiseTellsWhatIsMissing) {
    open(SceneIdentifier::heroes, {});
    tap("image/hero/hbs121.png");
    tap("hero_btn_skill_1.png");
    PlayerHero* hero = playerData()->getPlayerHeroById(2);
    ASSERT_FALSE(hero->getSkillArray().empty());
    const SkillInfo* skill = hero->getSkillArray().front();
    // A skill at the top level has no further step, which would leave the prices and requests
    // below without meaning.
    ASSERT_LT(skill->getLevel(), kTopSkillLevel) << "a skill that may still rise";
    const int card = skill->getSkillCardId();
    const int need = skill->getLevelUpNeed();
    // The first count is one card below the need, and the second further down is exactly the need,
    // so red turns to green and a refusal to a request on a single card.
    playerData()->setPlayerItem(
        fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", card, need - 1)));
    dynamic_cast<HeroScene*>(scene())->getHeroLayer()->updateHeroInfo();
    run(0.3f);
    // The first skill's row is at the top of the list.
    const auto levelUp = [] {
        // Rows share the same button picture, so a tap by name could not say which skill is meant.
        // The first match is taken and touched at its own position.
        TouchDispatcher::shared().tap(allShown("hero_btn_level_up.png").front()->getWorldBoundingBox().center());
        run(0.3f);
    };
    ASSERT_TRUE(shown(fmt::format("x{}", need)));
    EXPECT_EQ(colorOf(fmt::format("x{}", need)), GAME_FLAG_RED);
    takeReceived();
    levelUp();
    EXPECT_TRUE(takeReceived().empty()) << "one card short";
    EXPECT_TRUE(shown(tr("STRING_SKILL_LACK_TIPS_0")));
    tap("tips_close.png");

    playerData()->setPlayerItem(
        fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", card, need)));
    dynamic_cast<HeroScene*>(scene())->getHeroLayer()->updateHeroInfo();
    run(3);
    EXPECT_EQ(colorOf(fmt::format("x{}", need)), GAME_FLAG_GREEN);
    replyNext("{}");
    levelUp();
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the skill as it stands before the rise, whose id was read before the tap.
    EXPECT_THAT(sent[0].query, testing::HasSubstr(fmt::format("heroId=2&skillId={}", skill->getId())));
}

TEST_F(HeroScreens, TheCastellansFateStoneShowsItsDestiniesAndComesOffOnRequest) {
    playerData()->getPlayerInfo()->setPlayerLevel(kFateStoneLevel - 1);
    open(SceneIdentifier::heroes, {});
    tap("hero_btn_destiny_1.png");
    EXPECT_FALSE(shown("fate_stone_bk.png")) << "the stone waits for its level";

    // The level moves up by just one, from the last that hides the stone to the first that shows
    // it, and the screen is opened again so that it is built with the new level.
    playerData()->getPlayerInfo()->setPlayerLevel(kFateStoneLevel);
    open(SceneIdentifier::heroes, {});
    tap("hero_btn_destiny_1.png");
    EXPECT_TRUE(shown("fate_stone_lbl_unuse.png")) << "the slot is empty";
    EXPECT_TRUE(shown("fate_stone_btn_use.png"));
    EXPECT_FALSE(shown("hero_desti_tip_bk.png")) << "the hint is for the other heroes";

    // The Stone of Vigour lists destinies 21 and 22.
    playerData()->setPlayerDestiny(fromJson<PlayerDestiny>(R"({"item_id": 100})"));
    dynamic_cast<HeroScene*>(scene())->getHeroLayer()->updateHeroInfo();
    run(0.3f);
    EXPECT_TRUE(shown("Stone of Vigour"));
    EXPECT_FALSE(shown("fate_stone_btn_use.png"));
    for (const int destiny : {21, 22}) EXPECT_TRUE(shown(masterData()->getDestinyInfo(destiny)->getName())) << destiny;
    takeReceived();
    // The reply itself carries the emptied slot. The last check on the item id therefore shows
    // that the client took over the server's record, besides having sent the request.
    replyNext(R"({"playerDestiny": {"item_id": 0}})");
    tap("fate_stone_btn_unuse.png");
    deliverAll();
    // at(0) throws when nothing was sent, so a missing request fails here and not in a later
    // check.
    EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr("unUseDestiny"));
    EXPECT_EQ(playerData()->getPlayerDestiny()->getItemId(), 0);

    tap("image/hero/hbs121.png");
    EXPECT_TRUE(shown("hero_desti_tip_bk.png"));
    EXPECT_FALSE(shown("fate_stone_bk.png"));
}

TEST_F(HeroScreens, AHeroInTheFormationIsNotSold) {
    open(SceneIdentifier::heroes, {});
    tap("image/hero/hbs121.png");
    tap("hero_btn_sold.png");
    tap("hero_btn_n_sold.png");
    run(0.3f);
    takeReceived();
    // The sale is offered and its choice opens even for a hero in the formation. The refusal comes
    // only at this confirming tap, before a request leaves.
    tap("hero_btn_sold.png");
    EXPECT_TRUE(shown(tr("STRING_HERO_INHERIT_TIPS_8")));
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(HeroScreens, TheFifthPlaceOfTheFormationOpensAtLevelThirtyAndThePowersAddUp) {
    // The lock's text names level 30, so counting it counts the locked places: one at level 29 and
    // none at 30. The screen is opened anew for each level.
    for (const auto& [level, locks] : {std::pair{29, 1u}, {30, 0u}}) {
        playerData()->getPlayerInfo()->setPlayerLevel(level);
        open(SceneIdentifier::heroes, {{"open_formation_layer", true}});
        EXPECT_EQ(allShown(tr("STRING_FORMATION_TIPS_1", 30)).size(), locks) << level;
    }
    // Both totals include the castellan as well as hero 2, although the stored formation lists
    // only hero 2.
    PlayerHero* castellan = playerData()->getPlayerHeroById(1);
    PlayerHero* fighter = playerData()->getPlayerHeroById(2);
    EXPECT_TRUE(shown(std::to_string(castellan->getBattleCount() + fighter->getBattleCount())));
    EXPECT_TRUE(shown(std::to_string(castellan->getEquipmentCount() + fighter->getEquipmentCount())));
}

TEST_F(HeroScreens, ACancelledDragPutsTheCardBack) {
    open(SceneIdentifier::heroes, {{"open_formation_layer", true}});
    const Node* card = shown("image/hero/hbs121.png");
    ASSERT_TRUE(card);
    // The position is read before the touch begins, since the card is hidden once the drag is
    // under way and the later points are all measured from here.
    const Vec2 start = card->getWorldBoundingBox().center();

    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin({{0, start}});
    // The drag starts, with the hero's picture under the finger, once the finger has moved more than ten points.
    for (const auto& [distance, dragging] : {std::pair(10.0f, false), {10.5f, true}}) {
        touches.move({{0, start + Vec2(0, distance)}});
        loadPictures();
        const std::vector<Node*> pictures = allShown("image/hero/hbs121.png");
        // The card and the dragged picture use the same image, so the name alone cannot tell them
        // apart. Only a picture centred on the finger counts: at 10 points the card is still 10
        // away from it, far beyond the tolerance of 0.01.
        const bool underFinger = std::ranges::any_of(pictures, [&](const Node* picture) {
            return picture->getWorldBoundingBox().center().distance(start + Vec2(0, distance)) < 0.01f;
        });
        EXPECT_EQ(underFinger, dragging) << distance;
    }
    touches.move({{0, start + Vec2(0, 200)}});
    EXPECT_FALSE(card->isVisible());
    touches.cancelAll();

    // The same node must be visible again, not a new card in its place, and the formation must
    // still list hero 2, because a cancelled touch is not a drop.
    EXPECT_EQ(shown("image/hero/hbs121.png"), card);
    EXPECT_THAT(playerData()->getPlayerInfo()->getFightFormation(), testing::ElementsAre(2));
}

TEST_F(HeroScreens, AFormationDragIsMeasuredOnTheDialogsOwnScale) {
    // A 4:3 screen shows the dialog at 8/9 of its size: 75 points of finger travel are 84 of the dialog's.
    Director::shared().setFrameSize({1024, 768});
    open(SceneIdentifier::heroes, {{"open_formation_layer", true}});
    const Node* card = shown("image/hero/hbs121.png");
    ASSERT_TRUE(card);
    const Vec2 start = card->getWorldBoundingBox().center();

    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin({{0, start}});
    // On the dialog's scale this is 75 * 9 / 8 = 84.4 points, which is far enough to take the hero
    // out of the formation when the finger lifts.
    touches.move({{0, start + Vec2(0, 75)}});
    touches.end({{0, start + Vec2(0, 75)}});
    // The director is shared by the tests, so the frame goes back to the size of the window once
    // the drag is over.
    Director::shared().setFrameSize(Director::shared().getWinSize());

    EXPECT_THAT(playerData()->getPlayerInfo()->getFightFormation(), testing::IsEmpty());
    EXPECT_TRUE(shown(tr("STRING_FORMATION_TIPS_2", playerData()->getPlayerHeroById(2)->getName())));
}

TEST_F(HeroScreens, AnEmptyEquipmentCellStillSoundsWhenTapped) {
    open(SceneIdentifier::heroes, {{"original_panel", 2}});
    auto* screen = dynamic_cast<HeroScene*>(scene());
    ASSERT_TRUE(screen);
    // No equipment was stored, so the cells have no picture to be found by. They are reached
    // through the panel, which still holds its 20 cells, and touched by position.
    const auto& icons = screen->getHeroLayer()->getEquipmentPanel()->getEquipmentVector();
    ASSERT_EQ(icons.size(), 20u);

    std::vector<std::string> sounds;
    // The listener keeps a reference to the local vector, so it has to be replaced before the test
    // returns. It is set just before the tap, which keeps the sounds of opening the screen out of
    // the list.
    Audio::setPlayListener([&sounds](const std::string& file) { sounds.push_back(file); });
    TouchDispatcher::shared().tap(icons.front()->getWorldBoundingBox().center());
    run(0.2f);
    Audio::setPlayListener({});
    EXPECT_THAT(sounds, testing::ElementsAre("music/ui_ogg/ui_open.ogg"));
}

TEST_F(HeroScreens, AnEquipButtonThatTheHeroCannotUseIsDisabledButNotGrey) {
    // The panel is placed on the current scene without opening the hero screen, so the sheets it
    // draws from are loaded here first.
    assets::loadSheet("image/ui/hero-0");
    assets::loadAplSheet("image/ui/hero_apl-0");
    assets::loadAplSheet("image/ui/hero_apl-1");
    // Grade 5's chest piece, which asks for level 50.
    const EquipmentInfo* chest = masterData()->getEquipmentInfo(505);
    ASSERT_TRUE(chest);
    auto* piece = PlayerEquipment::create();
    piece->setId(1);
    piece->setEquipmentId(chest->getId());
    piece->setType(chest->getType());
    piece->setIconNum(chest->getIconNum());
    piece->setRequireLevel(chest->getRequireLevel());
    piece->setOccupationContent(chest->getOccupationContent());
    auto* detail = scene()->add(make<HeroEquipmentDetailPanel>(nullptr));
    detail->updateInfo(piece, nullptr, playerData()->getPlayerHeroById(2));
    // The whole panel is enabled after the piece is set, and the equip button must stay disabled
    // all the same, because the hero does not meet the piece's terms.
    detail->setEnabled(true);
    run(0.1f);
    loadPictures();
    EXPECT_TRUE(disabledButNotGrey("tips_equip.png"));
}

TEST_F(HeroScreens, APieceIsPutOnFromItsRequiredLevel) {
    // Grade 5's chest piece, which asks for level 50.
    const EquipmentInfo* chest = masterData()->getEquipmentInfo(505);
    ASSERT_TRUE(chest);
    auto* piece = PlayerEquipment::create();
    piece->setId(1);
    piece->setEquipmentId(chest->getId());
    piece->setType(chest->getType());
    piece->setIconNum(chest->getIconNum());
    piece->setRequireLevel(chest->getRequireLevel());
    piece->setOccupationContent(chest->getOccupationContent());
    // The piece is stored in the player's data because equip() receives only its id. The detail
    // panel's test hands the piece over directly and does not need this.
    playerData()->setPlayerEquipment(piece, false);
    PlayerHero* hero = playerData()->getPlayerHeroById(2);
    // The occupation has to fit beforehand, so that the level is the one thing standing between
    // the hero and the piece.
    ASSERT_TRUE(chest->getOccupationContent().contains(hero->getOccupationId()));
    open(SceneIdentifier::heroes, {});
    tap("image/hero/hbs121.png");
    tap("hero_btn_equipment_1.png");
    HeroEquipmentPanel* panel = dynamic_cast<HeroScene*>(scene())->getHeroLayer()->getEquipmentPanel();
    takeReceived();
    // The level changes while the screen is already open, so equip() has to read it at the moment
    // of the call. One below the requirement shows an error and sends nothing.
    hero->setLevel(chest->getRequireLevel() - 1);
    panel->equip(1);
    EXPECT_TRUE(shown(tr("STRING_ERROR_HERO_LEVEL_NOT_ENOUGH")));
    EXPECT_TRUE(takeReceived().empty());
    run(3);

    hero->setLevel(chest->getRequireLevel());
    replyNext("{}");
    panel->equip(1);
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u) << "at exactly the level";
    EXPECT_THAT(sent[0].query, testing::HasSubstr("equipmentId=1&heroId=2"));
}

TEST_F(HeroScreens, TheTutorialFindsItsRecruitFarDownTheList) {
    // Only the tutorial's own heroes count, whatever stands before them. Five cards are in view: the sixth and the
    // seventh are both scrolled into the last place.
    RecruitScene* screen = nullptr;
    for (const int count : {6, 7}) {
        SCOPED_TRACE(count);
        for (int id = 1; id <= count; ++id) {
            // The hero sought, 137, stands last and 111 first, with 138 filling the places
            // between. On the second pass id 6 is written again as 138, so 137 is once more found
            // only at the end.
            const int monster = id == count ? 137 : id == 1 ? 111 : 138;
            playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
                fmt::format(R"({{"id": {}, "monster_id": {}, "create_time": {}}})", id, monster, kNow - 10 + id)));
        }
        open(SceneIdentifier::recruit, {});
        screen = dynamic_cast<RecruitScene*>(scene());
        ASSERT_TRUE(screen);

        screen->guide3_6Adjust();
        loadPictures();
        const Node* card = shown("image/hero/hbs137.png");
        ASSERT_TRUE(card);
        // The cards are 162 points apart and the middle one is at x 568, half of 1136, so the last
        // of the five in view is centred at 568 + 324 = 892.
        EXPECT_EQ(card->getWorldBoundingBox().center(), Vec2(568 + 2 * 162, 105));
    }

    screen->guide3_7Touched();
    EXPECT_TRUE(shown("Dame Isolde"));
}

TEST_F(HeroScreens, TheRecruitNotesPopUpToTheirOwnSizeAndGo) {
    assets::loadSheet("image/ui/recruit-0");
    auto* line = scene()->add(make<RecruitStatusLine>());
    line->announceLevelUp();
    line->announceExperience(12);
    line->announceSummon(3);
    // The notes are announced together and measured after a quarter of a second, when each has
    // reached its own size. Three seconds later they must have left the scene.
    run(0.25f);
    for (const auto& [text, scale] : {std::pair("Level Up", 1.0f), {"+12", 0.75f}, {"+3", 0.85f}}) {
        const Node* note = shown(text);
        ASSERT_TRUE(note) << text;
        EXPECT_FLOAT_EQ(note->getScale(), scale) << text;
    }
    run(3);
    EXPECT_FALSE(shown("Level Up") || shown("+12") || shown("+3"));
}

TEST_F(HeroScreens, ARecruitsCardCountsDownToTheEndOfItsOffer) {
    // The offer lasts 259200 seconds, which is three days. Created 3661 seconds short of that age,
    // it has 1 hour, 1 minute and 1 second left, and moving the clock by 61 leaves 3600.
    constexpr int kOffer = 259200;
    playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
        fmt::format(R"({{"id": 1, "monster_id": 137, "create_time": {}}})", kNow - kOffer + 3661)));
    open(SceneIdentifier::recruit, {});
    EXPECT_TRUE(shown("01:01:01"));
    setClock(kNow + 61);
    // The time is redrawn on a tick, so a moved clock shows only after a little more than a second
    // has run.
    run(1.05f);
    EXPECT_TRUE(shown("01:00:00"));
    EXPECT_FALSE(shown("01:01:01"));
}

TEST_F(HeroScreens, ARecruitThatHasRunOutGoesAtOnce) {
    constexpr int kOverdue = 259200;
    // An offer whose age is exactly 259200 seconds has no time left and already counts as ended.
    // The second recruit is 5 seconds younger, which keeps it in the list for now.
    playerData()->setPlayerRecruit(
        fromJson<PlayerRecruit>(fmt::format(R"({{"id": 1, "monster_id": 111, "create_time": {}}})", kNow - kOverdue)));
    playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
        fmt::format(R"({{"id": 2, "monster_id": 137, "create_time": {}}})", kNow - kOverdue + 5)));
    open(SceneIdentifier::recruit, {});
    EXPECT_FALSE(playerData()->getPlayerRecruitById(1)) << "the list drops it as it is built";
    EXPECT_FALSE(shown("image/hero/hbs111.png"));
    ASSERT_TRUE(shown("image/hero/hbs137.png"));

    // The detail of an offer that has ended as it opens lets it go at once.
    RecruitDetailLayer* detail = dynamic_cast<RecruitScene*>(scene())->getRecruitLayer()->getRecruitDetailLayer();
    detail->updateInfo(playerData()->getPlayerRecruitById(2));
    detail->activate();
    run(0.5f);
    ASSERT_TRUE(shown("recruit_btn_employ.png"));
    // The clock reaches the exact end of the second offer while its detail is open. Updating the
    // detail then clears its recruit id at once, while the panel needs a moment more to go.
    setClock(kNow + 5);
    detail->updateInfo(playerData()->getPlayerRecruitById(2));
    EXPECT_EQ(detail->getRecruitId(), 0);
    run(0.5f);
    EXPECT_FALSE(shown("recruit_btn_employ.png"));
}

TEST_F(HeroScreens, ARecruitsCostIsGreenWithExactlyEnoughSummonsAndSpendsThem) {
    // No free recruit is left of any kind, and none is due.
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(fmt::format(
        R"({{"recruit_times_1": 0, "recruit_update_time_1": {0}, "recruit_times_2": 0, "recruit_update_time_2": {0},
             "recruit_times_3": 0, "recruit_update_time_3": {0}}})",
        kNow)));
    // The purse holds exactly the price of kind 2. The two asserts make sure that kind 1 costs
    // less and kind 3 more, since the expected colours and the refusal of kind 3 rest on that
    // order.
    const int summons = recruitCost(2);
    ASSERT_LT(recruitCost(1), summons);
    ASSERT_GT(recruitCost(3), summons);
    playerData()->getPlayerInfo()->setSummon(summons);
    open(SceneIdentifier::recruit, {});
    run(1.05f);

    const std::vector<Node*> kinds = allShown("recruit_bg_btn.png");
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [kind, affordable] : {std::pair{1, true}, {2, true}, {3, false}}) {
        // The search stays inside one kind's own background, because the same number could stand
        // elsewhere on the screen. The kinds count from 1 and the vector from 0.
        const Node* cost = shownIn(kinds[kind - 1], std::to_string(recruitCost(kind)));
        ASSERT_TRUE(cost) << kind;
        EXPECT_EQ(cost->getColor(), affordable ? GAME_FLAG_GREEN : GAME_FLAG_RED) << kind;
    }
    EXPECT_FALSE(shown(tr("STRING_FREE")));
    EXPECT_EQ(allShown(tr("STRING_RECRUIT_TIPS_2")).size(), 3u);
    EXPECT_FALSE(shown("recruit_btn_dt.png")) << "too few recruits to disband them all";

    replyNext("{}");
    tap("recruit_btn_recruit_2.png");
    // This is checked before the reply is delivered, so the summons are taken off on the client as
    // soon as the request goes out.
    EXPECT_TRUE(shown("0")) << "the counter shows what is left at once";
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("recruit"));
    EXPECT_THAT(sent[0].query, testing::HasSubstr("recruitType=2"));

    run(0.5f);
    // The first recruit used up the whole purse, so this tap asks for summons the player does not
    // have. It offers to buy more and sends no request.
    tap("recruit_btn_recruit_3.png");
    EXPECT_TRUE(shown(tr("STRING_ERROR_SUMMON_NOT_ENOUGH_AND_BUY")));
    EXPECT_TRUE(takeReceived().empty());
    // The way to more summons is the shop's page of hero goods.
    tap("btn_commit.png");
    run(1);
    loadPictures();
    EXPECT_TRUE(shown("Copper Token"));
    EXPECT_FALSE(shown("Energy Potion"));
}

TEST_F(HeroScreens, ARecruitsDetailShowsItsPriceAndHiresOnlyWhenItIsPaid) {
    // Hero 121 asks for 20000 coins and 5 copper, 3 silver and a golden token.
    const RecruitCostInfo* cost = masterData()->getRecruitCostInfo(121);
    ASSERT_TRUE(cost);
    playerData()->getPlayerInfo()->setCoin(20000);
    // Hero 2 was made from monster 121, the same as this recruit. While the player owned it, the
    // detail would offer a contract and not a hire, as the test for an owned hero shows.
    playerData()->removePlayerHeroById(2);
    // Item 50 covers the copper exactly, at 5 of 5. Nothing of items 51 and 52 is held, which
    // leaves 0/3 and 0/1 as the missing part.
    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 50, "item_count": 5})"));
    playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
        fmt::format(R"({{"id": 1, "monster_id": 121, "create_time": {}}})", kNow - 259200 + 3661)));
    open(SceneIdentifier::recruit, {});
    RecruitDetailLayer* detail = dynamic_cast<RecruitScene*>(scene())->getRecruitLayer()->getRecruitDetailLayer();
    detail->updateInfo(playerData()->getPlayerRecruitById(1));
    detail->activate();
    run(0.5f);
    loadPictures();
    EXPECT_TRUE(shown("recruit_btn_employ.png"));
    EXPECT_FALSE(shown("recruit_btn_create_contract.png"));
    const MonsterInfo* monster = masterData()->getMonsterInfo(121);
    // The profile's name comes before the destinies, which name their heroes too.
    const std::vector<Node*> names = allShown(monster->getName(), detail);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front()->getColor(), Util::getLevelColor(monster->getStar()));
    EXPECT_TRUE(shown(fmt::format("icon_star_lv_{}.png", monster->getStar())));
    EXPECT_TRUE(shown(fmt::format("{}-{}", monster->getAttackPointMin(), monster->getAttackPointMax())));
    EXPECT_TRUE(shown(std::to_string(monster->getHealthPoint())));
    EXPECT_EQ(shown("20000")->getColor(), GAME_FLAG_GREEN) << "exactly enough";
    EXPECT_EQ(shown("5/5")->getColor(), GAME_FLAG_GREEN);
    ASSERT_TRUE(shown("0/3"));
    EXPECT_EQ(shown("0/3")->getColor(), GAME_FLAG_RED);
    EXPECT_TRUE(shown("0/1"));
    // Half a second has run since the detail opened, so a tick may or may not have fallen in
    // between, and either second is right.
    EXPECT_TRUE(shown("01:01:01") || shown("01:01:00"));

    takeReceived();
    tap("recruit_btn_employ.png");
    EXPECT_TRUE(shown(tr("STRING_RECRUIT_LACK_TIPS_0"))) << "what is missing, and where it is found";
    EXPECT_TRUE(takeReceived().empty());
    detail->deactivate();
    run(0.5f);
    detail->activate();
    run(0.5f);

    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 51, "item_count": 3})"));
    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 52, "item_count": 1})"));
    // The tokens arrive after the detail was filled, so it is updated again before the hire is
    // tried.
    detail->updateInfo(playerData()->getPlayerRecruitById(1));
    // The reply names the recruit that was hired, and it is then gone from the player's data.
    replyNext(R"({"playerRecruitId": 1})");
    tap("recruit_btn_employ.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("recruitId=1"));
    EXPECT_FALSE(playerData()->getPlayerRecruitById(1));
}

TEST_F(HeroScreens, AnOwnedHerosRecruitBecomesAContractOrIsDisbandedForItsSummons) {
    playerData()->getPlayerInfo()->setCoin(100000);
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    playerData()->setPlayerRecruit(
        fromJson<PlayerRecruit>(fmt::format(R"({{"id": 1, "monster_id": 131, "create_time": {}}})", kNow)));
    // The hero owned and the recruit share monster id 131, which is what turns the hire button
    // into the contract button.
    addHero(3, 131)->setMonsterId(131);
    open(SceneIdentifier::recruit, {});
    RecruitDetailLayer* detail = dynamic_cast<RecruitScene*>(scene())->getRecruitLayer()->getRecruitDetailLayer();
    detail->updateInfo(playerData()->getPlayerRecruitById(1));
    detail->activate();
    run(0.5f);
    EXPECT_FALSE(shown("recruit_btn_employ.png"));
    ASSERT_TRUE(shown("recruit_btn_create_contract.png"));

    const MonsterInfo* monster = masterData()->getMonsterInfo(131);
    takeReceived();
    tap("recruit_btn_create_contract.png");
    EXPECT_TRUE(shown(tr("STRING_HERO_TIPS_1", monster->getStar(), monster->getName())));
    EXPECT_TRUE(takeReceived().empty()) << "only once it is confirmed";
    tap("btn_cancel.png");

    tap("recruit_btn_disband.png");
    EXPECT_TRUE(shown(tr("STRING_RECRUIT_TIPS_3_1", monster->getName())));
    // The refund depends on the recruit's stars alone, and the dialog shows it before the player
    // agrees.
    EXPECT_TRUE(shown(fmt::format("x{}", playerData()->getRecruitDisbandFeedback(monster->getStar()))));
    replyNext(R"({"playerRecruitId": 1})");
    tap("btn_commit.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("recruit/disband"));
    EXPECT_FALSE(playerData()->getPlayerRecruitById(1));
}

TEST_F(HeroScreens, DisbandingSeveralPicksTheLesserHeroesAtFirstAndRefundsWhatIsPicked) {
    const int monsters[] = {131, 125, 121};
    std::map<int, int> stars;
    for (int id = 1; id <= 3; ++id) {
        playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
            fmt::format(R"({{"id": {}, "monster_id": {}, "create_time": {}}})", id, monsters[id - 1], kNow - 10 + id)));
        // The stars are read from master data, so the expected choice follows the data. The map
        // runs through ids in rising order, which is also the order of the ids expected in the
        // request.
        stars[id] = masterData()->getMonsterInfo(monsters[id - 1])->getStar();
    }
    std::vector<int> lesser;
    for (const auto& [id, star] : stars) {
        if (star <= 4) lesser.push_back(id);
    }
    ASSERT_FALSE(lesser.empty());
    open(SceneIdentifier::recruit, {});
    ASSERT_TRUE(shown("recruit_btn_dt.png")) << "three recruits may be disbanded together";
    tap("recruit_btn_dt.png");
    run(0.3f);
    EXPECT_EQ(allShown("recruit_select.png").size(), lesser.size()) << "those of four stars and fewer";
    int total = 0;
    for (const int id : lesser) total += playerData()->getRecruitDisbandFeedback(stars[id]);
    EXPECT_TRUE(shown(fmt::format("x{}", total)));

    // A tap on a picked card leaves it, and another picks it again.
    Node* picked = allShown("recruit_select.png").front()->getParent();
    const Vec2 at = picked->getWorldBoundingBox().center();
    TouchDispatcher::shared().tap(at);
    run(0.1f);
    EXPECT_EQ(allShown("recruit_select.png").size(), lesser.size() - 1);
    EXPECT_FALSE(shown(fmt::format("x{}", total)));
    TouchDispatcher::shared().tap(at);
    run(0.1f);
    EXPECT_TRUE(shown(fmt::format("x{}", total)));

    takeReceived();
    // The reply lists the ids that were disbanded, and each of them must be gone from the player's
    // data afterwards.
    replyNext(fmt::format(R"({{"playerRecruitIds": [{}]}})", fmt::join(lesser, ",")));
    tap("btn_commit.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr(fmt::format("recruitIds={}", fmt::join(lesser, ","))));
    for (const int id : lesser) EXPECT_FALSE(playerData()->getPlayerRecruitById(id)) << id;
}

TEST_F(HeroScreens, ARefillDueEndsTheTickOfTheFreeRecruits) {
    // Kind 1 has no free recruit left and was last updated 86401 seconds ago, one second more than
    // a day, so its refill is due. Kinds 2 and 3 each still have one.
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(fmt::format(
        R"({{"recruit_times_1": 0, "recruit_update_time_1": {}, "recruit_times_2": 1, "recruit_times_3": 1}})",
        kNow - 86401)));
    open(SceneIdentifier::recruit, {});
    EXPECT_FALSE(shown("1/1")) << "the later kinds wait for the next tick";
    // The first pass ended at the refill of kind 1. One more tick finds nothing due there and
    // reaches the other kinds, so their 1/1 appears beside 5/5.
    run(1.05f);
    EXPECT_TRUE(shown("5/5"));
    EXPECT_TRUE(shown("1/1"));
}

TEST_F(HeroScreens, ARecruitSentAgainAfterAFailedTransferGoesWithoutTheSpinner) {
    playerData()->getPlayerInfo()->setSummon(10);
    open(SceneIdentifier::recruit, {});
    answerNext({.status = 500});
    tap("recruit_btn_recruit_1.png");
    deliverAll();
    ASSERT_TRUE(shown(tr("STRING_ERROR_NETWORK_1")));

    tap("btn_commit.png");
    // The repeated request is on its way but not yet answered at this point, which is when a
    // spinner would be on the scene. Having no parent means it was not added.
    EXPECT_EQ(LoadingFlagLayer::sharedInstance()->getParent(), nullptr);
    deliverAll();
}

TEST_F(HeroScreens, TheRiddenMountComesFirstWithItsPricesAndBonuses) {
    constexpr int kFeed = 44;
    constexpr int kPonyMaterial = 132;
    playerData()->getPlayerInfo()->setPlayerModel(1001);
    playerData()->getPlayerInfo()->setCoin(100000);
    playerData()->setPlayerMounts(fromJson<PlayerMounts>(R"({"id": 5, "mounts_id": 1, "level": 12, "mclass": 1})"));
    playerData()->setPlayerMounts(fromJson<PlayerMounts>(R"({"id": 6, "mounts_id": 3, "level": 1, "mclass": 0})"));
    // The feed is exactly the 13 that the next level takes, and the pony's material is one short
    // of the 10 for the next class, so the first button succeeds and the second is refused.
    for (const auto& [item, count] : {std::pair{kFeed, 13}, {kPonyMaterial, 9}}) {
        playerData()->setPlayerItem(
            fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", item, count)));
    }
    open(SceneIdentifier::mounts, {});
    // A prompt may cover the screen as it opens, and it has to be closed before the buttons
    // beneath it can be used.
    if (shown("btn_commit.png")) tap("btn_commit.png");

    std::vector<std::string> names;
    // The texts are gathered in the order the scene holds them and reduced to the two names, so
    // the comparison checks the order of the list and not just its contents.
    for (const std::string& text : textsIn(scene())) {
        if (text == "Marsh Pony" || text == "Swamp Tiger") names.push_back(text);
    }
    EXPECT_THAT(names, testing::ElementsAre("Marsh Pony", "Swamp Tiger")) << "ridden before a higher grade";
    EXPECT_EQ(allShown("mounts_flag_select.png").size(), 1u);
    EXPECT_TRUE(shown("mounts_btn_riding.png"));
    EXPECT_FALSE(shown("mounts_btn_ride.png"));
    // Level 12 of 10 + 10 for the class; the next level takes 13 feed and 6500 coins.
    EXPECT_TRUE(shown("12/20"));
    EXPECT_TRUE(shown("Needs 13"));
    EXPECT_TRUE(shown("6500"));
    // Class 1 of 4; the next takes 10 of the pony's material and 10000 coins.
    EXPECT_TRUE(shown("Class 1 of 4"));
    EXPECT_TRUE(shown("Needs 10"));
    EXPECT_TRUE(shown("10000"));
    EXPECT_TRUE(shown("9"));
    // At the level of 12 + 5 for the class: 20 + 5 * 17 and 100 + 30 * 17.
    EXPECT_TRUE(shown("+105"));
    EXPECT_TRUE(shown("+610"));

    takeReceived();
    replyNext("{}");
    tap("mounts_btn_level_up.png");
    deliverAll();
    auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the kind of mount, 1, and not the record's id of 5. Its level is the one
    // to be reached, 12 + 1, and the class further down is sent in the same way.
    EXPECT_THAT(sent[0].query, testing::HasSubstr("mountsId=1&level=13"));

    tap("mounts_btn_up_class.png");
    EXPECT_TRUE(shown(tr("STRING_MOUNTS_TIPS_6_2")));
    EXPECT_TRUE(takeReceived().empty());
    run(3);
    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 132, "item_count": 10})"));
    replyNext("{}");
    tap("mounts_btn_up_class.png");
    deliverAll();
    sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("mountsId=1&class=2"));

    // The totals list the castellan's bonuses first, then the occupations'.
    playerData()->updateMountsEnhance();
    tap("mounts_btn_show_all.png");
    run(0.3f);
    std::vector<std::string> sections;
    for (const std::string& picture : picturesIn(scene())) {
        if (picture.starts_with("mounts_label_enhance_") && picture != "mounts_label_enhance_0.png")
            sections.push_back(picture);
    }
    EXPECT_THAT(sections, testing::ElementsAre("mounts_label_enhance_5.png", "mounts_label_enhance_3.png"));
    tap("tips_close.png");
    run(0.3f);

    tap("Swamp Tiger");
    loadPictures();
    if (shown("btn_commit.png")) tap("btn_commit.png");
    EXPECT_TRUE(shown("mounts_btn_ride.png"));
    EXPECT_FALSE(shown("mounts_btn_riding.png"));
    // The same sum gives 10 levels for class 0, where the pony's class 1 allowed 20. The choice
    // alone does not change which mount is ridden, so the ride button is on offer.
    EXPECT_TRUE(shown("1/10"));
    EXPECT_TRUE(shown("Class 0 of 8"));
}

TEST_F(HeroScreens, AMountsGreyButtonsStillTellWhyTheyGoNoFurther) {
    // By the sum of 10 + 10 for each class, level 70 is the ceiling of class 6, so neither button
    // has a step left to take. Both must still react to a tap with their tip.
    playerData()->setPlayerMounts(fromJson<PlayerMounts>(R"({"id": 5, "mounts_id": 2, "level": 70, "mclass": 6})"));
    open(SceneIdentifier::mounts, {});
    tap("btn_commit.png");  // the rider's pack, which the fixture's server does not hold
    tap("mounts_btn_level_up.png");
    EXPECT_TRUE(shown(tr("STRING_MOUNTS_TIPS_8_1")));
    run(3);
    tap("mounts_btn_up_class.png");
    EXPECT_TRUE(shown(tr("STRING_MOUNTS_TIPS_6_1")));
}

}  // namespace
