/*
 * Tests the damage rules in both directions, the rhythm of attacks, and what a kill leaves behind.
 * Each test starts on a quiet field with abilities off, places its own enemies and overwrites
 * their hit points, defence and attack interval. Results are read from hit points, floating
 * numbers, log lines and the pools. Times are counted in frames of 1/30 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/bossStatus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Slider.hpp"

namespace delve::testing {
namespace {

class Combat : public DungeonScene {
  protected:
    void SetUp() override { StartQuiet(); }

    // What `act` added to the floating numbers, sorted.
    template <class Act>
    static std::vector<std::string> newNumbers(Act act) {
        std::vector<std::string> before = numbers();
        act();
        std::vector<std::string> after = numbers();
        // One old number cancels one equal new number, so an 18 already on screen does not hide
        // two fresh ones. Old numbers that have vanished meanwhile are passed over.
        for (const std::string& n : before) {
            if (auto it = std::find(after.begin(), after.end(), n); it != after.end())
                after.erase(it);
        }
        // Digits sort before the < of a colour tag, so plain numbers come first in the expected
        // lists.
        std::sort(after.begin(), after.end());
        return after;
    }

    // An enemy just in front of the hero that nothing kills by accident.
    EnemyCtrl& sturdyEnemyInReach() {
        // With this defence an attack of 6 costs the enemy a single hit point, so it outlasts the
        // test.
        EnemyCtrl& e = oneEnemy(1, hero().transform().position().x + 0.6f);
        e.Hp = 1000000;
        e.Def = 1000000;
        return e;
    }

    // Counts the hits logged from line fromLine on; callers pass the log size taken before the
    // action, which is never past the end.
    int hitsTaken(std::size_t fromLine) const {
        const auto& lines = logLines();
        return static_cast<int>(
            std::count_if(lines.begin() + static_cast<long>(fromLine), lines.end(),
                          [](const std::string& l) { return l.starts_with("Took "); }));
    }
};

TEST_F(Combat, EnemiesTakeTheNormalPartThroughDefenceAndATenthForMultiHits) {
    struct Case {
        int def, normal, trueDmg;
        bool multi;
        int loss;
        std::string shown;
    };
    // The normal part is the attack squared over twice the defence, rounded up: 10 against 3 gives
    // 100 / 6, so 17. Multi-hit rows have no normal part, which leaves the rounding of the tenth
    // to be seen alone: 0.5 gives 0, 1.5 and 2.5 give 2, and 3.5 gives 4.
    const std::vector<Case> cases = {
        {3, 10, 0, false, 17, "17"},               // ⌈100 / 6⌉
        {100, 1, 0, false, 1, "1"},                // ⌈0.005⌉
        {3, 10, 5, false, 22, "22"},               // the true part is added whole
        {1, 0, 5, true, 0, "<#aaa>0"},             // a tenth of 5, ties to even
        {1, 0, 15, true, 2, "<#aaa>2"},            //
        {1, 0, 25, true, 2, "<#aaa>2"},            //
        {1, 0, 35, true, 4, "<#aaa>4"},            //
        {0, 5, 0, false, 999999999, "999999999"},  // no defence: the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EnemyCtrl& e = oneEnemy(1);
        // Two billion still fits in an int and leaves the enemy alive after the capped blow.
        e.Hp = 2000000000;
        e.Def = c.def;
        const auto shown = newNumbers([&] { e.TakeDmg(c.normal, c.trueDmg, c.multi); });
        EXPECT_EQ(e.Hp, 2000000000 - c.loss);
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    }
}

TEST_F(Combat, TheHeroTakesAtLeastOnePlusTheTruePart) {
    struct Case {
        int resist, normal, trueDmg, loss;
    };
    // The hero's formula is 0.2 times the attack squared over the resistance, rounded up and at
    // least 1, before the true part is added.
    const std::vector<Case> cases = {
        {4, 10, 0, 5},     // ⌈0.2 × 100 / 4⌉
        {1000, 10, 0, 1},  // 0.02 rounds up to 1
        {5, 0, 0, 1},      // even nothing costs 1
        {5, 0, 7, 8},      // the true part on top
    };
    for (const Case& c : cases) {
        heroMgr().heroDef = c.resist;  // nothing worn: the drawn resistance is the base
        // Refilled for each case so that the losses do not add up.
        heroMgr().dataHero.heroHp = 100;
        const std::size_t lines = logLines().size();
        const auto shown = newNumbers([&] { hero().TakeDmg(c.normal, c.trueDmg); });
        EXPECT_EQ(heroMgr().dataHero.heroHp, 100 - c.loss) << c.normal << " vs " << c.resist;
        EXPECT_EQ(shown, std::vector<std::string>{"<#f00>" + std::to_string(c.loss)});
        ASSERT_EQ(logLines().size(), lines + 1);
        EXPECT_EQ(logLines().back(), "Took " + std::to_string(c.loss) + " damage");
    }
}

TEST_F(Combat, GivingUpCostsNinetyNineThousandNineHundredNinetyNineAndKills) {
    heroMgr().dataHero.heroHp = 100;
    heroMgr().ForceReturn();
    EXPECT_EQ(logLines().back(), "The hero died");
    // Giving up goes through the ordinary damage log: first the hit, then the death.
    EXPECT_EQ(logLines()[logLines().size() - 2], "Took 99999 damage");
    // The loss is far larger than the 100 he had, yet his health stops at 0.
    EXPECT_EQ(heroMgr().dataHero.heroHp, 0);
    EXPECT_FALSE(hero().isAlive);
    EXPECT_EQ(journal().deaths, 1);
    // A dead hero ignores hits, and giving up again does nothing.
    const std::size_t lines = logLines().size();
    hero().TakeDmg(50, 0);
    heroMgr().ForceReturn();
    EXPECT_EQ(logLines().size(), lines);
    EXPECT_EQ(journal().deaths, 1);
}

TEST_F(Combat, TheHeroSwingsOncePerAttackIntervalAtWhatStandsInFront) {
    EnemyCtrl& e = sturdyEnemyInReach();
    // An interval of zero means the enemy never attacks, so the hero is not hurt while his swings
    // are counted.
    e.AtkFrq = 0.0f;
    e.Def = 1;
    e.Hp = 1000000;
    // 60 frames of 0.2-s swings: one every six or seven frames, never more often.
    step(60);
    const int swings = (1000000 - e.Hp) / 18;  // attack 6 against defence 1: ⌈36 / 2⌉
    // No remainder means that the loss is made up of whole blows of 18.
    EXPECT_EQ((1000000 - e.Hp) % 18, 0);
    // In 60 frames, a swing every six frames gives 10 and one every seven gives at least 8.
    EXPECT_GE(swings, 8);
    EXPECT_LE(swings, 10);
    EXPECT_FLOAT_EQ(hero().transform().position().x + 0.6f, e.transform().position().x)
        << "he does not walk while he fights";
}

TEST_F(Combat, WithMultiHitEachEnemyTheSwingTouchesTakesThreeBlows) {
    const float x = hero().transform().position().x;
    EnemyCtrl& a = oneEnemy(1, x + 0.5f);
    // A second enemy just behind the first: one swing reaches both.
    battle().spawnChicken();
    EnemyCtrl* b = nullptr;
    for (EnemyCtrl* other : enemies())
        if (other != &a) b = other;
    ASSERT_NE(b, nullptr);
    b->transform().setPosition(engine::Vec3(x + 0.8f, 0.0f, 0.5f));
    for (EnemyCtrl* e : {&a, b}) {
        e->Hp = 1000;
        e->Def = 1;
        e->AtkFrq = 0.0f;
    }
    wear(AccType::multiHit);
    // Three frames are less than one attack interval, so one swing lands at most.
    const auto shown = newNumbers([&] { step(3); });
    // Attack 6 against defence 1 is 18; a multi-hit blow is a tenth of it, 2.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"18", "18", "<#aaa>2", "<#aaa>2", "<#aaa>2", "<#aaa>2"}));
    // One full blow of 18 and two of 2 make 22.
    EXPECT_EQ(a.Hp, 1000 - 22);
    EXPECT_EQ(b->Hp, 1000 - 22);
}

TEST_F(Combat, EnemiesShootAtTheirIntervalWhileTheyWatchTheHero) {
    struct Case {
        bool hard;
        float atkFrq;
        int frames, shots;
    };
    // In hard mode the shots fall on frames 16, 32, 48, 64 and 80; the next would come on frame
    // 96, after the 90 that are run.
    const std::vector<Case> cases = {
        {false, 0.0f, 180, 0},  // never attacks
        {false, 2.0f, 185, 3},  // on the first frame past 2 s: frames 61, 122, 183
        {true, 2.0f, 90, 5},    // a quarter: past 0.5 s, every 16 frames
    };
    for (const Case& c : cases) {
        GameMgr::Inst()->isHardMode = c.hard;
        EnemyCtrl& e = sturdyEnemyInReach();
        // Writing AtkFrq replaces the value set at the spawn, so the hard-mode quarter is applied
        // here by hand.
        e.AtkFrq = c.hard ? c.atkFrq * 0.25f : c.atkFrq;
        heroMgr().heroDef = 1000;  // every shot costs exactly 1
        const std::size_t lines = logLines().size();
        step(c.frames);
        EXPECT_EQ(hitsTaken(lines), c.shots) << "AtkFrq " << c.atkFrq << " hard " << c.hard;
        if (c.atkFrq > 0.0f) {
            EXPECT_TRUE(e.HeroIsFound);
        }
    }
}

TEST_F(Combat, AnEnemyOutOfReachHoldsFire) {
    EnemyCtrl& e = oneEnemy(1, hero().transform().position().x + 1.5f);
    // At this interval an enemy within reach would fire many times in 60 frames, so zero hits must
    // come from the distance.
    e.AtkFrq = 0.1f;
    const std::size_t lines = logLines().size();
    step(60);
    EXPECT_FALSE(e.HeroIsFound);
    EXPECT_EQ(hitsTaken(lines), 0);
}

TEST_F(Combat, AKillIsLoggedAndPaysCoinsAndExperience) {
    EnemyCtrl& e = oneEnemy(1);
    const int exp = heroMgr().dataHero.heroExp;
    // The enemy has far fewer than 100 hit points, but the number shows the whole blow and not
    // what was left to take.
    const auto shown = newNumbers([&] { e.TakeDmg(0, 100, false); });
    EXPECT_EQ(shown, std::vector<std::string>{"100"}) << "the killing blow shows too";
    EXPECT_FALSE(e.gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(logLines().back(), "Defeated Normal0");
    EXPECT_EQ(active(*battle().coinPool), 2);
    EXPECT_EQ(heroMgr().dataHero.heroExp, exp + 5);
    EXPECT_EQ(journal().enemiesDefeated, 1);
    // A second blow in the same frame finds nothing to kill.
    e.TakeDmg(0, 100, false);
    EXPECT_EQ(journal().enemiesDefeated, 1);
    EXPECT_EQ(heroMgr().dataHero.heroExp, exp + 5);
}

TEST_F(Combat, ALegendaryEnemyClearsTheLogAndLeavesOnlyItsName) {
    logPnl().Log("earlier");
    EnemyCtrl& e = oneEnemy(1);
    // The level is raised by hand after the spawn; the kill must then wipe both the earlier line
    // and the usual defeat line.
    e.Lv = 1000;
    e.TakeDmg(0, 100, false);
    EXPECT_EQ(logPnl().logStr[0], "Normal0");
    EXPECT_EQ(logPnl().logStr[1], "");
}

TEST_F(Combat, BossesLeaveACrystalHalfTheTimeAndDriveTheirBar) {
    bossStatus& bar = *battle().bossHpBar;
    int crystals = 0;
    for (int i = 0; i < 40; ++i) {
        // Floor 10 brings its boss even when no normal enemies are asked for. The sweep inside
        // also clears the coins and crystals of the last round, so the counts below belong to one
        // boss.
        fillFloor(10, 0);
        // The rare chicken may come along; the boss is the one the bar follows.
        const auto on = enemies();
        const auto it = std::find_if(on.begin(), on.end(), [](EnemyCtrl* e) { return e->isBoss; });
        ASSERT_NE(it, on.end());
        EnemyCtrl* boss = *it;
        EXPECT_FLOAT_EQ(bar.hpBar->maxValue(), 50.0f);
        boss->TakeDmg(0, 20, false);
        EXPECT_FLOAT_EQ(bar.hpBar->value(), 30.0f);
        boss->TakeDmg(0, 100, false);
        // After 20 of its 50 are gone, a blow of 100 empties the bar and does not take it below
        // zero.
        EXPECT_FLOAT_EQ(bar.hpBar->value(), 0.0f);
        EXPECT_TRUE(bar.gameObject().activeSelf()) << "the bar stays after the boss falls";
        EXPECT_EQ(active(*battle().coinPool), 5);
        const int left = active(*battle().stonePool);
        EXPECT_LE(left, 1);
        crystals += left;
    }
    // At even odds, 40 bosses leave about 20 crystals with a spread near 3, so a result outside 9
    // to 31 is very unlikely to be chance.
    EXPECT_GT(crystals, 8);
    EXPECT_LT(crystals, 32);
    // The bar goes away when a floor without a boss is filled, not when the boss falls.
    fillFloor(11, 1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(Combat, TheDamageBookHitsEveryEnemyByTheFloor) {
    for (bool multi : {false, true}) {
        takeOffRings();
        if (multi) wear(AccType::multiHitItem);
        fillFloor(40, 4);
        for (EnemyCtrl* e : enemies()) {
            // Enough to survive the 240 lost at most; a dead enemy would return to its pool and
            // drop out of the check below.
            e->Hp = 10000;
            e->Def = 1;
        }
        battle().damageAllEnemies(5);
        // 5 × floor 40 of true damage; with the ring two tenths of it first.
        for (EnemyCtrl* e : enemies())
            EXPECT_EQ(e->Hp, multi ? 10000 - 200 - 20 - 20 : 10000 - 200);
    }
}

}  // namespace
}  // namespace delve::testing
