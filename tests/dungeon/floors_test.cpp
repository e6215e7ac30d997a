/*
 * Checks which enemies stand on a floor and with what values. Some tests fill or spawn directly to
 * look at a single rule; others go through the real fade, so that the floor counter, the save and
 * the store take part too. Expected ids come from the fixture's rows for ordinary floors and from
 * fixed sets for the event floors. Random choices are repeated many times and compared with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/bossStatus.hpp"
#include "engine/scene/GameObject.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "save/SaveMgrValues.hpp"

namespace delve::testing {
namespace {

class Floors : public DungeonScene {
  protected:
    void SetUp() override {
        Start();
        GameMgr::Inst()->isHardMode = false;
        standStill();
    }

    // Steps through a fade until the floor counter moves.
    void enterNextFloor() {
        GameMgr& game = *GameMgr::Inst();
        const int from = game.dataCommon.crntFloor;
        battle().fadeOutIn(true);
        // Waiting for the counter avoids relying on the exact length of the fade, with 30 frames
        // as the limit. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([&] { return game.dataCommon.crntFloor != from; }, 30));
    }

    // The ids on the field, sorted (the pool hands out objects in its own order).
    static std::vector<int> ids() {
        // Duplicates are kept, so a comparison also checks how many of each id there are. Expected
        // lists must be in ascending order.
        std::vector<int> out;
        for (EnemyCtrl* e : enemies())
            out.push_back(e->Id);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Fixture rows: row k holds normal enemy k (base hit points 7) and boss 300 + k (50).
TEST_F(Floors, EachFloorFillsFromItsRowWithItsBoss) {
    struct Case {
        int floor;
        bool boss;
        int row;
        float coef;
    };
    // The coefficient grows by 0.5 per floor within a block of ten and then starts over: floor 9
    // has 4.5, floor 10 has 5, floor 11 has 0.5 again.
    const std::vector<Case> cases = {{9, false, 0, 4.5f},      {10, true, 0, 5.0f},
                                     {11, false, 1, 0.5f},     {1000, true, 99, 5.0f},
                                     {1005, false, 100, 2.5f}, {1010, true, 99, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        fillFloor(c.floor, 4);
        int bosses = 0;
        int normals = 0;
        for (EnemyCtrl* e : enemies()) {
            const engine::Vec3 at = e->transform().position();
            if (e->isBoss) {
                ++bosses;
                EXPECT_EQ(e->Id, 300 + c.row);
                EXPECT_EQ(e->Hp, 50) << "a boss is set up with coefficient 1";
                EXPECT_FLOAT_EQ(at.x, 1.8f);
                EXPECT_FLOAT_EQ(at.z, 1.5f);
                EXPECT_FLOAT_EQ(e->transform().localScale().x, 2.0f);
                EXPECT_FLOAT_EQ(e->atkRange, 1.5f);
                EXPECT_FLOAT_EQ(e->atkLifetime, 0.5f);
            } else if (e->Id < 300) {
                ++normals;
                EXPECT_EQ(e->Id, c.row);
                EXPECT_EQ(e->Hp, static_cast<int>(std::ceil(7.0f * c.coef)));
                EXPECT_GE(at.x, -1.7f);
                // On a boss floor the ordinary enemies end at 1.7, short of the boss at 1.8.
                EXPECT_LE(at.x, c.boss ? 1.7f : 2.0f);
                EXPECT_FLOAT_EQ(e->transform().localScale().x, 1.0f);
                EXPECT_FLOAT_EQ(e->atkRange, 0.5f);
                EXPECT_FLOAT_EQ(e->atkLifetime, 0.3f);
            }
            // This holds for the rare extra enemy too, although neither branch above looks at it.
            EXPECT_GE(at.y, 2.0f);
            EXPECT_LE(at.y, 3.5f);
        }
        EXPECT_EQ(bosses, c.boss ? 1 : 0);
        // The boss comes in addition to the four requested enemies and takes none of their places.
        EXPECT_EQ(normals, 4);
        // The rows alternate between boss and ordinary floors, so the bar must also disappear
        // again, as from floor 10 to floor 11.
        bossStatus& bar = *battle().bossHpBar;
        EXPECT_EQ(bar.gameObject().activeSelf(), c.boss) << "the bar shows for a boss only";
    }
}

TEST_F(Floors, TheFirstOfTheTwoBossesComesSevenTimesInTen) {
    int first = 0;
    for (int i = 0; i < 1000; ++i) {
        // The field is emptied first so that front() is the boss just spawned and not one from an
        // earlier round.
        sweep();
        battle().spawnBossEnemy(301, 302, 1.8f);
        first += enemies().front()->Id == 301 ? 1 : 0;
    }
    // The standard deviation of 1000 draws at 0.7 is about 14.5, so 50 leaves room for more than
    // three of them.
    EXPECT_NEAR(first, 700, 50);
}

TEST_F(Floors, HardModeMakesEnemiesFiveTimesTougherAndFaster) {
    struct Case {
        bool hard;
        int hp, atk, def;
        float atkFrq;
    };
    // Base 7 hit points on an area's third floor: ⌈7 × 1.5⌉ = 11.
    for (const Case& c : {Case{false, 11, 1, 1, 2.0f}, Case{true, 55, 5, 5, 0.5f}}) {
        // Set before the enemy is created, since its values are worked out at that point. Hit
        // points, attack and defence grow fivefold, while AtkFrq falls to a quarter, from 2.0 to
        // 0.5.
        GameMgr::Inst()->isHardMode = c.hard;
        EnemyCtrl& e = oneEnemy(3);
        EXPECT_EQ(e.Hp, c.hp);
        EXPECT_EQ(e.Atk, c.atk);
        EXPECT_EQ(e.Def, c.def);
        EXPECT_FLOAT_EQ(e.AtkFrq, c.atkFrq);
    }
}

TEST_F(Floors, FloorHundredAndOneIsAnEventUntilItHasBeenPassed) {
    GameMgr& game = *GameMgr::Inst();
    StoreMgr& store = *StoreMgr::Inst();
    const std::vector<int> event = {410, 411, 412, 413};
    // First arrival, and again after dying before ever passing it: the fixed four, and the
    // store keeps its stock.
    for (int best : {100, 101}) {
        // Both passes start from floor 100 again; a best floor of 101 means the floor was reached
        // but not passed, so it still counts as the event.
        game.dataCommon.crntFloor = 100;
        game.dataCommon.bestFloor = best;
        enterNextFloor();
        EXPECT_EQ(ids(), event) << "best floor " << best;
        EXPECT_EQ(store.crntLevel(), 1);
        // Read back from the save and not from memory, which shows that the new floor was written
        // on arrival.
        EXPECT_EQ(SaveMgr::Inst()->loadData("DATA_COMMON", DataCommon{}).crntFloor, 101);
        sweep();
    }
    game.dataCommon.crntFloor = 100;
    game.dataCommon.bestFloor = 102;
    enterNextFloor();
    // Without this check an empty field would pass the loop below unnoticed.
    EXPECT_FALSE(ids().empty());
    for (int id : ids())
        EXPECT_EQ(id, 10) << "an ordinary floor of row 10";
    EXPECT_EQ(store.crntLevel(), 2) << "an ordinary floor restocks the store";
}

TEST_F(Floors, BeyondAThousandComeTheFixedSets) {
    GameMgr& game = *GameMgr::Inst();
    game.dataCommon.crntFloor = 1000;
    engine().log().clear();
    enterNextFloor();
    EXPECT_EQ(ids(), (std::vector<int>{414, 415, 416, 417, 418, 419}));
    EXPECT_TRUE(engine().log().contains("Event_1001F"));
    EXPECT_TRUE(engine().log().contains("Event_1001F 6"));
    // The counter simply runs on from 1001, so the floors have to come in this order. Both hold
    // the same seven enemies, with 407 as the only boss.
    for (int floor : {1002, 1003}) {
        sweep();
        enterNextFloor();
        ASSERT_EQ(game.dataCommon.crntFloor, floor);
        EXPECT_EQ(ids(), (std::vector<int>{406, 406, 406, 406, 406, 407, 418}));
        for (EnemyCtrl* e : enemies())
            EXPECT_EQ(e->isBoss, e->Id == 407);
    }
}

TEST_F(Floors, TheChickenIsRareAndRarerForCollectors) {
    // The pairs sit on the edges of the bands: 300 still gives the first id and 301 the second,
    // 600 the second and 601 the third.
    const std::vector<std::pair<int, int>> bands = {{1, 405},   {300, 405}, {301, 408},
                                                    {600, 408}, {601, 409}, {900, 409}};
    for (auto [floor, id] : bands) {
        sweep();
        GameMgr::Inst()->dataCommon.crntFloor = floor;
        battle().spawnChicken();
        ASSERT_EQ(ids().size(), 1u);
        EXPECT_EQ(ids().front(), id) << "floor " << floor;
        EXPECT_FLOAT_EQ(enemies().front()->transform().position().x, 2.2f);
    }
    auto chickens = [](int fills) {
        int n = 0;
        for (int i = 0; i < fills; ++i) {
            // Floor 5 has no boss and no ordinary enemies are asked for, so whatever is on the
            // field is a chicken.
            fillFloor(5, 0);
            n += static_cast<int>(enemies().size());
        }
        return n;
    };
    EXPECT_NEAR(chickens(4000), 40, 15) << "about 1 % of the floors";
    ItemMgr& items = *ItemMgr::Inst();
    items.addItem(360, 1, -1);
    items.addItem(362, 1, -1);
    EXPECT_NEAR(chickens(4000), 40, 15) << "two of the three items change nothing";
    items.addItem(363, 1, -1);
    // At 0.05 % about 4 are expected in 8000 floors. The unchanged rate of 1 % would give about
    // 80, so a limit of 12 separates the two clearly.
    EXPECT_LE(chickens(8000), 12) << "about 0.05 % with all three";
}

}  // namespace
}  // namespace delve::testing
