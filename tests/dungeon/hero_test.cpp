/*
 * Drives the hero through whole game frames on a DungeonScene and checks hunger, levelling, coins,
 * healing, death, the exit and the pause after an item. The tests set HeroMgr's dataHero or the
 * hero's timers and position directly, advance with step or stepUntil at 30 frames per second,
 * then read back the state, the log lines and the floating numbers. HeroMgr holds the figures,
 * hero() the body and its timers, and GameMgr the current floor. Frame counts are chosen to land
 * just before and just after an event, so a change in timing shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "save/SaveMgrValues.hpp"

namespace delve::testing {
namespace {

class Hero : public DungeonScene {
  protected:
    void SetUp() override { StartQuiet(); }

    // Reads the entry back through SaveMgr instead of looking at GameMgr's live dataCommon, so a
    // test can tell a floor that was saved from one that only changed in memory.
    static DataCommon savedCommon() {
        return SaveMgr::Inst()->loadData("DATA_COMMON", DataCommon{});
    }
};

TEST_F(Hero, HungerTicksPastTheIntervalDropTheOvershootAndStarveWhenEmpty) {
    HeroMgr& mgr = heroMgr();
    mgr.dataHero.heroStomach = 1;
    mgr.dataHero.heroHp = 50;
    hero().stomachTimer = 0.0f;
    // 4 s at 30 frames per second: the tick comes on the first frame past 4 s.
    step(120);
    EXPECT_EQ(mgr.dataHero.heroStomach, 1);
    step(1);
    EXPECT_EQ(mgr.dataHero.heroStomach, 0) << "the last point still heals";
    EXPECT_EQ(mgr.dataHero.heroHp, 52);
    EXPECT_FLOAT_EQ(hero().stomachTimer, 0.0f) << "the overshoot is dropped";
    const std::size_t lines = logLines().size();
    // With the timer back at zero and no remainder carried over, the second tick again needs 121
    // frames: 120 leave health at 52, and one more takes it to 51.
    step(120);
    EXPECT_EQ(mgr.dataHero.heroHp, 52);
    step(1);
    EXPECT_EQ(mgr.dataHero.heroStomach, 0);
    EXPECT_EQ(mgr.dataHero.heroHp, 51);
    ASSERT_EQ(logLines().size(), lines + 1);
    EXPECT_EQ(logLines().back(), "Starving! Took 1 damage");
    const std::vector<std::string> shown = numbers();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "<#f00>1"), shown.end());
}

// The hunger rule runs first: when it kills him, neither the walk nor the pause's countdown
// runs in that frame.
TEST_F(Hero, StarvingToDeathStillsTheWalkAndThePauseOfThatFrame) {
    HeroMgr& mgr = heroMgr();
    hero().speed = 1.0f;
    // Without a pause the hero would have walked in the fatal frame, so that round guards the
    // position; with 0.4 s left the countdown would have run, so that round guards stopTimer.
    for (const float pause : {0.0f, 0.4f}) {
        SCOPED_TRACE(pause);
        mgr.InitHeroStatus();
        mgr.dataHero.heroStomach = 0;
        mgr.dataHero.heroHp = 1;
        step(1);
        const float x = hero().transform().position().x;
        ASSERT_GT(x, -2.8f) << "he walks while he lives";
        hero().stopTimer = pause;
        // Puts the clock right at the interval, so the time added by the next frame carries it
        // over and the tick takes his last health point.
        hero().stomachTimer = mgr.GetStomachSpeed();
        step(1);
        EXPECT_FALSE(hero().isAlive);
        EXPECT_EQ(hero().transform().position().x, x);
        EXPECT_EQ(hero().stopTimer, pause);
    }
}

TEST_F(Hero, RingsStretchTheHungerClock) {
    HeroMgr& mgr = heroMgr();
    wear(AccType::savingStomach);
    wear(AccType::autoHeal, 3);
    mgr.dataHero.heroHp = 50;
    hero().stomachTimer = 0.0f;
    // 450 frames are 15 s, and the 35 that follow bring the total to about 16.2 s, enough for one
    // tick at 16 s but not for two. The gain is therefore a single 2 + 3 = 5.
    step(30 * 15);
    EXPECT_EQ(mgr.dataHero.heroHp, 50) << "no tick within 16 s";
    step(35);
    EXPECT_EQ(mgr.dataHero.heroHp, 55) << "2 plus the autoHeal level";
}

TEST_F(Hero, SeveralLevelsAtOnceWriteOneLineAndDoNotHeal) {
    HeroMgr& mgr = heroMgr();
    mgr.InitHeroStatus();
    // Reaching a threshold exactly is enough: 30 experience meets the third one and gives level 4.
    mgr.AddExp(30);  // thresholds 10, 20, 30: level 4
    ASSERT_EQ(mgr.dataHero.heroLv, 4);
    EXPECT_EQ(mgr.heroAtk, 9);
    const int hp = mgr.dataHero.heroHp;
    const std::size_t lines = logLines().size();
    mgr.AddExp(25);  // 55 passes rows 4 and 5: level 6
    EXPECT_EQ(mgr.dataHero.heroLv, 6);
    ASSERT_EQ(logLines().size(), lines + 1);
    EXPECT_EQ(logLines().back(), "Level up to 6");
    EXPECT_EQ(mgr.dataHero.heroHp, hp) << "a level-up does not heal";
    EXPECT_EQ(mgr.GetMaxHp(), 150);
    EXPECT_EQ(mgr.heroAtk, 11);
    EXPECT_EQ(mgr.heroDef, 10);
    // From here gains are doubled: 5 counts as 10, which takes 55 to 65. The huge gain after it
    // must stop at MAXExp, and the level at the table's last row.
    wear(AccType::manyExp);
    mgr.AddExp(5);
    EXPECT_EQ(mgr.dataHero.heroExp, 65);
    mgr.AddExp(1000000000);
    EXPECT_EQ(mgr.dataHero.heroExp, HeroMgr::MAXExp);
    EXPECT_EQ(mgr.dataHero.heroLv, 10) << "the last row";
}

TEST_F(Hero, CoinsOnTheFieldAreDoubledOrConvertedByRings) {
    struct Case {
        std::vector<AccType> rings;
        int coins, exp, hp, stomach;
    };
    // Doubling comes before conversion: with manyMoney and coinToHp, 7 coins become 14 and all 14
    // turn into health. With manyMoney, coinToExp and manyExp, 7 doubles to 14 and the experience
    // doubles again to 28. Two converters do not share the coins; each gives the full 7 and none
    // reach the purse.
    const std::vector<Case> cases = {
        {{}, 7, 0, 0, 0},
        {{AccType::manyMoney}, 14, 0, 0, 0},
        {{AccType::manyMoney, AccType::coinToHp}, 0, 0, 14, 0},
        {{AccType::coinToExp, AccType::manyExp}, 0, 14, 0, 0},
        {{AccType::manyMoney, AccType::coinToExp, AccType::manyExp}, 0, 28, 0, 0},
        {{AccType::coinToFood, AccType::coinToHp}, 0, 0, 7, 7},
    };
    HeroMgr& mgr = heroMgr();
    for (const Case& c : cases) {
        mgr.InitHeroStatus();
        takeOffRings();
        for (AccType r : c.rings)
            wear(r);
        // Coins outlast even the hero's death, so each case empties the purse itself.
        mgr.setCoin(0);
        // Starting low leaves room under the maximums, so the largest gain here, 14, is not cut
        // short.
        mgr.dataHero.heroHp = 10;
        mgr.dataHero.heroStomach = 10;
        mgr.pickUpCoin(7);
        EXPECT_EQ(mgr.dataHero.heroCoin, c.coins) << c.rings.size() << " rings";
        EXPECT_EQ(mgr.dataHero.heroExp, c.exp);
        EXPECT_EQ(mgr.dataHero.heroHp, 10 + c.hp);
        EXPECT_EQ(mgr.dataHero.heroStomach, 10 + c.stomach);
    }
}

TEST_F(Hero, HealingAndFoodShowTheAmountGivenNotTheAmountGained) {
    HeroMgr& mgr = heroMgr();
    mgr.dataHero.heroHp = mgr.GetMaxHp() - 5;
    mgr.HealHp(50, true);
    EXPECT_EQ(mgr.dataHero.heroHp, mgr.GetMaxHp());
    EXPECT_EQ(logLines().back(), "Healed 50");
    mgr.dataHero.heroStomach = 90;
    mgr.GiveFood(30, false);
    EXPECT_EQ(mgr.dataHero.heroStomach, 100);
    EXPECT_EQ(logLines().back(), "Ate 30") << "food always tells";
    std::vector<std::string> shown = numbers();
    // Only the set of numbers matters, not the order in which they appeared; sorting puts the
    // green 50 before the yellow 30.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"<#0f0>50", "<#ff0>30"}));
}

TEST_F(Hero, DeathWaitsThreeSecondsThenAFreshHeroStartsOnTheRestartFloor) {
    GameMgr& game = *GameMgr::Inst();
    HeroMgr& mgr = heroMgr();
    mgr.setRestartFloorNum(3);
    game.dataCommon.crntFloor = 7;
    // Raises him to level 6, so that level 1 and zero experience after the restart prove a real
    // reset.
    mgr.AddExp(55);
    mgr.setCoin(40);
    hero().transform().setPosition(engine::Vec3(0.5f, 0.0f, -1.0f));
    mgr.ForceReturn();
    EXPECT_FALSE(hero().isAlive);
    EXPECT_FALSE(hero().heroAlive->activeSelf());
    EXPECT_TRUE(hero().heroDead->activeSelf());
    EXPECT_EQ(savedCommon().crntFloor, 3) << "saved at death, already on the restart floor";
    EXPECT_EQ(game.dataCommon.bestFloor, 7);
    // Three seconds of game time, then the first half of the fade.
    step(89);
    EXPECT_FALSE(battle().isFading());
    step(1);
    EXPECT_TRUE(battle().isFading());
    EXPECT_FALSE(hero().isAlive);
    ASSERT_TRUE(stepUntil([&] { return hero().isAlive; }, 20));
    EXPECT_EQ(game.dataCommon.crntFloor, 3);
    EXPECT_EQ(mgr.dataHero.heroLv, 1);
    EXPECT_EQ(mgr.dataHero.heroExp, 0);
    EXPECT_EQ(mgr.dataHero.heroHp, mgr.GetMaxHp());
    EXPECT_EQ(mgr.dataHero.heroStomach, 100);
    EXPECT_EQ(mgr.dataHero.heroCoin, 40) << "coins stay";
    EXPECT_EQ(hero().transform().localPosition(), engine::Vec3(-2.8f, 0.0f, -1.0f));
    EXPECT_TRUE(hero().heroAlive->activeSelf());
    EXPECT_EQ(logPnl().logStr[0], "") << "the log starts afresh";
    EXPECT_FALSE(enemies().empty()) << "the floor is filled by the table";
}

TEST_F(Hero, TheRestartFloorIsNeverBelowOne) {
    HeroMgr& mgr = heroMgr();
    // Zero and negative requests are raised to 1, while 1 and 57 are kept as asked.
    for (auto [asked, kept] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {-5, 1}, {57, 57}}) {
        mgr.setRestartFloorNum(asked);
        EXPECT_EQ(mgr.dataHero.restartFloor, kept) << asked;
    }
}

TEST_F(Hero, TheExitLeadsThroughTheFadeOntoTheNextFloorAndSavesIt) {
    GameMgr& game = *GameMgr::Inst();
    game.dataCommon.crntFloor = 4;
    hero().speed = 1.0f;
    // Places him a short walk from the exit, so he reaches it by his own movement within the 60
    // frames allowed.
    hero().transform().setPosition(engine::Vec3(2.5f, 0.0f, -1.0f));
    ASSERT_TRUE(stepUntil([&] { return battle().isFading(); }, 60));
    EXPECT_LT(hero().transform().position().x, -2.0f) << "back at the entrance at once";
    EXPECT_EQ(game.dataCommon.crntFloor, 4) << "the floor changes while the screen is black";
    // The order matters: first the fade starts and he is moved back, then the floor number goes
    // up, and the saved copy must already agree with it.
    ASSERT_TRUE(stepUntil([&] { return game.dataCommon.crntFloor == 5; }, 20));
    EXPECT_EQ(savedCommon().crntFloor, 5);
    EXPECT_FALSE(enemies().empty());
    for (EnemyCtrl* e : enemies())
        EXPECT_TRUE(e->Id == 0 || e->Id == 405) << "row 0, or the chicken";
    EXPECT_TRUE(stepUntil([&] { return !battle().isFading(); }, 20));
}

TEST_F(Hero, AfterAnItemHePausesButStillFights) {
    hero().speed = 1.0f;
    const float x = hero().transform().position().x;
    hero().DoStop();
    // He must stand still for 14 frames and have moved by the 18th, which puts the end of the
    // pause between about 0.47 and 0.6 s.
    step(14);
    EXPECT_FLOAT_EQ(hero().transform().position().x, x);
    step(4);
    EXPECT_GT(hero().transform().position().x, x);
    EnemyCtrl& e = oneEnemy(1, hero().transform().position().x + 0.6f);
    // Plenty of health, so a hit shows as a loss without killing the target.
    e.Hp = 1000;
    e.AtkFrq = 0.0f;
    hero().DoStop();
    // Three frames lie well inside the 14 he is known to stand still, so the damage must have been
    // dealt during the pause.
    step(3);
    EXPECT_LT(e.Hp, 1000);
}

}  // namespace
}  // namespace delve::testing
