/*
 * Builds whole battles from sample content, plays them in small time steps and checks the teams,
 * the pictures on screen and the queries sent. A test stores the player's records, lets one of the
 * process functions build a scene, hands it to the Director and then advances time with run or
 * step. Server replies are queued before the action that sends a report, and they reach the game
 * when requests are delivered. Player data, entities, the Director and the guides are shared
 * singletons, so one test's leftovers could reach the next. The derived fixtures therefore end the
 * Director in their destructors, which run before the base class resets the entities.
 */
#include "AI/Controller/DefenceBattles.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/GameItem.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/View/MapItem.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/AtlasManager.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Battle/AnimationInfo.h"
#include "Model/Records.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Dungeon/DungeonBattleScene.h"
#include "Scene/Battle/Dungeon/DungeonGuide.h"
#include "Scene/Battle/Dungeon/DungeonResultLayer.h"
#include "Scene/Battle/GuildBoss/GuildBattleMenuLayer.h"
#include "Scene/Battle/Mission/MissionResultLayer.h"
#include "Scene/Battle/Preparation/Battles.h"
#include "Scene/Battle/Statistics/StatisticsScene.h"
#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"
#include "Scene/Battle/TwoTeams/TwoTeamMenuLayer.h"
#include "Scene/Guide/Battle/GuideBattleManager.h"
#include "Scene/Guide/Battle/GuideMenuLayer.h"
#include "Scene/Guide/Battle/GuideScene.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Battle/DBMBar.h"
#include "Widget/Battle/SkillDbmBar.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/ItemTips.h"
#include "support/ScreenFixture.h"

namespace {

using namespace screens;
using testing::ElementsAre;

// Templates of the sample content.
constexpr int kWarrior = 121;
constexpr int kMage = 122;
constexpr int kPriest = 124;

// Base of all the fixtures here: a player with six heroes, and helpers that read teams, queries
// and pictures back. It builds no battle itself, so a test can still change the player's records
// before the scene is made.
class Preparation : public ScreenFixture {
protected:
    /// The player has heroes 1 (the castellan, a priest), 2 (a warrior) and 3 to 6 (mages).
    Preparation() {
        // The warrior has neither the lowest id nor the castellan's place, so a team that starts
        // with hero 2 shows that warriors are moved to the front.
        for (int id = 1; id <= 6; ++id)
            playerData()->setPlayerHero(hero(id, id == 1 ? kPriest : id == 2 ? kWarrior : kMage));
        // The castellan is not in the formation but joins it, so the usual team is heroes 1, 2 and
        // 3. Heroes 4 to 6 stay out unless a mode takes all heroes or has formations of its own.
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(R"({"id": 1, "castellan_hero_id": 1, "fight_formation": "[2,3]"})"), false);
    }
    // Runs after the destructor of a derived fixture, so a Director ended there has let go of its
    // scene before the entities go.
    ~Preparation() override { EntityManager::sharedInstance()->reset(); }

    // Makes a hero from a monster template without adding it to the player's heroes. The id is
    // free to choose, so opponents can have the same ids as the player's heroes or different ones.
    static PlayerHero* hero(int id, int monsterId) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setId(id);
        hero->updateEnhanced();
        return hero;
    }

    /// Keeps the controller of a two-team battle's scene; false without a scene.
    bool keep(Scene* scene) {
        // The battle layer has to be the scene's first child; a layer of another type makes the
        // cast to a reference throw std::bad_cast. Without a scene, m_battle keeps its earlier
        // value.
        if (scene) m_battle = dynamic_cast<TwoTeamBattleLayer&>(*scene->getChildren().front()).getBattle();
        return scene != nullptr;
    }

    // Keeps the team's own order, so ElementsAre checks who leads as well as who takes part.
    static std::vector<int> idsOf(HeroTeamEntity* team) {
        std::vector<int> ids;
        for (const HeroEntity* member : team->getAllHeroEntityArray()) ids.push_back(member->getPlayerHero()->getId());
        return ids;
    }

    // The health in battle as a multiple of the hero's enhanced health. A two-team battle gives 4
    // with no bonus, 4 * 1.2 = 4.8 with a bonus of 20 and 4 * 0.5 = 2 for a hero at half health.
    static float healthFactorOf(const HeroEntity* member) {
        return member->getPlayerHero()->getCurHealthPoint() / member->getPlayerHero()->getEnhancedHealthPoint();
    }

    /// The queries that have reached the server, without the version.
    std::vector<std::string> sent() {
        // Requests still waiting are delivered first, and that also hands the queued replies to
        // the game. Each call returns only what has come in since the one before, so calling it
        // and dropping the result clears the list.
        deliverAll();
        std::vector<std::string> queries;
        // A query without a version is kept whole, because find then gives npos and substr takes
        // everything.
        for (const Received& request : takeReceived())
            queries.push_back(request.query.substr(0, request.query.find("&version")));
        return queries;
    }

    /// The size on screen of a picture that comes in late, against its own, in the first frame in which it shows; -1
    /// when it never does.
    static float scaleAsItShows(const std::string& picture) {
        // Waits at most 200 frames, about six seconds, and stops at the first one that shows the
        // picture, before a growing animation can get far. The world box includes the scale of the
        // parents, so a picture inside a shrunken panel counts as small too.
        for (int frame = 0; frame < 200 && !shown(picture); ++frame) run(1.0f / 33);
        const Node* shownPicture = shown(picture);
        return shownPicture ? shownPicture->getWorldBoundingBox().size.width / shownPicture->getContentSize().width
                            : -1;
    }

    Ref<TwoTeamBattleEntity> m_battle;
};

