/*
 * Checks the rules of a running floor from several sides: how enemies are set up and hurt, hunger,
 * experience and coins, chests, the special floor 101, and the log and message panels. A test
 * writes the state it needs straight into the managers or enemies, triggers one rule, and reads
 * back fields, log lines or the journal. Where time matters it steps frames, 30 to the second, so
 * the frame counts are derived from the durations being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "dungeon/boxController.hpp"
#include "engine/ui/Graphic.hpp"
#include "ui/DmgNumCtrl.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMgr.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"

namespace delve::testing {
namespace {

class FieldRules : public DungeonScene {
  protected:
    void SetUp() override {
        Start();
        // The expected hit points hold for normal mode, as hard mode multiplies them by five. The
        // one test that wants hard mode switches it on before filling the floor.
        GameMgr::Inst()->isHardMode = false;
    }
};

TEST_F(FieldRules, FloorsFillFromTheirRow) {
    struct Case {
        int floor;
        bool boss;
        int row;
        float coef;
    };
    // Fixture rows: row k holds normal enemy k and boss 300 + k (base hit points 7 and 50).
    const std::vector<Case> cases = {{9, false, 0, 4.5f},      {10, true, 0, 5.0f},
                                     {11, false, 1, 0.5f},     {1000, true, 99, 5.0f},
                                     {1005, false, 100, 2.5f}, {1010, true, 99, 5.0f}};
    for (const Case& c : cases) {
        fillFloor(c.floor, 3);
        const auto on = enemies();
        const auto bosses = std::count_if(on.begin(), on.end(), [](auto* e) { return e->isBoss; });
        EXPECT_EQ(bosses, c.boss ? 1 : 0) << "floor " << c.floor;
        for (EnemyCtrl* e : on) {
            // A rare extra enemy with an id above 400 can join a floor at random. It is neither a
            // boss nor below 300, so it passes through both branches unchecked.
            if (e->isBoss) {
                EXPECT_EQ(e->Id, 300 + c.row);
                EXPECT_EQ(e->Hp, 50) << "a boss is set up with coefficient 1";
                EXPECT_FLOAT_EQ(e->transform().position().x, 1.8f);
                EXPECT_FLOAT_EQ(e->atkRange, 1.5f);
            } else if (e->Id < 300) {
                EXPECT_EQ(e->Id, c.row) << "floor " << c.floor;
                // Fractions round up: on floor 9 this is 7 × 4.5 = 31.5, so 32, and on floor 11 it
                // is 3.5, so 4.
                EXPECT_EQ(e->Hp, static_cast<int>(std::ceil(7.0f * c.coef)));
            }
        }
    }
}

TEST_F(FieldRules, HardModeMakesEnemiesFiveTimesTougher) {
    // The mode has to be set before the floor is filled, because an enemy gets its values when it
    // is set up. Rounding comes before the factor five: 11 × 5 is 55, whereas 52.5 rounded up
    // would be 53.
    GameMgr::Inst()->isHardMode = true;
    fillFloor(3, 1);
    EnemyCtrl* e = enemies().front();
    EXPECT_EQ(e->Hp, 55);  // ⌈7 × 1.5⌉ × 5
    EXPECT_EQ(e->Atk, 5);
    EXPECT_FLOAT_EQ(e->AtkFrq, 0.5f);
}

TEST_F(FieldRules, EnemyHitsShowTheirNumbers) {
    fillFloor(1, 1);
    EnemyCtrl* e = enemies().front();
    e->Hp = 1000;
    e->Def = 3;
    e->TakeDmg(10, 0, false);
    // The loss of 17 is twice the 10 passed in, less the defence of 3.
    EXPECT_EQ(e->Hp, 1000 - 17);
    e->TakeDmg(0, 5, true);
    EXPECT_EQ(e->Hp, 1000 - 17);
    // The newest floating number reads the grey zero of the multi-hit.
    bool greyZero = false;
    // The whole pool is searched, so the test does not depend on which object showed the number.
    // Slots can be null, and inactive objects are skipped because they may still carry an old
    // text.
    for (const auto& num : battle().dmgNumPool->allObj) {
        if (num && num->gameObject().activeSelf() && num->numText->text == "<#aaa>0")
            greyZero = true;
    }
    EXPECT_TRUE(greyZero);
}

TEST_F(FieldRules, ForcedReturnCostsTheTrueDamageAndOneMore) {
    heroMgr().dataHero.heroHp = 100;
    heroMgr().ForceReturn();
    // Hit points stop at 0 instead of going down to 100 - 99999, while the log still names the
    // full damage.
    EXPECT_EQ(heroMgr().dataHero.heroHp, 0);
    EXPECT_FALSE(hero().isAlive);
    const auto& lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Took 99999 damage"), lines.end());
    // A hit on a dead hero changes nothing and writes nothing.
    const auto before = lines.size();
    hero().TakeDmg(50, 0);
    EXPECT_EQ(logLines().size(), before);
    EXPECT_EQ(journal().deaths, 1);
}

TEST_F(FieldRules, HungerTicksDropTheOvershootAndStarveWhenEmpty) {
    // No ordinary enemies are placed, so hunger alone accounts for the changes in hit points.
    fillFloor(1, 0);
    heroMgr().dataHero.heroStomach = 1;
    heroMgr().dataHero.heroHp = 50;
    hero().stomachTimer = 0.0f;
    // 4 s at 30 frames per second: the tick comes on the first frame past 4 s.
    step(120);
    EXPECT_EQ(heroMgr().dataHero.heroStomach, 1);
    step(1);
    EXPECT_EQ(heroMgr().dataHero.heroStomach, 0);
    EXPECT_EQ(heroMgr().dataHero.heroHp, 52);
    EXPECT_FLOAT_EQ(hero().stomachTimer, 0.0f);
    // The timer restarted from 0 without the overshoot, so the next tick again takes 121 frames.
    // With the stomach already at 0, the tick costs 1 hit point instead of giving 2: 50, 52, 51.
    step(121);
    EXPECT_EQ(heroMgr().dataHero.heroStomach, 0);
    EXPECT_EQ(heroMgr().dataHero.heroHp, 51);
    const auto& lines = logLines();
    EXPECT_EQ(lines.back(), "Starving! Took 1 damage");
}

TEST_F(FieldRules, SeveralLevelsAtOnceWriteOneLine) {
    heroMgr().InitHeroStatus();
    heroMgr().AddExp(30);  // thresholds 10, 20, 30: level 4
    ASSERT_EQ(heroMgr().dataHero.heroLv, 4);
    const int hpBefore = heroMgr().dataHero.heroHp;
    const auto linesBefore = logLines().size();
    heroMgr().AddExp(25);  // 55 passes rows 4 and 5: level 6
    EXPECT_EQ(heroMgr().dataHero.heroLv, 6);
    EXPECT_EQ(logLines().size(), linesBefore + 1);
    EXPECT_EQ(logLines().back(), "Level up to 6");
    EXPECT_EQ(heroMgr().dataHero.heroHp, hpBefore) << "a level-up does not heal";
    // Far more than any threshold needs: experience is cut to MAXExp and the level ends at 10.
    heroMgr().AddExp(1000000000);
    EXPECT_EQ(heroMgr().dataHero.heroExp, HeroMgr::MAXExp);
    EXPECT_EQ(heroMgr().dataHero.heroLv, 10);
}

TEST_F(FieldRules, CoinsConvertByRings) {
    struct Case {
        std::vector<AccType> rings;
        int coins, exp, hp;
    };
    // Doubling comes before conversion, so 7 coins with manyMoney and coinToHp heal 14. Experience
    // from coins is doubled by manyExp as well, which makes the last row 7 × 2 × 2 = 28.
    const std::vector<Case> cases = {
        {{}, 7, 0, 0},
        {{AccType::manyMoney}, 14, 0, 0},
        {{AccType::manyMoney, AccType::coinToHp}, 0, 0, 14},
        {{AccType::coinToExp, AccType::manyExp}, 0, 14, 0},
        {{AccType::manyMoney, AccType::coinToExp, AccType::manyExp}, 0, 28, 0},
    };
    for (const Case& c : cases) {
        heroMgr().InitHeroStatus();
        // Abilities of the previous row's rings would otherwise still count in this one.
        for (AccAbility& a : heroMgr().AA)
            a.Reset();
        for (AccType r : c.rings)
            wear(r);
        heroMgr().setCoin(0);
        heroMgr().dataHero.heroHp = 10;
        heroMgr().pickUpCoin(7);
        EXPECT_EQ(heroMgr().dataHero.heroCoin, c.coins);
        EXPECT_EQ(heroMgr().dataHero.heroExp, c.exp);
        EXPECT_EQ(heroMgr().dataHero.heroHp, 10 + c.hp);
    }
}

TEST_F(FieldRules, DamageBookHitsEveryEnemyTimesTheFloor) {
    fillFloor(40, 4);
    for (EnemyCtrl* e : enemies()) {
        // Enough hit points that no enemy dies between the two books; a boss has only 50 to begin
        // with and would fall to the first 200.
        e->Hp = 10000;
        e->Def = 1;
    }
    battle().damageAllEnemies(5);
    for (EnemyCtrl* e : enemies())
        EXPECT_EQ(e->Hp, 10000 - 200);
    wear(AccType::multiHitItem);
    battle().damageAllEnemies(5);
    // The first book took 5 × 40 = 200, with the defence of 1 ignored. With the ring the second
    // adds two hits of a tenth, 20 each, to its full 200, leaving 9560.
    for (EnemyCtrl* e : enemies())
        EXPECT_EQ(e->Hp, 10000 - 200 - 20 - 20 - 200);
}

TEST_F(FieldRules, FixedDropsIgnoreTheRateRings) {
    fillFloor(1, 1);
    wear(AccType::dropRateZero);
    EnemyCtrl* e = enemies().front();
    // A drop value of 1 makes the drop fixed, so the chest must come even though the ring worn
    // above sets the ordinary chance to zero.
    e->Drop = 1.0f;
    e->dropItem = 5;
    e->TakeDmg(0, 1000, false);
    int chests = 0;
    for (const auto& box : battle().boxPool->allObj)
        chests += box && box->gameObject().activeSelf();
    EXPECT_EQ(chests, 1);
}

TEST_F(FieldRules, AChestGivesItsItemOnce) {
    battle().spawnBox({0.0f, 1.0f}, 7);
    boxController* chest = battle().boxPool->allObj.back().get();
    ASSERT_NE(chest, nullptr);
    chest->openBox();
    const int held = ItemMgr::Inst()->CheckItemExist(7);
    EXPECT_GT(held, 0);
    // Now a trigger: the hero walking through it again opens nothing.
    hero().transform().setPosition(chest->transform().position());
    step(5);
    EXPECT_EQ(ItemMgr::Inst()->CheckItemExist(7), held);
    battle().spawnBox({0.0f, 1.0f}, -1);
    EXPECT_EQ(battle().boxPool->allObj.size(), 1u);
}

TEST_F(FieldRules, FloorHundredAndOneIsSpecialUntilPassed) {
    GameMgr& game = *GameMgr::Inst();
    // The fade leads to the next floor, so starting from 100 means arriving on 101. Whether that
    // floor is special depends on bestFloor: 100 has not passed it, 102 has.
    game.dataCommon.crntFloor = 100;
    game.dataCommon.bestFloor = 100;
    battle().fadeOutIn(true);
    step(16);
    std::vector<int> ids;
    for (EnemyCtrl* e : enemies())
        ids.push_back(e->Id);
    EXPECT_EQ(ids, (std::vector<int>{410, 411, 412, 413}));
    game.dataCommon.crntFloor = 100;
    game.dataCommon.bestFloor = 102;
    battle().fadeOutIn(true);
    step(16);
    for (EnemyCtrl* e : enemies())
        EXPECT_EQ(e->Id, 10) << "an ordinary floor of row 10";
}

TEST_F(FieldRules, LogBurstsScrollFasterAndClearDropsTheRest) {
    LogPnlCtrl& log = logPnl();
    log.clearLog();
    for (int i = 1; i <= 8; ++i)
        log.Log("line " + std::to_string(i));
    EXPECT_EQ(log.logStr[0], "line 1") << "the first line of a burst shows at once";
    // Seven wait: 0.05 s steps while six or more wait, then 0.1 s.
    step(2);
    EXPECT_EQ(log.logStr[0], "line 2");
    step(2);
    EXPECT_EQ(log.logStr[0], "line 3");
    step(3);
    EXPECT_EQ(log.logStr[0], "line 4");
    log.clearLog();
    step(30);
    EXPECT_EQ(log.logStr[0], "");
    EXPECT_FALSE(log.isWorking);
    log.Log("after");
    EXPECT_EQ(log.logStr[0], "after");
}

TEST_F(FieldRules, LogKeepsTheLastSeven) {
    LogPnlCtrl& log = logPnl();
    for (int i = 1; i <= 8; ++i)
        log.Log("line " + std::to_string(i));
    step(60);
    EXPECT_EQ(log.logStr[0], "line 8");
    // Index 0 is the newest line and 6 the oldest, so the eighth line has pushed out the first.
    EXPECT_EQ(log.logStr[6], "line 2");
}

TEST_F(FieldRules, MessagesLastTheirRealTimeAtAnySpeed) {
    MsgPnlCtrl& msg = msgPnl();
    engine().time().timeScale = 2.0f;
    GameMgr::Inst()->showMessageBox("hello");
    // Pop 0.2 s + stay 1.5 s + leave 0.4 s = 2.1 s of real time, 63 frames.
    step(60);
    EXPECT_TRUE(msg.isShowing());
    step(5);
    EXPECT_FALSE(msg.isShowing());
    GameMgr::Inst()->showMessageBox("one");
    GameMgr::Inst()->showMessageBox("two");
    EXPECT_EQ(msgPnl().msgText->text, "two");
    const auto& shown = journal().messages;
    // The second box replaces the first on screen, but the journal keeps both. Only the last three
    // entries are compared, as earlier messages may precede them.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"hello", "one", "two"}));
}

}  // namespace
}  // namespace delve::testing
