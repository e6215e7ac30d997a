/*
 * Runs the developer commands at three levels: as calls on DebugMgr in a live main scene, as text
 * given to the parser, and as options of the game binary. The scene tests read the effect back
 * from the hero, game and item managers. The binary test sees nothing but the exit code and the
 * printed output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/debug/DebugMgr.hpp"
#include "core/GameMgr.hpp"
#include "engine/ui/KeyInput.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "support/MainSceneFixture.hpp"
#include "support/TempDir.hpp"
#include "support/TestPaths.hpp"

namespace delve::testing {
namespace {

// An item Id inside the 310 to 329 range that the tests below count as rare.
constexpr int kCrystalRing = 324;

class DebugCommandsTest : public MainSceneFixture {
  protected:
    void SetUp() override {
        StartMain();
        // The dungeon holds still: only the commands move the numbers.
        engine().time().timeScale = 0.0f;
    }
    DebugMgr& debug() { return *scene().FindObjectOfType<DebugMgr>(); }
    static ItemMgr& items() { return *ItemMgr::Inst(); }
    static int coins() { return HeroMgr::Inst()->dataHero.heroCoin; }
    static int stones() { return GameMgr::Inst()->stoneNum; }
    // A failed ASSERT leaves this helper but not the test that called it, so the test carries on
    // with the failure recorded.
    void run(const std::string& name, std::optional<std::string> arg = std::nullopt) {
        std::string error;
        ASSERT_TRUE(debug().Run(name, arg, error)) << error;
    }
    // Both ends of the Id range are included, and an entry of the list counts as one.
    [[nodiscard]] int countOf(int first, int last) const {
        int n = 0;
        for (const ItemPtr& item : items().itemList)
            if (item->Id >= first && item->Id <= last) ++n;
        return n;
    }
};

TEST_F(DebugCommandsTest, GrantsGoThroughTheCapsAndTheFloorOfZero) {
    // The second round goes on in the same scene, with the ring put on before the commands run
    // again.
    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring ? "with the crystal ring" : "without");
        if (ring) {
            items().addItem(kCrystalRing, 1, -1);
            for (const ItemPtr& item : items().itemList)
                if (item->Id == kCrystalRing) items().EquipAcc(item, 0, false);
        }
        run("manyGoldStone");
        // The second grant starts from a high balance, so it shows that the caps hold when more is
        // added.
        run("manyGoldStone");
        EXPECT_EQ(coins(), GameMgr::MAXMoney);
        EXPECT_EQ(stones(), GameMgr::MAXStone);
        run("zeroGoldStone");
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(stones(), 0);
        // This gives a balance between zero and the caps, so the reset is also tried from there.
        run("reviewReward");
        run("zeroGoldStone");
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(stones(), 0);
    }
}

TEST_F(DebugCommandsTest, RewardsAndTheBestFloor) {
    run("zeroGoldStone");
    run("resetBestFloor", "40");
    EXPECT_EQ(GameMgr::Inst()->dataCommon.bestFloor, 40);
    // Counting from zero makes the totals the rewards themselves: 2000 coins and 25 crystals here,
    // then 20000 and 100 more.
    run("goldenEggReward");
    EXPECT_EQ(coins(), 2000);
    EXPECT_EQ(stones(), 25);
    run("reviewReward");
    EXPECT_EQ(coins(), 22000);
    EXPECT_EQ(stones(), 125);
}

TEST_F(DebugCommandsTest, ItemCommandsStopAtTheInventoryLimit) {
    run("descardAllItem");
    EXPECT_EQ(items().ITEM_COUNT(), 0);
    // The loop relies on the command adding something on each call; it would not end otherwise.
    while (items().ITEM_COUNT() < ItemMgr::ITEM_LIMIT - 2)
        run("getMinMaterial");
    run("getAllRareItem");
    EXPECT_EQ(items().ITEM_COUNT(), ItemMgr::ITEM_LIMIT);
    // Two slots were free, so two rare items fit and the rest are dropped.
    EXPECT_EQ(countOf(310, 329), 2);
    run("getMaxMaterial");
    EXPECT_EQ(items().ITEM_COUNT(), ItemMgr::ITEM_LIMIT);
}

TEST_F(DebugCommandsTest, RemovingRareItemsTakesEveryOneEvenSideBySide) {
    run("descardAllItem");
    run("getMinMaterial");
    run("getAllRareItem");
    run("getMaxMaterial");
    // The range 310 to 329 has twenty Ids, and 370 makes it 21.
    EXPECT_EQ(countOf(310, 329) + countOf(370, 370), 21);
    // A removal that skips the entry after an erased one would leave some of these neighbours
    // behind.
    run("removeAllRareItem");
    EXPECT_EQ(countOf(310, 329) + countOf(370, 370), 0);
    // What stays is the six entries that the two material commands added.
    EXPECT_EQ(items().ITEM_COUNT(), 6);
}

TEST_F(DebugCommandsTest, TheDeveloperPanelOpensWithItsKeyAndItsFieldsSetTheArguments) {
    EXPECT_EQ(scene().FindObject("debugPnl"), nullptr);
    scene().system<engine::KeyInput>().Press(engine::Key::developerPanel);
    step();
    ASSERT_NE(scene().FindObject("debugPnl"), nullptr);
    const int exp = HeroMgr::Inst()->dataHero.heroExp;
    // Both taps change the argument field before AddExp reads it; the gain of 101 is its value
    // after them.
    ASSERT_TRUE(Tap("AddExpArg/div"));
    ASSERT_TRUE(Tap("AddExpArg/inc"));
    ASSERT_TRUE(Tap("AddExp"));
    EXPECT_EQ(HeroMgr::Inst()->dataHero.heroExp, exp + 101);
    ASSERT_TRUE(Tap("debugCloseBtn"));
    // Closing hides the panel and keeps the object, so FindObject still finds it.
    EXPECT_FALSE(scene().FindObject("debugPnl")->activeInHierarchy());
}

// Parsing needs no scene, hence the plain TEST. Names are case-sensitive, negative numbers pass,
// and a number too large for an int is refused like any other text that is not a whole number.
TEST(DebugCommandNames, WrongNamesAndArgumentsAreRefusedWithAReason) {
    struct Case {
        const char* spec;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {"AddExp=250", ""},
        {"resetBestFloor=-3", ""},
        {"messageBoxTest", ""},
        {"addexp=1", "unknown developer command \"addexp\""},
        {"AddExp", "developer command \"AddExp\" needs a whole number (as AddExp=100)"},
        {"AddExp=1.5", "developer command \"AddExp\" needs a whole number, not \"1.5\""},
        {"AddExp=99999999999", "needs a whole number"},
        {"manyGoldStone=1", "developer command \"manyGoldStone\" takes no argument"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto call = ParseDebugSpec(c.spec, error);
        EXPECT_EQ(call.has_value(), *c.error == '\0') << c.spec;
        // A substring match, so a row may give just part of the message.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.spec << ": " << error;
    }
}

// The binary itself: --debug runs right after the load, in order; a wrong one stops it.
TEST(DebugCommandLine, CommandsRunAfterTheLoadAndAWrongOneExitsWithTwo) {
    // Its own folder: the game locks its data folder, and other test runs may be at it too.
    const TempDir dir("delve-debug-cli");
    // 0.034 s is slightly more than one frame of 1/30 s, enough to load, run the commands and
    // print the report.
    const std::string base = std::string(delve::test::DelveBinary()) +
                             " --headless --seconds 0.034 --report --data-dir " +
                             dir.path().string();
    // Standard error is merged into the output so that refusals can be read too. Lines longer than
    // the buffer arrive in pieces and are joined again. pclose waits for the process and returns a
    // wait status, from which WEXITSTATUS takes the exit code.
    auto run = [](const std::string& cmd, std::string& out) {
        FILE* p = popen((cmd + " 2>&1").c_str(), "r");
        char buf[4096];
        out.clear();
        while (fgets(buf, sizeof buf, p) != nullptr)
            out += buf;
        return WEXITSTATUS(pclose(p));
    };
    std::string out;
    // A total of 20000 needs the reset after the big grant and the reward last; a reset at the end
    // would leave 0.
    EXPECT_EQ(run(base + " --debug manyGoldStone --debug zeroGoldStone --debug reviewReward", out),
              0);
    EXPECT_NE(out.find("\"coins\":20000"), std::string::npos) << out;
    EXPECT_EQ(run(base + " --debug AddExp", out), 2);
    EXPECT_NE(out.find("--debug: developer command \"AddExp\" needs a whole number"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace delve::testing