TEST_F(Preparation, TheGuildBossBoardAddsUpThePlayersDamageInGreenAndHidesTheOthers) {
    auto* own = scene()->add(make<GuildBattleMember>());
    own->setInfo(true, "Me", 0);
    EXPECT_TRUE(shown("Me") && shown("0"));
    EXPECT_EQ(colorOf("Me"), GAME_FLAG_GREEN);
    // The two amounts add up to 99999, the largest sum with five digits. The single point that
    // follows brings the sixth digit and with it the smaller writing.
    own->updateInfo(40'000);
    own->updateInfo(59'999);
    ASSERT_TRUE(shown("99999"));
    EXPECT_FLOAT_EQ(shown("99999")->getScale(), 1);
    own->updateInfo(1);
    ASSERT_TRUE(shown("100000"));
    EXPECT_FLOAT_EQ(shown("100000")->getScale(), 0.9f) << "six digits are written smaller";
    EXPECT_EQ(colorOf("100000"), GAME_FLAG_GREEN);

    auto* other = scene()->add(make<GuildBattleMember>());
    other->setInfo(false, "", 0);
    // With text in place of a number, updateInfo sets the name that setInfo left empty.
    other->updateInfo("Ally");
    EXPECT_TRUE(shown("Ally") && shown(tr("STRING_GUILD_BATTLE_TIPS_1"))) << "another's damage is not told";
    EXPECT_NE(colorOf("Ally"), GAME_FLAG_GREEN);
}

TEST_F(Preparation, TheWarriorsLeadAndEachSideGetsItsPlacesAndItsBonus) {
    // The priest is listed first on purpose: the warrior, hero 12, must still come to the front,
    // which makes theirs[1] hero 11.
    const SceneParams::Heroes opponents{hero(11, kPriest), hero(12, kWarrior)};
    ASSERT_TRUE(keep(processGuildLeagueBattle({{"HeroArray", opponents}, {"hpAdd0", 20}, {"hpAdd1", 0}})));
    EXPECT_EQ(playerData()->getBattleType(), BattleType::guildLeague);
    // The castellan and the formation give 1, 2, 3. The warrior moves ahead and the others keep
    // their order: 2, 1, 3.
    EXPECT_THAT(idsOf(m_battle->getHeroTeamEntity0()), ElementsAre(2, 1, 3));

    const auto ours = m_battle->getHeroTeamEntity0()->getAllHeroEntityArray();
    const auto theirs = m_battle->getHeroTeamEntity1()->getAllHeroEntityArray();
    EXPECT_EQ(ours[0]->getPosition(), Vec2(819, 595));
    EXPECT_LT(ours[2]->getPosition().distance({745.8f, 498.76f}), 0.01f);
    EXPECT_EQ(theirs[0]->getPosition(), Vec2(1286, 880));
    EXPECT_LT(theirs[1]->getPosition().distance({1406, 864.16f}), 0.01f);
    EXPECT_EQ(theirs[1]->getSide(), BattleSide::opponent);
    // hpAdd0 is a percentage for the player's side and hpAdd1 one for the rivals: 4 * 1.2 = 4.8
    // against 4 * 1.0.
    EXPECT_FLOAT_EQ(healthFactorOf(ours[0]), 4.8f);
    EXPECT_FLOAT_EQ(healthFactorOf(theirs[0]), 4);
}

TEST_F(Preparation, AnExpeditionPlacesEveryLivingHeroWithTheHealthThatItHasLeft) {
    // Health left out of 10000: hero 2 has half of it and hero 3 none. An expedition takes the
    // heroes from these records and not from the formation, so 4 to 6 come along as well.
    const int blood[] = {10000, 5000, 0, 10000, 10000, 10000};
    for (int id = 1; id <= 6; ++id) {
        const auto json =
            fmt::format(R"({{"id": {0}, "hero_id": {0}, "position": {0}, "blood": {1}}})", id, blood[id - 1]);
        playerData()->setPlayerExpeditionHero(fromJson<PlayerExpeditionHero>(json));
    }
    const SceneParams::Heroes opponents{hero(11, kWarrior), hero(12, kMage)};
    // An opponent without health is left out like the player's own hero 3, so only hero 12 remains
    // on that side.
    opponents[0]->setHealthPoint(0);

    ASSERT_TRUE(keep(processExpeditionBattle({{"HeroArray", opponents}, {"expeditionId", 1}})));
    EXPECT_THAT(idsOf(m_battle->getHeroTeamEntity0()), ElementsAre(2, 1, 4, 5, 6));
    EXPECT_THAT(idsOf(m_battle->getHeroTeamEntity1()), ElementsAre(12));
    // The major hero is the warrior, hero 2, who has half his health left: 4 * 5000 / 10000 = 2.
    EXPECT_FLOAT_EQ(healthFactorOf(m_battle->getHeroTeamEntity0()->getMajorHeroEntity()), 2);
}

TEST_F(Preparation, EachRoundOfAMatchHasItsOwnTeamsOfAtMostSix) {
    SceneParams::Heroes crowd;
    // Eight rivals, two more than a team may hold; the second round keeps the first six.
    for (int id = 21; id <= 28; ++id) crowd.emplace_back(hero(id, kMage));
    const SceneParams params{{"heroArray1", SceneParams::Heroes{hero(11, kMage)}},
                             {"heroArray2", crowd},
                             {"heroArray3", SceneParams::Heroes{}},
                             {"oppServerId", 1}};
    EXPECT_FALSE(keep(processTeamCompaignBattle(params))) << "the player has no teams yet";

    // The castellan joins the formation of each round. Id 99 belongs to no hero of the player and
    // is dropped without making the round fail.
    playerData()->setPlayerTeamCompaign(
        fromJson<PlayerTeamCompaign>(R"({"formation_1": "[2]", "formation_2": "[4,99]"})"), false);
    ASSERT_TRUE(keep(processTeamCompaignBattle(params)));
    auto& match = static_cast<TeamCompaignBattleEntity&>(*m_battle);
    EXPECT_THAT(idsOf(match.getHeroTeamEntity0()), ElementsAre(2, 1));

    // nextRound only moves the match on; prepareNextRound then builds the teams of the round that
    // it has reached, so the order matters.
    match.nextRound();
    prepareNextRound(match);
    EXPECT_THAT(idsOf(match.getHeroTeamEntity0()), ElementsAre(4, 1));
    EXPECT_THAT(idsOf(match.getHeroTeamEntity1()), ElementsAre(21, 22, 23, 24, 25, 26));
    // The heroes of both sides are made, and so numbered, before either team.
    const EntityId ownTeam = match.getHeroTeamEntity0()->getEntityId();
    for (const HeroEntity* rival : match.getHeroTeamEntity1()->getAllHeroEntityArray())
        EXPECT_LT(rival->getEntityId(), ownTeam);
    EXPECT_LT(ownTeam, match.getHeroTeamEntity1()->getEntityId());

    // The third list of rivals is empty. That is a valid round with an empty team, unlike a
    // missing list, which stops a battle from being built.
    match.nextRound();
    prepareNextRound(match);
    EXPECT_TRUE(idsOf(match.getHeroTeamEntity1()).empty());
}

TEST_F(Preparation, AMatchLetsTheLastMatchsSheetsGoBeforeItsOwnComeIn) {
    // The formation leaves out hero 2, the player's warrior, so the warrior's sheet can come in
    // only through the rival.
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"formation_1": "[3]"})"), false);
    const auto match = [](int rival) {
        return SceneParams{{"heroArray1", SceneParams::Heroes{hero(11, rival)}},
                           {"heroArray2", SceneParams::Heroes{}},
                           {"heroArray3", SceneParams::Heroes{}},
                           {"oppServerId", 1}};
    };
    const std::string warriorSheet =
        AtlasManager::getAtlasPathArray(
            masterData()->getModelInfo(masterData()->getMonsterInfo(kWarrior)->getModelId()))
            .front()
            ->getPngPath();
    ASSERT_TRUE(processTeamCompaignBattle(match(kWarrior)));
    // The first match's entities have to go, or they would still be using the sheet when the
    // second match is built.
    EntityManager::sharedInstance()->reset();
    step();
    // The sheet must outlast its match here; otherwise its absence below would prove nothing about
    // the second match.
    ASSERT_TRUE(TextureCache::find(warriorSheet));

    ASSERT_TRUE(processTeamCompaignBattle(match(kMage)));
    EXPECT_FALSE(TextureCache::find(warriorSheet)) << "the last opponent's sheet is not kept through this match";
}

TEST_F(Preparation, TheTrainingHeroesStandAsTheFirstTeam) {
    ASSERT_TRUE(processStatistics({}));
    std::vector<int> heroes;
    // Entity ids are given out as the battle is built and are not known here, so a range is
    // searched. The order of the ids is left open by the unordered match.
    for (EntityId id = 1; id < 1000; ++id) {
        if (const HeroEntity* hero = findHero(id)) {
            heroes.push_back(hero->getPlayerHero()->getId());
            EXPECT_EQ(hero->getSide(), BattleSide::player);
            EXPECT_TRUE(hero->getGameItem()->isVisible());
        }
    }
    EXPECT_THAT(heroes, testing::UnorderedElementsAre(1, 2, 3));
}

// Missing or unknown parameters give a null scene. The guild battle names a valid dungeon and
// lacks only the boss's health; the last two fail because the player has no hero left, though the
// formation and the castellan's id are still set.
TEST_F(Preparation, ABattleThatLacksSomethingIsNotBuilt) {
    EXPECT_FALSE(processBattle({}));
    EXPECT_FALSE(processDungeonBattle({{"dungeonId", 999}}));
    EXPECT_FALSE(processGuildBattle({{"dungeonId", 1}}));
    EXPECT_FALSE(keep(processCompaignBattle({})));

    for (int id = 1; id <= 6; ++id) playerData()->removePlayerHeroById(id);
    // Mission 2 can be built with the usual heroes, so the refusal comes from their absence alone.
    EXPECT_FALSE(processBattle({{"missionId", 2}}));
    EXPECT_FALSE(processStatistics({}));
}

TEST_F(Preparation, AGuildBossComesWithTheHealthTheServerGaveAndWatchesThreeHundredAround) {
    Scene* battle = processGuildBattle({{"dungeonId", 1}, {"blood", 4321}});
    ASSERT_TRUE(battle);
    const MonsterEntity* boss = nullptr;
    // Stops at the first boss found. The bound keeps the search finite if the battle was built
    // without one.
    for (EntityId id = 1; id < 200 && !boss; ++id) {
        if (const MonsterEntity* monster = findMonster(id); monster && monster->isBoss()) boss = monster;
    }
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->getMonsterInfo()->getCurHealthPoint(), 4321);
    EXPECT_EQ(boss->getMonsterInfo()->getWarningDistance(), 300);
}

TEST_F(Preparation, TheTrainingGroundRatesOnlyTheFormationsHeroes) {
    Scene* training = processStatistics({});
    ASSERT_TRUE(training);
    Director::shared().replaceScene(training);
    run(0.2f);
    EXPECT_EQ(allShown("0/s").size(), 3u) << "the castellan and heroes 2 and 3";
    auto* layer = dynamic_cast<StatisticsLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(layer);
    // Hero 5 is not rated, so his damage changes no row. Of the three rows at zero, only hero 2's
    // leaves it.
    layer->addBattleCount(2, 500);
    layer->addBattleCount(5, 800);  // a hero outside the formation
    run(0.2f);
    EXPECT_EQ(allShown("0/s").size(), 2u) << "one hero has struck";
    EXPECT_TRUE(shown("500.0/s") || shown("250.0/s")) << "within the second of the blow or the next";
    // Ended within the test, while the entities still exist; the fixture's destructor resets them
    // afterwards.
    Director::shared().end();
}

/// Pauses the battle for its first step, as the tutorial does.
struct PausingGuide : DungeonGuide {
    // Weak, since the scene owns the layer; the guide must not keep a battle alive after its scene
    // has gone.
    Weak<DungeonBattleLayer> layer;
    int flag = 0;
    bool inBattle = false;
    // Copy of inBattle from the moment when the layer registers, because the flag's later value
    // could not tell which of the two came first.
    bool inBattleWhenBuilt = false;

