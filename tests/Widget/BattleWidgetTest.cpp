/*
 * Puts the battle's bars, icons and buttons on a test scene, feeds them health, buffs or
 * cool-downs, lets time run, and checks which pictures and texts are then visible. The helpers
 * shown and shownIn find a node by its picture or text, the first anywhere and the second below a
 * given node, which matters when two widgets show the same thing. Many values sit exactly on a
 * limit and just beside it, so that a shifted comparison is caught. Run times are chosen a little
 * before or after a deadline, to leave room for whole frames.
 */
#include "AI/Buff/BuffKind.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/Preparation/BattleFiles.h"
#include "Widget/Battle/BattleSkillBtn.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Battle/BuffIcon.h"
#include "Widget/Battle/DBMBar.h"
#include "Widget/Battle/HeroBattleIcon.h"
#include "Widget/Battle/HeroResultItem.h"
#include "Widget/Battle/SkillDbmBar.h"
#include "support/ScreenFixture.h"

namespace {

/// A buff that does nothing but say where it came from.
class QuietBuff : public BuffNode {
public:
    // The kind, the sub id and the layer count are all that the tests tell buffs apart by; the
    // three actions stay empty so that no battle is needed.
    QuietBuff(const BuffKind& kind, int subId, int layers) : BuffNode(kind, {.subId = subId}) { setBuffLayers(layers); }
    void doStartAction() override {}
    void doUpdateAction(float) override {}
    void doEndAction() override {}
};

class BattleWidgets : public ScreenFixture {
protected:
    // Runs before each test's body, so both sets of files are loaded before a widget is created.
    BattleWidgets() {
        battleFiles::loadMission();
        battleFiles::loadBoss();
    }

    /// Whether the icon's low-health warning is playing, once it has had a frame to show.
    static bool warns(const Node* node) {
        // The warning is an animation and has no picture of its own until a frame has passed.
        run(0.1f);
        return warnsNow(node);
    }
    // Searches the tree from the top down. A hidden node ends the search below it, so a warning
    // under a hidden parent does not count as playing.
    static bool warnsNow(const Node* node) {
        if (!node->isVisible()) return false;
        if (node->getPictureName().starts_with("xueliangjingshi_")) return true;
        return std::ranges::any_of(node->getChildren(), [](const Ref<Node>& child) { return warnsNow(child.get()); });
    }

    // The health is set on the finished hero, in place of what creation gave it.
    static PlayerHero* heroWith(float health) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(121));
        hero->setRealHealthPoint(health);
        return hero;
    }
};

TEST_F(BattleWidgets, ABossThatLivesNeverReadsAsDead) {
    BossBloodBar* bar = scene()->add(BossBloodBar::create(10000, 0));
    EXPECT_TRUE(shown("100%"));
    bar->updateInfo(10000, 5);
    // 5 of 10000 is 0.05 percent. The bar takes that value at once, while the text is still a
    // whole number and reads 0%.
    EXPECT_FLOAT_EQ(bar->getHpPercent(), 0.05f) << "a new start is drawn as it is";
    EXPECT_TRUE(shown("0%"));
    bar->changeHpToValue(5);
    // The same 5 points, now set as a change, are written with one decimal and come out as 0.1%,
    // so that a living boss does not read as zero.
    EXPECT_TRUE(shown("0.1%"));
    bar->changeHpByValue(-50);
    // The loss of 50 is more than the 5 points left, and the text must stop at zero and not turn
    // negative.
    EXPECT_TRUE(shown("0.0%"));
}

TEST_F(BattleWidgets, ABossWarningShowsForAtLeastOneStep) {
    BossBloodBar* bar = scene()->add(BossBloodBar::create(100, 0));
    bar->setCd(-1, 0.5f);
    EXPECT_TRUE(shown("battle_boss_icon_2.png")) << "a warning that is already due shows at once";
    // The warning is to last 0.01 seconds, less than one step. It is still there after 0.15
    // seconds and gone a tenth later, so a short warning is not skipped altogether.
    bar->setCd(0, 0.01f);
    EXPECT_FALSE(shown("battle_boss_icon_2.png"));
    run(0.15f);
    EXPECT_TRUE(shown("battle_boss_icon_2.png"));
    run(0.1f);
    EXPECT_FALSE(shown("battle_boss_icon_2.png"));
}

