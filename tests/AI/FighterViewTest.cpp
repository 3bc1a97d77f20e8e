/*
 * Checks how fighters and buildings look: the length of their animations, and the pictures,
 * mirroring, armature movements, drawing order and opacity of their nodes. Tests that need a
 * battle call prepare() before they add fighters, then let frames or steps pass before they read
 * the nodes. The animation and blade light tests work on a model directly, without a battle. Model
 * data has to be in place before a view is built from it.
 */
#include "AI/Item/AnimationFactory.h"
#include "AI/Item/AnimationSystem.h"
#include "AI/Item/FighterItems.h"
#include "AI/View/MapItem.h"
#include "Manager/Stores.h"
#include "Model/Battle/ModelInfo.h"
#include "support/BattleFixture.h"

using namespace testing;
using enum MoveDirection;

namespace {

using FighterView = BattleFixture;

TEST_F(FighterView, AnimationsKeepTheModelsPaceAndAreOnlyEverCompressed) {
    EXPECT_NEAR(AnimationFactory::createAction(kModelId, 12, upRight)->getDuration(), 5 * 0.08, 1e-6);
    AnimationSystem* animations = AnimationSystem::create(masterData()->getModelInfo(kModelId));
    // The skill action is 0.5 seconds long by itself: a limit of 0.25 shortens it, and one of 1.5
    // does not stretch it. The short limit comes first, which shows that the second call starts
    // from the model's own length and not from the shortened one.
    for (const auto& [longest, duration] : {std::pair(0.25f, 0.25), std::pair(1.5f, 0.5)}) {
        animations->updateSkillAction(longest);
        EXPECT_NEAR(animations->getSkillAction(upRight, 0)->getDuration(), duration, 1e-6);
    }
    // The lookup of 77 still gives an animation to play, but a stand action can be null, so its
    // callers must check.
    const Animate* standIn = animations->getSkillAction(downLeft, 77);
    EXPECT_EQ(standIn->getAnimation()->getFrames().back()->getName(), "9901330004.png");
    EXPECT_EQ(animations->getStandAction(right), nullptr);
}

TEST_F(FighterView, LeftFacingsMirrorTheRightOnes) {
    prepare(BattleType::statistics);
    HeroEntity* hero = addHero({500, 500});
    const Sprite* body = hero->getGameItem()->getBodySprite();
    // The sign of y picks the picture set and the sign of x the mirroring. Zero counts as positive
    // in both: (0, -5) is not mirrored, and (3, 0) shows the same picture as (-3, 1). One hero
    // runs through all cases, so the last also proves that the flip is taken off again.
    const std::tuple<Vec2, const char*, bool> cases[] = {{{0, -5}, "9901230000.png", false},
                                                         {{-3, 1}, "9901210000.png", true},
                                                         {{-3, -0.5f}, "9901230000.png", true},
                                                         {{3, 0}, "9901210000.png", false}};
    for (const auto& [movement, picture, mirrored] : cases) {
        hero->runToward(movement);
        runEffects(m_frame);
        EXPECT_EQ(body->getPictureName(), picture);
        EXPECT_EQ(body->isFlipX(), mirrored);
    }
}

TEST_F(FighterView, TheBladeLightGoesByAttackAndFacing) {
    writeResource("effect/daoguang/991/991_daoguang.ExportJson", R"({"armatures": [{"name": "991_daoguang",
        "bones": [], "movements": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]}]})");
    addRow("mst_model_info", {{"id", 991}});
    // Attack 13 uses movements 0 and 1 and attack 14 uses 2 and 3, the first of each pair for
    // facing up and the second for down. Left facings mirror by a scale of -1. Plain right has no
    // movement and gives -1.
    const std::tuple<int, MoveDirection, int, float> cases[] = {
        {13, upRight, 0, 1}, {13, downLeft, 1, -1}, {14, upLeft, 2, -1}, {14, downRight, 3, 1}, {14, right, -1, 1}};
    for (const auto& [attack, facing, movement, scale] : cases) {
        masterData()->getModelInfo(991)->setAttackIdArray({attack});
        HeroItem* view = HeroItem::create(991);
        view->setDirection(facing);
        view->playAttackAction({});
        // The light is the child added last. If another kind of node stood there, the cast to a
        // reference would throw and fail the test.
        const auto& light = dynamic_cast<Armature&>(*view->getChildren().back());
        EXPECT_EQ(light.getMovementIndex(), movement);
        EXPECT_EQ(light.getScaleX(), scale);
    }
}