    bool getInGuideBattle() const override { return inBattle; }
    void setInGuideBattle(bool on) override { inBattle = on; }
    float getInBattleTime() const override { return 0; }
    void setInBattleTime(float) override {}
    int getGuideFlag() const override { return flag; }
    void setGuideFlag(int step) override { flag = step; }
    bool getBattleResult() const override { return true; }
    void setBattleResult(bool) override {}
    // Called while the battle is being built, so this is the earliest point at which the layer can
    // look at the guide's state.
    void registerDungeonBattleLayer(DungeonBattleLayer* battle) override {
        layer = battle;
        inBattleWhenBuilt = inBattle;
    }
    // Pauses at once, in the middle of the layer's own step. The layer must have registered
    // before, as the pointer is used without a check.
    void guideBattleStep(int step) override {
        flag = step;
        layer->pauseGame();
    }
    void onGuideCombatFrame(float) override {}
    void guideBattleResult(bool) override {}
};

TEST_F(Preparation, TheScriptTeachesEvenAnAbsentSkillAndEndsWithItsScene) {
    // Only the fourth slot holds a skill. The lesson about the first skill therefore meets an
    // empty slot, and the lesson about the fourth has a button to show.
    playerData()->setPlayerManorSkill(fromJson<PlayerManorSkill>(R"({"skill_id_4": 400})"));
    GuideBattleManager& script = *GuideBattleManager::sharedInstance();
    Director::shared().replaceScene(processGuideDungeonBattle(script));
    run(3);
    // The tap answers the first lesson, which the script gave once the heroes had appeared, and
    // moves the flag from 1 to 2.
    tap("guide_circle.png");
    ASSERT_EQ(script.getGuideFlag(), 2);
    // Drops the queries sent so far, so that the check below sees only the milestone of the next
    // lesson.
    sent();

    script.guideBattleStep(5);
    EXPECT_EQ(script.getGuideFlag(), 2) << "a step waits for the one before it";
    script.pickTarget({500, 300});
    script.castSkill(1);
    EXPECT_EQ(script.getGuideFlag(), 2) << "an answer comes only after its own lesson";
    // The script sums the frame times: 0.97 stays below one second and 0.97 + 0.04 = 1.01 passes
    // it. The lesson is called by the next frame, however short, so a test that stops at the
    // passing frame sees no change.
    script.onGuideCombatFrame(0.97f);
    EXPECT_EQ(script.getGuideFlag(), 2);
    script.onGuideCombatFrame(0.04f);
    EXPECT_EQ(script.getGuideFlag(), 2) << "the frame that passes the second only counts it";
    script.onGuideCombatFrame(0.01f);
    EXPECT_EQ(script.getGuideFlag(), 3) << "the frame after it calls the lesson, here an empty slot's";
    ASSERT_TRUE(GuideViewLayer::current());
    EXPECT_FALSE(shown("castellan_skill_40.png"));
    tap("guide_circle.png");
    EXPECT_EQ(script.getGuideFlag(), 4);
    // Flag 4 means that the lesson about the first skill is answered. Casting skill 1 repeats that
    // answer and casting skill 4 runs ahead of its lesson; either would skip a step if the flag
    // merely counted casts.
    script.castSkill(1);
    script.castSkill(4);
    EXPECT_EQ(script.getGuideFlag(), 4) << "neither the same answer again nor the next before its lesson";
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 25);
    EXPECT_THAT(sent(), ElementsAre("guideId=10&guideValue=25")) << "the lesson's milestone is sent";

    script.guideBattleStep(5);
    // 568 is half of a 1136-point width, so the mark lies 55 points in from the right edge and 130
    // below the middle.
    EXPECT_EQ(GuideViewLayer::current()->getMark(), Director::shared().getVisibleCenter() + Vec2(568 - 55, -130));
    EXPECT_TRUE(shown("castellan_skill_40.png"));

    // The script is a singleton that outlives its scene. Unless leaving the scene cleared the
    // flag, the next battle would start as a guided one.
    Director::shared().replaceScene(Scene::create());
    run(0.1f);
    EXPECT_FALSE(script.getInGuideBattle());
}

TEST_F(Preparation, TheGuideLeadsOutOfADungeonsResultAndOutOfTheTutorialBattle) {
    Director::shared().replaceScene(processGuideDungeonBattle(*GuideBattleManager::sharedInstance()));
    run(3);
    tap("guide_circle.png");
    // Opens the won result directly, without killing the boss; the following 2.5 seconds let it
    // come in before the guide's words are looked for.
    DungeonResultLayer::DungeonResultSucceedOn(dynamic_cast<DungeonBattleLayer*>(scene()->getChildren().front().get()));
    run(2.5f);
    ASSERT_TRUE(shown(tr("STRING_GUIDE_LABEL_14_6")));
    shoot("guide-1410");
    tap("guide_circle.png");
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 29);
    run(1);
    EXPECT_EQ(runningScreen(), SceneIdentifier::hub);

    // GuideScene::scene is passed as the function that makes the scene from the finished battle.
    // The mark gives the scene an identifier, so that the later change to the hub can be told from
    // it.
    Director::shared().replaceScene(markScreen(processGuide(GuideScene::scene), SceneIdentifier::tutorialBattle));
    // The first call arms the guide and the second shows it.
    GuideManager::sharedInstance()->setGuide2_2On();
    GuideManager::sharedInstance()->checkGuide2_2();
    run(0.2f);
    ASSERT_TRUE(shown(tr("STRING_GUIDE_LABEL_2_5")));
    tap("guide_circle.png");
    run(1);
    EXPECT_EQ(runningScreen(), SceneIdentifier::hub);
    Director::shared().end();
}

TEST_F(Preparation, ALostTutorialBattleGetsItsResultAndItsMilestone) {
    Director::shared().replaceScene(processGuide([](GuideBattleEntity* battle) {
        // The building is emptied before the scene exists, so the battle is already lost when it
        // starts and no fight has to be played out.
        battle->getAncientEntity()->getBuildingInfo()->setCurHealthPoint(0);
        return GuideScene::scene(battle);
    }));
    run(6);
    EXPECT_TRUE(shown("battle_btn_again.png"));
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 45);
    EXPECT_FALSE(PreferenceManager::sharedInstance()->getGuideBattle());

    auto* battle = dynamic_cast<GuideLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(battle);
    // Going back only asks for the next scene. The change itself waits for a later frame, which is
    // why getNextScene is checked and not the running screen.
    battle->backCallback();
    EXPECT_EQ(battle->getBattleState(), GuideLayer::State::lost) << "going back leaves the battle's state";
    EXPECT_TRUE(Director::shared().getNextScene());
    Director::shared().end();
}

TEST_F(Preparation, AMissionsLayerSetsTheWavesThatItsDisplayCounts) {
    Director::shared().replaceScene(processBattle({{"missionId", 2}}));
    run(0.1f);
    auto* battle = dynamic_cast<DefenceBattleLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(battle);
    // The first number is the wave reached and the second the total. addWaveInfo adds to the first
    // alone, so 2/5 becomes 3/5.
    battle->setWaveInfo(2, 5);
    EXPECT_TRUE(shown("2/5"));
    battle->addWaveInfo(1);
    EXPECT_TRUE(shown("3/5"));
    Director::shared().end();
}

TEST_F(Preparation, AWonMissionsReturnComesInAtItsFullSizeAndALostOnesGrowsFromNothing) {
    Director::shared().replaceScene(processGuide(GuideScene::scene));
    run(0.1f);
    auto* battle = dynamic_cast<DefenceBattleLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(battle);
    // sealed wraps the JSON in the form that Reply::accept takes. A win needs this reply for its
    // rewards, while a loss is shown without one.
    const auto reply = Reply::accept(sealed(R"({"code": 1, "data": {}})").c_str());
    ASSERT_TRUE(reply);
    MissionResultLayer::MissionResultOnWin(battle, *reply);
    EXPECT_GE(scaleAsItShows("battle_btn_return.png"), 1);

    // Both results use the same picture for their button. The first has to be gone, or the second
    // measurement would find the old button at its full size.
    MissionResultLayer::MissionResultOff();
    run(0.1f);
    ASSERT_FALSE(shown("battle_btn_return.png"));
    MissionResultLayer::MissionResultOnLose(battle);
    const float lostScale = scaleAsItShows("battle_btn_return.png");
    // scaleAsItShows gives -1 when the button does not appear, and that would pass the check for
    // less than 1 on its own.
    EXPECT_GE(lostScale, 0);
    EXPECT_LT(lostScale, 1);
    Director::shared().end();
}