TEST_F(BattleWidgets, TheBuildingsAlarmLastsThreeSecondsAfterTheLastBlow) {
    BuildBloodBar* bar = scene()->add(BuildBloodBar::create(1000, 0));
    // 1000 of 2000 moves the bar to 50, but the text keeps the 100% it was created with.
    bar->updateInfo(2000, 1000);
    EXPECT_EQ(bar->getHpPercent(), 50);
    EXPECT_TRUE(shown("100%")) << "a new start moves only the bar";
    EXPECT_FALSE(shown("jidibeigongji"));
    bar->changeHpToValue(1800);
    run(2);
    // A second blow after 2 seconds has to restart the alarm: 2.8 seconds later, 4.8 after the
    // first blow, it still shows. Another 0.6 makes 3.4 seconds since the last blow, and it is
    // gone.
    bar->changeHpToValue(1798);
    run(2.8f);
    // 1798 of 2000 is 89.9 percent; the text drops the fraction and does not round up to 90.
    EXPECT_TRUE(shown("89%"));
    EXPECT_TRUE(shown("jidibeigongji"));
    run(0.6f);
    EXPECT_FALSE(shown("jidibeigongji"));
}

TEST_F(BattleWidgets, AHerosIconKeepsTheHealthItWasGivenAndWarnsBelowAFifth) {
    // The value is in ten-thousandths, so a share of 0.25 gives 2500.
    EXPECT_EQ(HeroBattleIcon::create(HERO_STATE::expedition, heroWith(500), 0.25f)->getPecentageX(), 2500);
    EXPECT_EQ(HeroBattleIcon::create(HERO_STATE::expedition, heroWith(0), 0)->getPecentageX(), 0);

    HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(HERO_STATE::mission, heroWith(1000)));
    icon->changeHpToValue(200);
    EXPECT_TRUE(shown("battle_hero_hp_bar_2.png"));
    // 200 of 1000 is exactly a fifth and does not start the warning; 199 does. Back at 200 it goes
    // on, and only 201 ends it, so a limit reached from above and from below gives different
    // results.
    EXPECT_FALSE(warns(icon));
    icon->changeHpByValue(-1);
    EXPECT_TRUE(shown("battle_hero_hp_bar_3.png"));
    EXPECT_TRUE(warns(icon));
    icon->changeHpByValue(1);
    EXPECT_TRUE(warns(icon)) << "exactly a fifth leaves the warning as it was";
    icon->changeHpByValue(1);
    EXPECT_FALSE(warns(icon));
    icon->changeHpToValue(0);
    // In a mission, health that arrives after death is ignored: the icon stays dead and its bar at
    // 0.
    icon->changeHpToValue(800);
    EXPECT_TRUE(shown("icon_die.png"));
    EXPECT_EQ(icon->getPecentageX(), 0);
}

TEST_F(BattleWidgets, InADungeonTheFallenComeBackWithTheHealthOfTheirRevival) {
    HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(HERO_STATE::dungeon, heroWith(1000)));
    icon->changeHpToValue(0);
    // The countdown to revival reads 60 at this point; the next run takes the time since death to
    // 60.1 seconds.
    run(1.9f);
    EXPECT_TRUE(shown("60"));
    run(58.2f);
    icon->changeHpToValue(1000);
    // New health does not bring the hero back at once. The icon still counts as dead and turns
    // alive within the next 2 seconds, with the bar filled by the 1000 points.
    EXPECT_FALSE(icon->isAlive());
    run(2);
    EXPECT_TRUE(icon->isAlive());
    EXPECT_EQ(static_cast<ProgressTimer*>(shown("battle_hero_hp_bar_1.png"))->getPercentage(), 100);
}

TEST_F(BattleWidgets, OutsideAMissionARevivedHeroShowsNoKillMark) {
    for (const HERO_STATE state : {HERO_STATE::dungeon, HERO_STATE::mission}) {
        HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(state, heroWith(1000)));
        // The short revival time of 1 lets the 2.1 seconds below cover the whole return. The death
        // mark must go in both states, while the kill mark may be there only in a mission.
        icon->setDeath(1);
        EXPECT_TRUE(shownIn(icon, "icon_die.png"));
        run(2.1f);
        ASSERT_TRUE(icon->isAlive());
        EXPECT_FALSE(shownIn(icon, "icon_die.png"));
        EXPECT_EQ(shownIn(icon, "icon_kill.png") != nullptr, state == HERO_STATE::mission);
        icon->removeFromParent();
    }
}