TEST_F(FighterView, ABuildingShowsOneBlowAtATimeAndExplodesInItsOwnArt) {
    const std::tuple<int, std::string, int> models[] = {{10000, "renleijidi", 0}, {10001, "jinglingjidi", 1}};
    for (const auto& [modelId, art, hitMovement] : models) {
        // Takes direct children only, in their order in the view, and skips those that are not
        // armatures.
        const auto artOf = [](const Node* view) {
            std::vector<std::pair<std::string, int>> shown;
            for (const Node* part : view->getChildren()) {
                if (const auto* armature = dynamic_cast<const Armature*>(part))
                    shown.emplace_back(armature->getPictureName(), armature->getMovementIndex());
            }
            return shown;
        };
        prepare(BattleType::mission);
        const Node* view = addBuilding({200, 500}, 1000, modelId)->getGameItem();
        addHero({1900, 100});
        MonsterEntity* monster = addMonster({1900, 1900});
        start();
        step();
        // Three blows in a row show one set of hit effects, not three. The second round proves
        // that the set is gone after 3 seconds and that a new blow can show it again.
        for (int round = 0; round < 2; ++round) {
            Random::setSource([] { return Random::kMax; });
            for (int blow = 0; blow < 3; ++blow) m_building->onAttack({10}, monster);
            Random::setSource({});
            EXPECT_THAT(artOf(view), ElementsAre(Pair(art, 0), Pair(art, 1), Pair("renleijidihit_a", hitMovement),
                                                 Pair("renleijidihit", hitMovement)));
            // Whole pixels, from -50 to 49 across and 0 to 99 up.
            const auto spark = std::ranges::find_if(view->getChildren(), [](const auto& part) {
                const auto* armature = dynamic_cast<const Armature*>(part.get());
                return armature && armature->getPictureName() == "renleijidihit_a";
            });
            // This has to stop the test on failure, since the next line reads through the
            // iterator.
            ASSERT_NE(spark, view->getChildren().end());
            EXPECT_EQ((*spark)->getPosition(), Vec2(-50 + Random::kMax % 100, Random::kMax % 100));
            runEffects(3);
        }
        // The explosion replaces the building's standing armatures. Its movement 0 plays in the
        // building's view and movement 1 on the map, whose item is a separate parent.
        m_building->die();
        EXPECT_THAT(artOf(view), ElementsAre(Pair(art + "forbaozha", 0)));
        EXPECT_THAT(artOf(m_map->getMapItem()), ElementsAre(Pair(art + "forbaozha", 1)));
    }
}

TEST_F(FighterView, FiguresAreSortedByDepthOverTheDeadAndFaintInTheShade) {
    std::vector<std::string> picture(12, "..~~~~");
    prepare(BattleType::arena, picture);
    HeroEntity* lit = addHero({10, 300});
    const HeroEntity* shaded = addHero({100, 200});
    // He falls where the lit hero stands, so only being dead can set their order apart. The living
    // one gets 20000 - 300 = 19700.
    HeroEntity* fallen = addOpponent({10, 300});
    start();
    m_screen->fighting = false;
    kill(fallen, lit);
    step();
    EXPECT_EQ(lit->getGameItem()->getZOrder(), 19700);
    EXPECT_EQ(fallen->getGameItem()->getZOrder(), 9997);
    EXPECT_EQ(lit->getGameItem()->getBodySprite()->getOpacity(), 255);
    EXPECT_EQ(shaded->getGameItem()->getBodySprite()->getOpacity(), 128);
}

TEST_F(FighterView, ModelsWithoutPicturesStillFightToTheEnd) {
    prepare(BattleType::arena);
    for (const BattleSide side : {BattleSide::player, BattleSide::opponent}) {
        // Both stand on one spot, and the player's side has five times the health, so the result
        // within 10 seconds is certain to be a win if blows land without pictures.
        PlayerHero* record = heroRecord({.health = side == BattleSide::player ? 1000 : 200});
        record->setModelId(989);
        addHero({300, 300}, record, side);
    }
    start();
    EXPECT_EQ(run(10), BattleResult::won);
}

}  // namespace