TEST_F(Preparation, AWonMissionLightsAStarForEachThresholdOfTheBuildingsHealthAndCountsUpItsRewards) {
    const MissionInfo* mission = masterData()->getMissionInfo(GUIDE_MISSION_ID);
    ASSERT_TRUE(mission);
    const int exp = mission->getRewardExp(), coin = mission->getRewardCoin();
    // One row for each side of the limits. The middle star comes second, from exactly 50, and the
    // second side star only at 100. 99.6 is written as 99% because the number is cut and not
    // rounded, so a damaged building is not shown as whole.
    const struct {
        float health;
        const char* shownHealth;
        int sideStars, middleStars;
    } cases[] = {{100, "100%", 2, 1}, {99.6f, "99%", 1, 1}, {50, "50%", 1, 1}, {49, "49%", 1, 0}};
    for (const auto& [health, shownHealth, sideStars, middleStars] : cases) {
        Director::shared().replaceScene(processGuide([health](GuideBattleEntity* battle) {
            BuildingInfo* building = battle->getAncientEntity()->getBuildingInfo();
            // The percentage is applied to the building's real health before the scene is made, so
            // the result measures exactly this share.
            building->setCurHealthPoint(building->getRealHealthPoint() * health / 100);
            return GuideScene::scene(battle);
        }));
        run(0.1f);
        auto* battle = dynamic_cast<DefenceBattleLayer*>(scene()->getChildren().front().get());
        ASSERT_TRUE(battle);
        const auto reply = Reply::accept(sealed(R"({"code": 1, "data": {}})").c_str());
        MissionResultLayer::MissionResultOnWin(battle, *reply);
        // Five seconds let the stars light up and the rewards count to their end; before that the
        // labels show smaller numbers.
        run(5);
        EXPECT_TRUE(shown(shownHealth)) << health;
        EXPECT_EQ(allShown("battle_star_1_2.png").size(), sideStars) << health;
        EXPECT_EQ(allShown("battle_star_2_2.png").size(), middleStars) << health;
        EXPECT_EQ(allShown("battle_star_1_1.png").size(), 2u) << "the empty stars stay below";
        EXPECT_TRUE(shown(fmt::format("+{}", exp)) && shown(fmt::format("+{}", coin)));
        // Each case builds a battle of its own. The result closes first, then the scene goes, then
        // its entities, in the order in which they depend on each other.
        MissionResultLayer::MissionResultOff();
        Director::shared().end();
        EntityManager::sharedInstance()->reset();
    }
}

TEST_F(Preparation, AWonMissionsLootTellsWhatItIsWhereTheFingerLifts) {
    Director::shared().replaceScene(processGuide(GuideScene::scene));
    run(0.1f);
    auto* battle = dynamic_cast<DefenceBattleLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(battle);
    const auto reply =
        Reply::accept(sealed(R"({"code": 1, "data": {"rewardLogArray": [{"type": 1, "id": 1, "count": 2}]}})").c_str());
    MissionResultLayer::MissionResultOnWin(battle, *reply);
    run(5);
    // Looks for a tip anywhere in the scene but does not enter hidden nodes, so a tip within a
    // hidden parent does not count as shown.
    const auto tipShown = [] {
        bool found = false;
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (!node->isVisible()) return;
            found = found || dynamic_cast<ItemTips*>(node);
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return found;
    };
    const Node* loot = shown("2");
    ASSERT_TRUE(loot);
    // The label "2" is the loot's count. Its parent is taken as the icon, whose centre is the
    // point to touch.
    const Vec2 at = loot->getParent()->getWorldBoundingBox().center();
    // The finger goes down 150 points above the icon, outside it, and reaches it only by moving.
    TouchDispatcher::shared().begin({{0, at + Vec2(0, 150)}});
    run(0.1f);
    TouchDispatcher::shared().move({{0, at}});
    run(0.1f);
    EXPECT_FALSE(tipShown()) << "not while the finger is down";
    TouchDispatcher::shared().end({{0, at}});
    run(0.1f);
    // A finger that slides onto the icon shows it too.
    EXPECT_TRUE(tipShown());
    Director::shared().end();
}

TEST_F(Preparation, TheTutorialBattlesTipsWaitForEachOtherAndTheCastellansGoesByItself) {
    Director::shared().replaceScene(processGuide(GuideScene::scene));
    run(0.1f);
    // The display is the scene's last child, above the battle layer, which is the first. The
    // reference cast throws if that order changes.
    auto& hud = dynamic_cast<GuideMenuLayer&>(*scene()->getChildren().back());
    hud.showTipDialog0();
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_0_0")) && shown("guide_arrow.png"));
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 39) << "the opening has been seen";
    hud.showTipDialog1();
    EXPECT_FALSE(shown(tr("STRING_GUIDE_LABEL_0_1"))) << "one tip at a time";

    // The tap lands away from both the words and the arrow: a touch anywhere closes this tip.
    TouchDispatcher::shared().begin({{0, {500, 300}}});
    TouchDispatcher::shared().end({{0, {500, 300}}});
    EXPECT_FALSE(shown(tr("STRING_GUIDE_LABEL_0_0")) || shown("guide_arrow.png")) << "a tap begins the battle";
    // This tip's own step is 33. The guide already stands at 39, and a tip raises the step but
    // does not set it back; from 32 it does go up to 33.
    hud.showTipDialog4();
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_0_6")) && shown("guide_arrow.png"));
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 39) << "a later step stays";
    hud.hideTipDialog();
    PreferenceManager::sharedInstance()->setGuideStep(32);
    hud.showTipDialog4();
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 33);
    // 2.9 seconds lie just before the limit of three, and the 0.2 that follow lead just past it.
    run(2.9f);
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_0_6")));
    run(0.2f);
    EXPECT_FALSE(shown(tr("STRING_GUIDE_LABEL_0_6"))) << "the castellan's tip goes after three seconds";
    Director::shared().end();
}

// Walks through the tutorial's states in their order: opening until a tap, intro while the heroes
// come in, awaitingMove until the marked spot is tapped, then fighting.
TEST_F(Preparation, TheTutorialBattleWaitsForATapThenForAMoveToTheMarkedSpot) {
    Director::shared().replaceScene(processGuide(GuideScene::scene));
    run(0.1f);
    auto* battle = dynamic_cast<GuideLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(battle);
    using State = GuideLayer::State;
    run(1);
    EXPECT_EQ(battle->getBattleState(), State::opening) << "until the first tap";
    TouchDispatcher::shared().begin({{0, {500, 300}}});
    TouchDispatcher::shared().end({{0, {500, 300}}});
    // Ends with the first frame after the intro. The limit of 200 frames turns a battle that hangs
    // into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 200 && battle->getBattleState() == State::intro; ++frame) run(1.0f / 33);
    ASSERT_EQ(battle->getBattleState(), State::awaitingMove);
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 40) << "the heroes have come in";
    run(0.2f);
    const Node* circle = shown("effect/ui_effect/shouzhanyingdaoquan.png");
    ASSERT_TRUE(circle);
    const Vec2 spot = circle->getWorldBoundingBox().center();
    // The spot is read from the circle on screen, so the test follows it if the layout moves; 300
    // points to the right is clearly outside.
    TouchDispatcher::shared().tap(spot + Vec2(300, 0));
    run(0.1f);
    EXPECT_EQ(battle->getBattleState(), State::awaitingMove) << "a tap beside the spot";
    TouchDispatcher::shared().tap(spot);
    run(0.1f);
    EXPECT_EQ(battle->getBattleState(), State::fighting);
    EXPECT_FALSE(shown("effect/ui_effect/shouzhanyingdaoquan.png"));
    Director::shared().end();
}

TEST_F(Preparation, TheTutorialBattlesTauntPassesAndItsClosingWordsLeadAway) {
    Director::shared().replaceScene(processGuide(GuideScene::scene));
    run(0.1f);
    auto& hud = dynamic_cast<GuideMenuLayer&>(*scene()->getChildren().back());
    hud.showMonsterDialog();
    EXPECT_TRUE(shown("guide_guider_1.png"));
    // The taunt closes after about three seconds without a touch.
    run(3.1f);
    EXPECT_FALSE(shown("guide_guider_1.png"));

    TouchDispatcher::shared().begin({{0, {500, 300}}});
    TouchDispatcher::shared().end({{0, {500, 300}}});
    // The tip is scheduled before stop is called, so it would be lost if stop cancelled all that
    // is pending on the display.
    hud.scheduleOnce(&GuideMenuLayer::showTipDialog3, 2);
    hud.stop();
    run(2.1f);
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_0_5"))) << "the end of the battle stops only the skill buttons";
    run(3.1f);

    hud.showClosing();
    // The arrow comes in about a second after the closing words, and only then does the test tap
    // to leave.
    run(1.1f);
    EXPECT_TRUE(shown("task_arrow.png"));
    TouchDispatcher::shared().begin({{0, {500, 300}}});
    TouchDispatcher::shared().end({{0, {500, 300}}});
    EXPECT_TRUE(Director::shared().getNextScene());
}