TEST_F(BattleWidgets, BuffsStackAndOnlyTheNewestFourShow) {
    const BuffKind stacking{.superpose = BuffSuperpose::sideBySide};
    BuffRow* row = make<BuffRow>();
    row->addBuff(QuietBuff(stacking, 10, 3));
    row->addBuff(QuietBuff(stacking, 10, 2));
    // Buffs of one sub id share an icon: 3 and 2 layers make 5, and taking 2 away leaves 3.
    row->removeBuff(QuietBuff(stacking, 10, 2));
    // New icons go to the front, so the last one is the oldest.
    const BuffIcon* oldest = row->getIcons().back();
    EXPECT_EQ(oldest->getLayers(), 3);

    // Four newer icons push the oldest out of sight, but it stays in the row. When number 12 goes,
    // four are left and it shows again.
    for (int subId = 11; subId <= 14; ++subId) row->addBuff(QuietBuff(stacking, subId, 1));
    EXPECT_FALSE(oldest->isVisible());
    row->removeBuff(QuietBuff(stacking, 12, 1));
    EXPECT_TRUE(oldest->isVisible());
}

TEST_F(BattleWidgets, BuffsAndDebuffsKeepToTheirRowsAndLayersGoWithTheirLast) {
    HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(HERO_STATE::mission, heroWith(1000)));
    const BuffKind good{.buffClass = BuffClass::buff};
    const BuffKind bad{.buffClass = BuffClass::debuff};
    const QuietBuff boon(good, 10, 1);
    const QuietBuff bane(bad, 11, 1);
    icon->addBuff(&boon);
    icon->addBuff(&bane);
    /// The height of the row of each buff icon that shows one of the two.
    const auto rowsOf = [&] {
        std::vector<std::pair<int, float>> rows;
        std::function<void(const Node*)> visit = [&](const Node* node) {
            if (const auto* shown = dynamic_cast<const BuffIcon*>(node)) {
                // Notes 10 for the buff and 11 for the debuff; 0 would betray an icon that shows
                // neither. The height is that of the parent, because the row and not the icon
                // tells the two kinds apart.
                rows.emplace_back(shown->shows(boon)   ? 10
                                  : shown->shows(bane) ? 11
                                                       : 0,
                                  shown->getParent()->getPositionY());
            }
            // Goes on below buff icons too, so that an icon at any depth is found.
            for (const Ref<Node>& child : node->getChildren()) visit(child.get());
        };
        visit(icon);
        return rows;
    };
    EXPECT_THAT(rowsOf(), testing::UnorderedElementsAre(std::pair(10, 60.0f), std::pair(11, 30.0f)));
    icon->removeBuff(&bane);
    EXPECT_THAT(rowsOf(), testing::ElementsAre(std::pair(10, 60.0f)));

    BuffRow* row = make<BuffRow>();
    const BuffKind renewed{.superpose = BuffSuperpose::addLayers};
    row->addBuff(QuietBuff(renewed, 12, 3));
    row->addBuff(QuietBuff(renewed, 12, 5));
    // This kind replaces the count: 3 renewed with 5 gives 5, not 8.
    EXPECT_EQ(row->getIcons().at(0)->getLayers(), 5) << "a renewal takes the new count";
    const BuffKind stacking{.superpose = BuffSuperpose::sideBySide};
    row->addBuff(QuietBuff(stacking, 13, 2));
    row->removeBuff(QuietBuff(stacking, 13, 2));
    // Taking 2 of 2 layers leaves none, so only the renewed buff's icon remains.
    EXPECT_EQ(row->getIcons().size(), 1u) << "the last layers take the icon with them";
}

TEST_F(BattleWidgets, AHerosHealthBarTurnsAtHalfAndAtAFifth) {
    HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(HERO_STATE::mission, heroWith(1000)));
    // Each limit belongs to the fuller bar: 500 of 1000 still has the first picture and 499 the
    // second, 200 still the second and 199 the third. Health never reaches 0 here, since a dead
    // icon takes no further changes.
    const std::pair<float, const char*> bars[] = {{500, "battle_hero_hp_bar_1.png"},
                                                  {499, "battle_hero_hp_bar_2.png"},
                                                  {200, "battle_hero_hp_bar_2.png"},
                                                  {199, "battle_hero_hp_bar_3.png"}};
    for (const auto& [health, bar] : bars) {
        icon->changeHpToValue(health);
        EXPECT_TRUE(shownIn(icon, bar)) << health;
    }
}

