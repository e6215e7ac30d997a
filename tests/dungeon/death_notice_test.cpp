/*
 * Checks the notice shown when the hero dies: its text, the cause stored with the hero, and how
 * long it stays. The scene uses the shipped content in English, since the texts are compared word
 * for word. One test follows a killing shot through to the restart, and the other covers hunger
 * and giving up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "save/SaveMgrValues.hpp"
#include "ui/DeathNotice.hpp"

namespace delve::testing {
namespace {

class DeathNotices : public DungeonScene {
  protected:
    void SetUp() override {
        // Set before the scene starts, because the texts are chosen while it is built.
        config.forcedLang = "en";
        StartShipped();
        standStill();
    }
    static DeathNotice& notice() { return *heroMgr().deathNotice; }
    static std::string shown() { return notice().noticeText->text; }
};

TEST_F(DeathNotices, AKillingShotIsNamedWithTheFloorWhatWasKeptAndWhereHeStartsAgain) {
    EnemyCtrl& e = oneEnemy(23, hero().transform().position().x + 0.6f);
    // The hero must not win this fight. With 1 hit point left he falls to the first shot, which
    // costs at least 1.
    e.Hp = 1000000;
    e.AtkFrq = 0.1f;
    HeroMgr& mgr = heroMgr();
    mgr.dataHero.heroLv = 7;
    mgr.dataHero.heroHp = 1;
    mgr.dataHero.heroCoin = 1234;
    // Different from floor 23, where he dies, so the two floors in the notice cannot be mixed up.
    mgr.dataHero.restartFloor = 11;
    GameMgr::Inst()->stoneNum = 5;
    ASSERT_TRUE(stepUntil([] { return !hero().isAlive; }, 90));

    const std::string cause = "enm" + std::to_string(e.Id);
    EXPECT_EQ(mgr.dataHero.causeOfDeath, cause);
    EXPECT_EQ(SaveMgr::Inst()->loadData("DATA_HERO", DataHero{}).causeOfDeath, cause)
        << "saved with the hero";
    EXPECT_EQ(shown(), "<size=120%>The hero has fallen...</size>\nFloor B23 · Defeated by " +
                           e.Name +
                           "\nBack to Lv 1 from Lv 7\nKept: items, gear, <sprite=12>1,234 "
                           "<sprite=13>5\nStarts again on B11");
    // It stays through the fade to the restart floor, then goes.
    step(4 * 30);
    EXPECT_TRUE(hero().isAlive);
    EXPECT_EQ(GameMgr::Inst()->dataCommon.crntFloor, 11);
    EXPECT_TRUE(notice().isShowing());
    step(2 * 30);
    EXPECT_FALSE(notice().isShowing());
    EXPECT_FALSE(notice().gameObject().activeSelf());
}

TEST_F(DeathNotices, HungerAndGivingUpAreNamedToo) {
    struct Case {
        std::function<void()> kill;
        std::string cause;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[] { hero().DoStarve(1); }, "starving", "Floor B1 · Starved"},
        {[] { heroMgr().ForceReturn(); }, "gaveUp", "Floor B1 · Gave up and came back"},
    };
    for (const Case& c : cases) {
        // The second case has to wait until the hero has restarted after the first, since a dead
        // hero cannot die again.
        ASSERT_TRUE(stepUntil([] { return hero().isAlive; }, 150));
        // The restart may have moved him, and the expected lines name floor B1.
        GameMgr::Inst()->dataCommon.crntFloor = 1;
        heroMgr().dataHero.heroHp = 1;
        c.kill();
        ASSERT_FALSE(hero().isAlive) << c.cause;
        EXPECT_EQ(heroMgr().dataHero.causeOfDeath, c.cause);
        // The line breaks on both sides make sure that the whole line matches.
        EXPECT_NE(shown().find("\n" + c.line + "\n"), std::string::npos) << shown();
    }
}

}  // namespace
}  // namespace delve::testing