TEST_F(Preparation, TheScriptedDungeonHidesItsButtonsAndWaitsForItsGuide) {
    // Slot 2 holds a skill, so a hidden button for it is the script's doing and not that of an
    // empty slot.
    playerData()->setPlayerManorSkill(fromJson<PlayerManorSkill>(R"({"skill_id_2": 200})"));
    PausingGuide guide;
    Director::shared().replaceScene(processGuideDungeonBattle(guide));
    EXPECT_TRUE(guide.inBattleWhenBuilt) << "the script is told that it runs before the battle is built";
    // 2.3 seconds are just short of the 2.4 that the heroes need; 0.3 more pass the end of the
    // intro, when the layer calls the guide's first step and is paused by it.
    run(2.3f);
    EXPECT_EQ(guide.layer->getBattleState(), BossBattleLayer::State::intro) << "three heroes take 2.4 s";
    run(0.3f);
    EXPECT_EQ(guide.flag, 1);
    EXPECT_EQ(guide.layer->getBattleState(), BossBattleLayer::State::paused);
    EXPECT_FALSE(shown("btn_quit_red.png"));
    EXPECT_FALSE(shown("castellan_skill_20.png"));

    // The script shows a button when its lesson comes. The tap then casts as usual, which the
    // skill's running bar proves.
    guide.layer->hud()->showSkillBtn(2);
    guide.layer->resumeGame();
    tap("castellan_skill_20.png");
    EXPECT_TRUE(guide.layer->isFighting());
    EXPECT_TRUE(shown("skill_dbm_label_2.png"));
    // The guide is a local variable that the layer calls back, so the battle has to end before the
    // guide goes out of scope.
    Director::shared().end();
}

/// How many nodes within show the picture.
int countOf(const Node* node, const std::string& picture) {
    // The node itself counts as 0 or 1 and its children are added in turn. Hidden nodes are
    // counted too.
    int count = node->getPictureName() == picture;
    for (const Node* child : node->getChildren()) count += countOf(child, picture);
    return count;
}

/// The screen of a dungeon, once the heroes have appeared.
class DungeonScreen : public Preparation {
protected:
    // Runs before the base destructor, so the scene is gone when the entities are reset.
    ~DungeonScreen() override { Director::shared().end(); }

    // Stores the dungeon's progress first, because the battle reads it while it is being built.
    // With no progress given, the player has no record of the dungeon. Three seconds cover the 2.4
    // of the intro, so the layer comes back fighting; it is null if the scene's first child has
    // another type.
    static DungeonBattleLayer* enter(int dungeonId, std::string_view progress = "") {
        if (!progress.empty()) playerData()->setPlayerDungeon(fromJson<PlayerDungeon>(progress));
        Director::shared().replaceScene(processDungeonBattle({{"dungeonId", dungeonId}}));
        run(3);
        return dynamic_cast<DungeonBattleLayer*>(scene()->getChildren().front().get());
    }
};

TEST_F(DungeonScreen, AFingerThatDragsOrPinchesGivesNoOrder) {
    const DungeonBattleLayer* layer = enter(1);
    TouchDispatcher& touches = TouchDispatcher::shared();
    // The fingers spread from 100 to 400 points apart. These 300 add 0.2 to the starting scale of
    // 0.8, which gives the 1 checked below, and lifting either finger must not count as a tap.
    touches.begin({{0, {500, 300}}, {1, {600, 300}}});
    touches.move({{1, {900, 300}}});
    touches.end({{1, {900, 300}}});
    touches.end({{0, {500, 300}}});
    EXPECT_FLOAT_EQ(layer->getScale(), 1);
    // The limit lies between 50 and 51 points: a finger that strays 50 still gives an order, while
    // 51 is a drag of the map.
    drag({500, 300}, {551, 300}, 0.1f);
    EXPECT_FALSE(shown("selectUI"));
    drag({500, 300}, {550, 300}, 0.1f);
    EXPECT_TRUE(shown("selectUI"));

    run(3);
    // The frame now has two pixels to a point, and the limit is measured in pixels: 30 points make
    // 60 and are a drag, 20 make 40 and are still a tap.
    Director::shared().setFrameSize({2272, 1280});
    // Markers from earlier orders may still be in the tree, so the change in number is compared
    // and not mere presence.
    const int markers = countOf(scene(), "selectUI");
    drag({500, 300}, {530, 300}, 0.1f);
    EXPECT_EQ(countOf(scene(), "selectUI"), markers) << "30 points are 60 pixels of this screen";
    drag({500, 300}, {520, 300}, 0.1f);
    EXPECT_EQ(countOf(scene(), "selectUI"), markers + 1);
    // The frame size belongs to the shared Director and is put back for the tests that follow.
    Director::shared().setFrameSize(Director::shared().getWinSize());
}

TEST_F(DungeonScreen, TheCameraStopsWhereTheMapsEdgeMeetsTheWindowsEdge) {
    DungeonBattleLayer* layer = enter(1);
    EXPECT_FLOAT_EQ(layer->getScale(), 0.8f);
    // Moves all heroes into the map's lower left corner, so a camera that follows them would have
    // to go past the edge.
    for (EntityId id = 0; id < 500; ++id) {
        if (HeroEntity* member = findHero(id)) member->getGameItem()->setPosition({10, 10});
    }
    // A step of no time moves the camera without letting the heroes walk away from the corner.
    layer->update(0);
    EXPECT_EQ(layer->getMap()->getMapItem()->getPosition(), Vec2(0, 0)) << "also while zoomed out";
}

TEST_F(DungeonScreen, TheDisplayCanMarkAHeroDeadWithTheCountDownToItsRevival) {
    DungeonBattleLayer* layer = enter(1);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(shown("icon_die.png"));
    layer->hud()->setDeath(2);
    EXPECT_TRUE(shown("icon_die.png"));
    EXPECT_TRUE(shown("60"));
    EXPECT_FALSE(layer->hud()->findHeroIcon(2)->isAlive());
}

TEST_F(DungeonScreen, TheEnrageShowsForItsTimeAndAWarningOfNoTimeDoesNot) {
    DungeonBattleLayer* layer = enter(1);
    // The enrage comes after 3 seconds and lasts 2. The checks fall at 2.9, 3.2 and 5.2 seconds,
    // on both sides of its start and after its end at 5.
    layer->showBossBloodBar(100, 3, 2);
    // A warning with 0 seconds has nothing to count down and opens no bar.
    layer->showCDDbm("At once", 701, 0);
    EXPECT_FALSE(shown("battle_dungeon_dbm_bg_2.png"));
    run(2.9f);
    EXPECT_FALSE(shown("bosskbvfx"));
    run(0.3f);
    EXPECT_TRUE(shown("bosskbvfx"));
    run(2);
    EXPECT_FALSE(shown("bosskbvfx"));
}

TEST_F(DungeonScreen, ACastSkillWaitsOutItsCoolDownAndEachRunningOneHasItsOwnBar) {
    playerData()->setPlayerManorSkill(fromJson<PlayerManorSkill>(R"({"skill_id_2": 200, "skill_id_3": 300})"));
    enter(1);
    EXPECT_TRUE(shown("castellan_skill_20.png") && shown("castellan_skill_30.png"));
    EXPECT_FALSE(shown("castellan_skill_10.png") || shown("castellan_skill_40.png")) << "slots without a skill";
    // Gathers the visible bars in tree order, so the one that was started first comes first.
    const auto bars = [] {
        std::vector<Node*> found;
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (dynamic_cast<CastellanSkillDBM*>(node) && node->isVisible()) found.push_back(node);
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return found;
    };
    tap("castellan_skill_20.png");
    ASSERT_EQ(bars().size(), 1u);
    // A second tap during the cool-down must neither cast again nor add a bar, though the button
    // is still there to be tapped.
    tap("castellan_skill_20.png");
    EXPECT_EQ(bars().size(), 1u) << "the skill is cooling down";
    tap("castellan_skill_30.png");
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_FLOAT_EQ(bars()[0]->getPosition().y - bars()[1]->getPosition().y, 35) << "the second stands below";
}

TEST_F(DungeonScreen, TheBosssWarningsStackBelowTheTopAndMoveUpAsTheyEnd) {
    DungeonBattleLayer* layer = enter(1);
    layer->showBossBloodBar(100, 30, 2);
    // The first warning counts 1 second and the second 8. After 4 seconds the first has also
    // finished its linger while the second is still counting.
    layer->showCDDbm("First", 701, 1);
    layer->showCDDbm("Second", 702, 8);
    // Climbs from the label to the bar that holds it, because the position is set on the bar.
    // Gives null when the text is not shown.
    const auto barOf = [](const std::string& text) -> Node* {
        for (Node* node = shown(text); node; node = node->getParent()) {
            if (dynamic_cast<SkillDbmBar*>(node)) return node;
        }
        return nullptr;
    };
    const Vec2 top = ui::visiblePoint(Anchor::top);
    ASSERT_TRUE(barOf("First") && barOf("Second"));
    EXPECT_EQ(barOf("First")->getPosition(), top + warningBarOffset(0));
    EXPECT_EQ(barOf("Second")->getPosition(), top + warningBarOffset(1));
    run(4);
    EXPECT_FALSE(barOf("First")) << "its count and its linger are over";
    ASSERT_TRUE(barOf("Second"));
    // From place 1 to place 0 the bar moves up by one row, 22 points.
    EXPECT_EQ(barOf("Second")->getPosition(), top + warningBarOffset(0));
}