TEST_F(BattleWidgets, AHerosIconAddsUpItsKills) {
    HeroBattleIcon* icon = scene()->add(HeroBattleIcon::create(HERO_STATE::mission, heroWith(1000)));
    EXPECT_TRUE(shownIn(icon, "0") && shownIn(icon, "icon_kill.png"));
    icon->addKill(1);
    icon->addKill(2);
    // The second call adds to the first, 1 and 2 making 3; it does not replace it.
    EXPECT_EQ(icon->getKill(), 3);
    EXPECT_TRUE(shownIn(icon, "3"));
}

TEST_F(BattleWidgets, ASkillCoolsDownOnlyWhileTheBattleRuns) {
    BattleSkillBtn* button = scene()->add(BattleSkillBtn::create(100));
    button->setCD();
    EXPECT_TRUE(shown("20"));
    run(19);
    Notifications::post(Topic::kBattlePause);
    // These 5 seconds must not count. With them the 20 seconds would be over; without them 19 have
    // passed, and the 1.3 after the pause complete the time.
    run(5);
    EXPECT_TRUE(button->inCD());
    Notifications::post(Topic::kBattleResume);
    run(1.3f);
    EXPECT_FALSE(button->inCD());

    // Skill 109 has no row to give it a time and falls back to 120 seconds.
    scene()->add(BattleSkillBtn::create(109))->setCD();
    EXPECT_TRUE(shown("120")) << "a skill without a row";
}

TEST_F(BattleWidgets, ACoolingSkillFillsItsDialAndCountsDownItsSeconds) {
    const auto dialOf = [](const BattleSkillBtn* button) {
        for (const Ref<Node>& child : button->getChildren()) {
            if (const auto* timer = dynamic_cast<const ProgressTimer*>(child.get())) return timer;
        }
        // The cast gives both returns the same type, which a lambda without a stated result type
        // requires.
        return static_cast<const ProgressTimer*>(nullptr);
    };
    BattleSkillBtn* button = scene()->add(BattleSkillBtn::create(100));
    BattleSkillBtn* switchedOff = scene()->add(BattleSkillBtn::create(100));
    button->setCD();
    switchedOff->setCD();
    // Switched off after its cool-down has begun, so the time must run out while the button is
    // off.
    switchedOff->setOn(false);
    const auto dial = [&] { return dialOf(button); };
    ASSERT_TRUE(dial());
    EXPECT_EQ(dial()->getPercentage(), 0);
    // Half of the 20 seconds: the dial stands near 50 and the text at 10. The next run takes the
    // total to 20.55.
    run(10.05f);
    EXPECT_NEAR(dial()->getPercentage(), 50, 1);
    EXPECT_TRUE(shownIn(button, "10"));
    run(10.5f);
    EXPECT_FALSE(button->inCD());
    EXPECT_EQ(dial()->getPercentage(), 100);
    // Neither of the last numbers may be left standing once the skill is ready.
    EXPECT_FALSE(shownIn(button, "0") || shownIn(button, "1"));
    EXPECT_TRUE(dialOf(switchedOff)->isVisible()) << "the end of a cool-down brings the colour back";
}

TEST_F(BattleWidgets, ACastellanSkillsBarEndsOnceAndThenStandsStill) {
    const struct {
        int skillId;
        float lasting;
    } cases[] = {{200, 6}, {300, 8}, {100, 0}};
    // The third case lasts no time at all, so the check that the bar has not ended yet is left out
    // for it.
    for (const auto& [skillId, lasting] : cases) {
        CastellanSkillDBM* bar = scene()->add(CastellanSkillDBM::create());
        bar->updateInfo(skillId);
        int ends = 0;
        bar->setTarget([&ends](DBMBar*) { ++ends; });
        if (lasting > 0) {
            run(lasting - 0.5f);
            EXPECT_EQ(ends, 0) << skillId;
        }
        // Longer than the longest bar, so the time goes on well past the end; a bar that kept
        // reporting would raise the count above 1.
        run(10);
        EXPECT_EQ(ends, 1) << skillId << ": a bar that its owner keeps ends only once";
        EXPECT_TRUE(shown("0.0")) << skillId;
        // Takes the bar and its text away before the next round, so that the next 0.0 found is
        // that bar's own.
        bar->removeFromParent();
    }
}

TEST_F(BattleWidgets, AnEnrageBarKeepsItsLastCountWhileItLingers) {
    // The bar runs out after 0.25 seconds. At 0.5 its background is still on show, and its text
    // must not have jumped to zero.
    scene()->add(SkillDbmBar::create(SKILL_DBM_TYPE::enrage))->setKB(0.25f);
    run(0.5f);
    EXPECT_TRUE(shown("battle_dungeon_dbm_bg_1.png"));
    EXPECT_FALSE(shown("0.00s"));
}

TEST_F(BattleWidgets, AWarningBarIsMadeOnlyForItsThreeKinds) {
    for (const auto kind : {SKILL_DBM_TYPE::enrage, SKILL_DBM_TYPE::skill, SKILL_DBM_TYPE::health}) {
        const SkillDbmBar* bar = SkillDbmBar::create(kind);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->getSkillDbmType(), kind);
    }
    // Creation gives null for the kind none, whereas a bar made without create exists and reports
    // that kind.
    EXPECT_FALSE(SkillDbmBar::create(SKILL_DBM_TYPE::none));
    EXPECT_EQ(make<SkillDbmBar>()->getSkillDbmType(), SKILL_DBM_TYPE::none);
}

TEST_F(BattleWidgets, AWarningEndsOnceShortlyAfterItHasFilled) {
    std::vector<SkillDbmBar*> ended;
    SkillDbmBar* byHealth = scene()->add(SkillDbmBar::create(SKILL_DBM_TYPE::health));
    SkillDbmBar* byTime = scene()->add(SkillDbmBar::create(SKILL_DBM_TYPE::skill));
    for (SkillDbmBar* bar : {byHealth, byTime}) bar->setCB([&ended](SkillDbmBar* which) { ended.push_back(which); });

    byTime->setCD("Slam", 701, 1);
    // Here the bar fills as health falls from 1000 to 500: 750 is halfway and gives 50, and 500
    // fills it.
    byHealth->setHp("Roar", 701, 1000, 500);
    byHealth->updateHpInfo(750);
    EXPECT_EQ(byHealth->getPercentage(), 50);
    byHealth->updateHpInfo(500);
    run(0.5f);
    // The health bar is already full, but its end is announced only after a delay longer than this
    // half second.
    EXPECT_TRUE(ended.empty());
    // A further loss after the bar has filled must not bring a second announcement.
    byHealth->updateHpInfo(400);
    run(3);
    // The health bar filled at once and the timed one after a second, so the health bar comes
    // first although the other was set up before it.
    EXPECT_THAT(ended, testing::ElementsAre(byHealth, byTime));
}

TEST_F(BattleWidgets, ACountedWarningFillsWithTheTimeThatHasPassed) {
    SkillDbmBar* bar = scene()->add(SkillDbmBar::create(SKILL_DBM_TYPE::skill));
    bar->setCD("Slam", 701, 4);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_TRUE(shown("4.00s"));
    run(1);
    // One second of 4 is a quarter; the tolerance of 2 allows for time passing in whole frames.
    EXPECT_NEAR(bar->getPercentage(), 25, 2);
    run(1);
    EXPECT_NEAR(bar->getPercentage(), 50, 2);
}

TEST_F(BattleWidgets, AHerosCardRunsThroughEveryLevelGained) {
    PlayerHero* before = heroWith(1);
    before->setLevel(1);
    PlayerHero* after = heroWith(1);
    after->setLevel(3);
    // The middle between the entries for levels 2 and 3 puts the hero halfway through its last
    // level, so the bar should come to rest near 50.
    after->setLevelExp((masterData()->getExpInfo(2)->getHero() + masterData()->getExpInfo(3)->getHero()) / 2);

    HeroResultItem* card = scene()->add(HeroResultItem::create());
    card->updateInfo(before, after);
    card->showExpInfo(0);
    // Far enough for the first level gained but not the second: the card has to pass through 2 on
    // its way from 1 to 3.
    run(1.5f);
    EXPECT_TRUE(shown("2"));
    EXPECT_TRUE(shown("icon_level_up.png"));
    run(4);
    EXPECT_TRUE(shown("3"));
    const float percentage = static_cast<ProgressTimer*>(shown("exp_bar_2.png"))->getPercentage();
    EXPECT_GE(percentage, 50);
    // The bar moves in steps of 80/33, about 2.42, so it may stop anywhere from 50 up to just
    // under 52.42.
    EXPECT_LT(percentage, 50 + 80.0f / 33) << "the last step may pass the new share";
}

}  // namespace