/// A shot still in flight when its battle is left stays in the list of shots, and falls without a target in the next
/// battle's first steps.
TEST_F(DungeonScreen, AShotInFlightOutlastsItsBattleAndFallsInTheNextOnesFirstSteps) {
    const DungeonBattleLayer* layer = enter(1);
    HeroEntity* shooter = nullptr;
    MonsterEntity* target = nullptr;
    // Takes the first hero and the first monster that turn up; which ones they are does not matter
    // for the shot.
    for (EntityId id = 1; id < 10000 && !(shooter && target); ++id) {
        if (!shooter) shooter = findHero(id);
        if (!target) target = findMonster(id);
    }
    ASSERT_TRUE(shooter && target);
    const Node* map = layer->getMap()->getMapItem();
    // Holding references to the old children keeps them alive, so no new node can get the address
    // of a freed one and be taken for an old one.
    const std::vector<Ref<Node>> before(map->getChildren().begin(), map->getChildren().end());
    AttackRemoteManager::attackRemote(1, shooter->getEntityId(), target->getEntityId(), 10, false, false);
    // Weak, so that the test does not itself keep the shot alive. The checks below depend on who
    // else still holds it.
    Weak<Node> shot;
    for (Node* child : map->getChildren()) {
        if (std::ranges::find(before, child, &Ref<Node>::get) == before.end()) shot = child;
    }
    ASSERT_TRUE(shot.get());

    Director::shared().replaceScene(Scene::create());
    run(1);
    EXPECT_TRUE(shot.get());
    // The three seconds that enter runs contain the first steps of the new battle, in which the
    // shot left over is dealt with.
    enter(1);
    EXPECT_FALSE(shot.get());
}

/// The survivor of a patrol whose leader was killed on an earlier visit walks the route that the leader's placement
/// gave the patrol.
TEST_F(DungeonScreen, APatrolWhoseLeaderWasKilledBeforeKeepsItsRoute) {
    const DungeonMonsterInfo* model = masterData()->getDungeonMonsterArray(1).front();
    // 901 leads, 902 follows it and 903 is on its own. All three copy the monster and place of an
    // existing row, so only the leader flag sets them apart.
    for (const auto& [placement, flag] : {std::pair{901, -1}, std::pair{902, 901}, std::pair{903, -1}}) {
        addRow("mst_dungeon_monster_info", {{"id", placement},
                                            {"dungeon_id", 1},
                                            {"monster_id", model->getMonsterId()},
                                            {"position_x", model->getPositionX()},
                                            {"position_y", model->getPositionY()},
                                            {"leader_flag", flag},
                                            {"patrol_info", R"([{"x": 100, "y": 100}, {"x": 300, "y": 100}])"}});
    }
    // The rows are in place before the battle is built. The progress lists 901 as killed, so the
    // leader is not placed, yet its row still has to supply the route for 902.
    enter(1, R"({"dungeon_id": 1, "monster_status": "[901]"})");
    const auto placed = [](int placement) -> MonsterEntity* {
        for (EntityId id = 1; id < 10000; ++id) {
            MonsterEntity* monster = findMonster(id);
            if (monster && monster->getMonsterInfo()->getDungeonMonsterId() == placement) return monster;
        }
        return nullptr;
    };
    ASSERT_TRUE(placed(902) && placed(903));
    EXPECT_FALSE(placed(901));
    EXPECT_FALSE(placed(902)->getPatrolRoute().empty());
    // 903 has no leader and shows that a route is given in the plain case too.
    EXPECT_FALSE(placed(903)->getPatrolRoute().empty());
}

TEST_F(DungeonScreen, EachKillIsReportedOnceAndAClearedDungeonCanBeReset) {
    playerData()->getPlayerInfo()->setEnergy(30);
    playerData()->getPlayerInfo()->setVipLevel(1);
    // Monster 40 is already recorded as killed and the run is still under way, so a kill of 40 has
    // nothing new to report.
    DungeonBattleLayer* layer = enter(1, R"({"dungeon_id": 1, "clear_status": 1, "monster_status": "[40]"})");
    // One reply for each of the two reports expected: monster 41 and the boss.
    replyNext("{}");
    replyNext("{}");
    // 40 was known from the record and the second 41 from the first, so three calls lead to one
    // query.
    for (const int placement : {40, 41, 41}) layer->killMonster(1, placement);
    EXPECT_THAT(sent(), ElementsAre("dungeonId=1&monsterId=41"));
    layer->killBoss(1, 50);
    // Once the boss has fallen the dungeon is cleared, and a later kill is no longer reported.
    layer->killMonster(1, 42);
    EXPECT_THAT(sent(), ElementsAre("dungeonId=1&monsterId=50&energyRecord=30"));
    EXPECT_EQ(playerData()->getPlayerDungeonById(1)->getClearStatus(), PlayerDungeon::cleared);

    DungeonResultLayer::DungeonResultSucceedOn(layer);
    run(2.5f);
    replyNext(R"({"playerDungeon": {"dungeon_id": 1, "clear_status": 1, "reset_times": 1}})");
    // A weak pointer shows that the reset builds a new scene and lets the first one go, rather
    // than reusing it.
    const Weak<Scene> firstRun = scene();
    tap("dungeon_btn_reset_start.png");
    EXPECT_THAT(sent(), ElementsAre("dungeonId=1&status=1"));
    run(1);
    EXPECT_FALSE(firstRun);
    EXPECT_TRUE(dynamic_cast<DungeonBattleScene*>(scene()));
}

TEST_F(DungeonScreen, AResetAndStartCostsThirtyEnergyAndAResetLeftAndARetryNeedsARunUnderWay) {
    playerData()->getPlayerInfo()->setEnergy(30);
    playerData()->getPlayerInfo()->setVipLevel(1);
    DungeonBattleLayer* layer = enter(1, R"({"dungeon_id": 1, "clear_status": 2, "reset_times": 1})");
    // Made directly, since a defeat cannot follow from this record: the stored run is already
    // over, and that is what the retry must notice.
    auto* defeat = make<DungeonResultLayer>(layer, false);
    defeat->show();
    run(2.5f);
    tap("dungeon_btn_retry.png");
    EXPECT_TRUE(shown(tr("STRING_DUNGEON_TIPS_11"))) << "the run is over";
    defeat->removeFromParent();
    // Lets the first message fade, so that the next check finds only its own.
    run(3);

    DungeonResultLayer::DungeonResultSucceedOn(layer);
    run(2.5f);
    EXPECT_TRUE(shown("30")) << "a start and a reset";
    tap("dungeon_btn_reset_start.png");
    EXPECT_TRUE(shown(tr("STRING_DUNGEON_TIPS_8"))) << "the one reset of VIP 1 is spent";
    EXPECT_THAT(sent(), testing::IsEmpty());
    run(3);
    // Now the reset is available and the energy is 29 of the 30 needed. With only one condition
    // broken at a time, each refusal has a single cause.
    playerData()->getPlayerDungeonById(1)->setResetTimes(0);
    playerData()->getPlayerInfo()->setEnergy(29);
    tap("dungeon_btn_reset_start.png");
    EXPECT_THAT(sent(), testing::IsEmpty()) << "one energy short";
}

TEST_F(DungeonScreen, AWeekdayDungeonReportsItsBossWithoutProgressAndHasNoReset) {
    // No progress is stored, and the battle is built all the same. The report carries whatever
    // energy the player has, so only the start of the query is compared.
    DungeonBattleLayer* layer = enter(17);
    replyNext("{}");
    layer->killBoss(17, 9);
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("dungeonId=17&monsterId=9&energyRecord=")));

    auto* result = make<DungeonResultLayer>(layer, true);
    result->show();
    run(2.5f);
    EXPECT_FALSE(shown("dungeon_btn_reset_start.png"));

    replyNext(R"({"playerInfo": {"id": 1, "energy": 77}})");
    // Sharing is only opened here; the success callback is what sends the request, and the reply
    // then replaces the stored energy.
    result->share();
    result->onShareSuccess();
    deliverAll();
    EXPECT_EQ(playerData()->getPlayerInfo()->getEnergy(), 77);
}

/// The filling of each damage bar on the screen, from the top row down.
std::vector<float> damageBars(const Node* node) {
    // Visits a node before its children, so the bars come in the order of the rows. The cast is
    // unchecked: a node that shows this picture has to be a ProgressTimer.
    std::vector<float> bars;
    if (node->getPictureName() == "dungeon_battle_bar.png")
        bars.push_back(static_cast<const ProgressTimer*>(node)->getPercentage());
    for (const Node* child : node->getChildren()) {
        for (const float bar : damageBars(child)) bars.push_back(bar);
    }
    return bars;
}

TEST_F(DungeonScreen, EachDamageBarIsMeasuredAgainstTheHardestHitterOfTheLastEngagement) {
    DungeonBattleLayer* layer = enter(1);
    layer->addBattleCount(3, 400);
    // Begins a new engagement and drops the 400. With no damage at all the highest value is 0, and
    // the bars have to be 0 instead of the result of a division by it.
    layer->clearBattleCount();
    DungeonResultLayer::DungeonResultSucceedOn(layer);
    run(2.5f);
    EXPECT_THAT(damageBars(scene()), ElementsAre(0, 0, 0));

    // The first result must go, or its three bars would be counted with those of the second.
    scene()->removeChildByTag(BattleResultLayer::kOrder);
    layer->addBattleCount(3, 1250);
    layer->addBattleCount(2, 5000);
    layer->addBattleCount(9, 700);  // by a hero who has been sold since
    DungeonResultLayer::DungeonResultSucceedOn(layer);
    run(2.5f);
    // Hero 2 did the most with 5000 and fills his bar; hero 3 has 1250 / 5000 = 25 percent.
    EXPECT_THAT(damageBars(scene()), ElementsAre(0, 100, 25)) << "the castellan, hero 1, comes first";
    EXPECT_FALSE(shown("700"));
}

/// The screen of a battle of two teams. The opponent's heroes have the same ids as the player's.
class TwoTeamScreen : public Preparation {
protected:
    using State = TwoTeamBattleLayer::State;

    ~TwoTeamScreen() override { Director::shared().end(); }

    // The ids 1 and 2 are also those of the player's castellan and warrior. Code that looked a
    // hero up by id without the side would find the wrong one.
    static SceneParams::Heroes rivals() { return {hero(1, kMage), hero(2, kWarrior)}; }

    void enter(Scene* battleScene) {
        // A failed assertion leaves only this function, and m_layer then stays null.
        ASSERT_TRUE(keep(battleScene));
        Director::shared().replaceScene(battleScene);
        m_layer = static_cast<TwoTeamBattleLayer*>(m_battle->getBattleLayer());
    }

    /// Gives the seconds that it took.
    float runUntil(State state) {
        // Advances in steps of 0.05, so the time returned is exact to about one step. It gives up
        // after 20 seconds and records a failure without ending the test. A state that is already
        // reached gives 0.
        float seconds = 0;
        for (; seconds < 20 && m_layer->getCompaignBattleState() != state; seconds += 0.05f) step(0.05f);
        EXPECT_EQ(m_layer->getCompaignBattleState(), state);
        return seconds;
    }

    // Damage far above any health used here, dealt by no entity, so the heroes die by the ordinary
    // way. Other tests call removeAllEntity, which empties the team without a blow.
    static void wipeOut(HeroTeamEntity* team) {
        for (HeroEntity* member : team->getAllHeroEntityArray()) member->onBuffDamage(1'000'000, kNoEntity);
    }

    void settleAndShoot(const std::string& name) {
        run(1);
        shoot(name);
    }

    // Does not own the layer. A test that reads it after leaving the screen takes a Ref first.
    TwoTeamBattleLayer* m_layer = nullptr;
};

TEST_F(TwoTeamScreen, TheDisplayIsFilledFromBothSidesWithEachSidesWarriorMarked) {
    enter(processCompaignBattle({{"HeroArray", rivals()}}));
    // A display of its own, apart from the battle's, so the icons checked below come from this
    // updateInfo alone.
    const auto hud = make<TwoTeamMenuLayer>(MenuCallback(), MenuCallback());
    EXPECT_TRUE(std::ranges::any_of(hud->getChildren(), [](const Ref<Node>& node) {
        return node->getShownText() == "90";
    })) << "the clock starts at the fight's length";

    hud->updateInfo(m_battle->getHeroTeamEntity0()->getAllHeroEntityArray(),
                    m_battle->getHeroTeamEntity1()->getAllHeroEntityArray());
    ASSERT_EQ(hud->getHeroIcons(BattleSide::opponent).size(), 2u);
    // Looks only at the icon's direct children for the warrior's mark.
    const auto marked = [](const HeroBattleIcon* icon) {
        return std::ranges::any_of(icon->getChildren(),
                                   [](const Ref<Node>& node) { return node->getPictureName() == "battle_mt.png"; });
    };
    EXPECT_TRUE(marked(hud->findHeroIcon(BattleSide::opponent, 2))) << "the rivals' warrior";
    EXPECT_FALSE(marked(hud->findHeroIcon(BattleSide::opponent, 1)));
    EXPECT_EQ(hud->getHeroIcons(BattleSide::player).size(), 3u) << "the castellan and the formation";
    EXPECT_TRUE(marked(hud->findHeroIcon(BattleSide::player, 2))) << "the player's warrior";
    EXPECT_FALSE(marked(hud->findHeroIcon(BattleSide::player, 1)));
}

TEST_F(TwoTeamScreen, EveryHeroAppearsInABeamThatStaysAndTheCountDownFollows) {
    // Six rivals against three heroes: the sides differ in size, so a beam missing on the longer
    // side would show in the sum.
    SceneParams::Heroes crowd;
    for (int id = 11; id <= 16; ++id) crowd.emplace_back(hero(id, kMage));
    enter(processCompaignBattle({{"HeroArray", crowd}}));
    runUntil(State::countDown);
    const auto* number = dynamic_cast<const Armature*>(m_layer->getChildByTag(11000));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getBlend(), Blend{}) << "the count-down's numbers are drawn with the ordinary blend";
    runUntil(State::fight);
    run(3);
    // The beams are counted three seconds into the fight, long after the last hero has appeared.
    // Three heroes and six rivals make nine.
    int beams = 0;
    for (const Node* child : m_battle->getMap()->getMapItem()->getChildren())
        beams += child->getPictureName() == "herospawn_u";
    EXPECT_EQ(beams, m_battle->getHeroTeamEntity0()->getAllHeroEntityArray().size() + 6);
}

TEST_F(TwoTeamScreen, AnArenaWithoutDefendersIsWonAtOnceAndAWorseRankIsNoClimb) {
    enter(processCompaignBattle({{"HeroArray", SceneParams::Heroes{}}}));
    // The reply is queued before time moves on, because the battle ends and reports within the
    // first few steps. Going from rank 7 to 9 would be a climb of -2, and 0 is shown.
    replyNext(R"({"rank": 0, "breakInfo": {"beforeRank": 7, "afterRank": 9, "reward": 5}})");
    // 0.2 seconds leave no room for an intro or a count-down.
    EXPECT_LT(runUntil(State::ended), 0.2f);
    EXPECT_THAT(sent(), ElementsAre(testing::EndsWith("result=1")));
    run(1);
    shoot("rank-break");
    EXPECT_TRUE(shown("---") && shown("0") && shown("x5"));
}

TEST_F(TwoTeamScreen, ADoubleKnockOutIsADefeatWhoseHintLeadsToTheHeroes) {
    enter(processCompaignBattle({{"HeroArray", rivals()}}));
    runUntil(State::fight);
    // Both teams vanish between two steps, so the layer finds them empty at the same time and has
    // to choose; it reports 0.
    m_battle->getHeroTeamEntity0()->removeAllEntity();
    m_battle->getHeroTeamEntity1()->removeAllEntity();
    replyNext("{}");
    runUntil(State::ended);
    EXPECT_THAT(sent(), ElementsAre(testing::EndsWith("result=0")));
    run(1);
    // Holds the layer beyond the change of scene, so that its state can still be read after the
    // tap.
    const Ref<TwoTeamBattleLayer> layer = m_layer;
    tap("battle_btn_level_up.png");
    EXPECT_EQ(layer->getCompaignBattleState(), State::left);
    run(1);
    EXPECT_EQ(runningScreen(), SceneIdentifier::heroes);
}

TEST_F(TwoTeamScreen, TheArenasButtonsAndHintsComeInAtTheirFullSize) {
    enter(processCompaignBattle({{"HeroArray", rivals()}}));
    runUntil(State::fight);
    replyNext("{}");
    // One step longer than the fight's 90 seconds ends it by time, without playing it out.
    m_layer->update(90.5f);
    // Called for its delivery, not its result: the reply has to arrive before the result screen
    // opens.
    sent();
    for (const char* button : {"btn_quit_blue.png", "battle_btn_enhance.png"})
        EXPECT_GE(scaleAsItShows(button), 1) << button;
    EXPECT_GE(scaleAsItShows("battle_result_tips_1.png"), 1);
}

TEST_F(TwoTeamScreen, TheQuitButtonOfAMatchGrowsFromNothing) {
    // An empty record is enough: without formations, each round still has the castellan.
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>("{}"), false);
    enter(processTeamCompaignBattle(
        {{"heroArray1", rivals()}, {"heroArray2", rivals()}, {"heroArray3", rivals()}, {"oppServerId", 1}}));
    replyNext(R"({"addScore": 3})");
    // Two rounds lost by time decide the match. Waiting for the second fight also runs through the
    // first round's result, which closes by itself.
    for (int round = 1; round <= 2; ++round) {
        runUntil(State::fight);
        m_layer->update(90.5f);
    }
    sent();
    const float matchScale = scaleAsItShows("btn_quit_blue.png");
    EXPECT_GE(matchScale, 0);
    EXPECT_LT(matchScale, 1);
}

TEST_F(TwoTeamScreen, ARefusedReportOpensNoResult) {
    enter(processCompaignBattle({{"HeroArray", SceneParams::Heroes{}}}));
    // The code 2 refuses the report although the data holds a rank. The message is shown, the
    // battle's own red quit button stays, and the rank must not be stored.
    answerNext({.body = sealed(R"({"code": 2, "msg": "Too late", "data": {"rank": 4}})")});
    runUntil(State::ended);
    deliverAll();
    run(1);
    EXPECT_TRUE(shown("Too late") && shown("btn_quit_red.png"));
    EXPECT_FALSE(shown("btn_quit_blue.png"));
    EXPECT_NE(playerData()->getCompaignRank(), 4);
}

TEST_F(TwoTeamScreen, AReplyThatComesAfterLeavingIsOnlyStored) {
    enter(processCompaignBattle({{"HeroArray", rivals()}}));
    runUntil(State::fight);
    replyNext(R"({"rank": 4})");
    // Sends the report. The player then leaves before the reply is delivered, so it arrives when
    // there is no longer a battle to show a result on.
    m_layer->update(90.5f);
    m_layer->compaignRetun();
    deliverAll();
    EXPECT_EQ(playerData()->getCompaignRank(), 4);
    EXPECT_FALSE(shown("battle_fail_flag.png"));
}

TEST_F(TwoTeamScreen, AMatchIsLostWithItsSecondTimeOut) {
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>("{}"), false);
    enter(processTeamCompaignBattle(
        {{"heroArray1", rivals()}, {"heroArray2", rivals()}, {"heroArray3", rivals()}, {"oppServerId", 1}}));
    replyNext(R"({"addScore": -8})");
    // The third list of rivals stays unused: at 0:2 the match is over, and only then is a single
    // report sent for all the rounds.
    for (int round = 1; round <= 2; ++round) {
        runUntil(State::fight);
        m_layer->update(90.5f);
    }
    EXPECT_THAT(sent(), ElementsAre("logId=22&result=0"));
    settleAndShoot("match-lost");
    EXPECT_TRUE(shown("0:2") && shown("-8") && shown("team_compaign_lbl_fail.png"));
    EXPECT_EQ(colorOf("-8"), (Color3{255, 0, 0}));
    EXPECT_FALSE(shown("team_compaign_lbl_success.png"));
}

TEST_F(TwoTeamScreen, AnExpeditionReportsWhatEachSideHasLeft) {
    for (const char* json : {R"({"id": 1, "hero_id": 1, "position": 1, "blood": 5000})",
                             R"({"id": 2, "hero_id": 2, "position": 2, "blood": 10000})"})
        playerData()->setPlayerExpeditionHero(fromJson<PlayerExpeditionHero>(json));
    enter(processExpeditionBattle({{"HeroArray", rivals()}, {"expeditionId", 3}}));
    runUntil(State::countDown);
    // The warrior, hero 2, is the major hero and dies with full health on record, so the 0
    // reported for him comes from the battle. Hero 1 is unhurt and keeps the 5000 he came with.
    m_battle->getHeroTeamEntity0()->getMajorHeroEntity()->onBuffDamage(1'000'000, kNoEntity);
    wipeOut(m_battle->getHeroTeamEntity1());
    replyNext("{}");
    runUntil(State::ended);
    EXPECT_THAT(sent(), ElementsAre("expeditionId=3&win=1&heroId1=1&heroBlood1=5000&heroId2=2&heroBlood2=0"
                                    "&opponentId1=1&opponentBlood1=0&opponentId2=2&opponentBlood2=0"));
    settleAndShoot("expedition-victory");
    // One entry for each of the player's cards, true if it bears the sign of death. Cards without
    // a health title are passed over, as they share only the border.
    std::vector<bool> marked;
    for (Node* card : allShown("hero_border_2.png")) {
        if (!allShown("expediton_icon_blood_title.png", card).empty())
            marked.push_back(!allShown("expedition_icon_die.png", card).empty());
    }
    EXPECT_THAT(marked, ElementsAre(false, true)) << "hero 1 lives on with half its health, hero 2 has fallen";
    // The rivals fell during the count-down, so its remaining steps are still due when the battle
    // has ended.
    run(5);
    EXPECT_EQ(m_layer->getCompaignBattleState(), State::ended) << "the count-down must not start the fight again";
    const Ref<TwoTeamBattleLayer> layer = m_layer;
    tap("btn_quit_blue.png");
    EXPECT_EQ(layer->getCompaignBattleState(), State::left);
    run(1);
    EXPECT_EQ(runningScreen(), SceneIdentifier::expedition);
}

TEST_F(TwoTeamScreen, ADefeatOnTimeIsShownAsReportedEvenIfTheRivalsFellWithIt) {
    enter(processGuildCompaignBattle({{"HeroArray", rivals()}, {"oppServerId", 1}}));
    // The larger side sets the length, the same 2.4 seconds that three heroes need in a dungeon.
    // The tolerance allows for two steps of 0.05.
    EXPECT_NEAR(runUntil(State::countDown), 2.4f, 0.11f) << "three heroes against two";
    runUntil(State::fight);
    // The rivals are gone and the time is up in the same step. Time is decided first, so the
    // report says 0 and the screen has to agree with it.
    m_battle->getHeroTeamEntity1()->removeAllEntity();
    replyNext(R"({"addScore": -8})");
    m_layer->update(90.5f);
    EXPECT_THAT(sent(), ElementsAre("logId=22&result=0"));
    settleAndShoot("guild-campaign-defeat");
    EXPECT_TRUE(shown("guild_compaign_bg_lose.png") && shown("8") && shown("0"));
}

TEST_F(TwoTeamScreen, AMatchGoesOnUntilASideHasTwoRounds) {
    // Only the first formation is set; in the later rounds the castellan stands alone.
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"formation_1": "[2,3]"})"), false);
    enter(processTeamCompaignBattle({{"heroArray1", rivals()},
                                     {"heroArray2", rivals()},
                                     {"heroArray3", SceneParams::Heroes{}},
                                     {"oppServerId", 1}}));
    runUntil(State::countDown);
    shoot("round-banner");
    EXPECT_TRUE(shown("team_compaign_lbl_round_1.png") && shown("0:0"));
    runUntil(State::fight);
    // Lets some of the round's time pass, so that the clock has left 90 and a reset would be
    // noticed.
    run(1.5f);
    wipeOut(m_battle->getHeroTeamEntity1());
    runUntil(State::intro);
    EXPECT_FALSE(shown("90")) << "the clock keeps the round's time while its result shows";
    EXPECT_NEAR(runUntil(State::countDown), 5.6f, 0.11f) << "the round's result closes by itself";
    EXPECT_TRUE(shown("1:0") && shown("90"));
    EXPECT_TRUE(shown("team_compaign_lbl_round_2.png") && !shown("team_compaign_lbl_round_1.png"));

    runUntil(State::fight);
    // The same meeting of an empty side and a time-out as in the guild battle, here within a
    // single round: the round goes to the rivals.
    m_battle->getHeroTeamEntity1()->removeAllEntity();
    m_layer->update(90.5f);
    settleAndShoot("round-lost");
    EXPECT_TRUE(shown("1:1") && shown("battle_fail_flag.png")) << "the time-out holds over the win";

    // Queued before the tap, because the third round has no rivals: it is won without a fight and
    // the match reports at once.
    replyNext(R"({"addScore": 12})");
    // The button ends the round's result early; the first round's was left to close on its own.
    tap("team_compaign_btn_next.png");
    EXPECT_THAT(sent(), ElementsAre("logId=22&result=1")) << "the rival has no third team";
    settleAndShoot("match-won");
    EXPECT_TRUE(shown("2:1") && shown("+12") && shown("team_compaign_lbl_success.png"));
    EXPECT_EQ(colorOf("+12"), (Color3{0, 255, 0}));
}

}  // namespace
