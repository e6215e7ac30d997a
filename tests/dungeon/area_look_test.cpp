/*
 * Checks which look a floor number gives and that the field on screen follows it. The first test
 * calls AreaLookOf alone; the second changes the current floor in a running scene and compares the
 * walls, ground, camera and wall spots with the look expected.
 */
#include <gtest/gtest.h>

#include "DungeonScene.hpp"
#include "dungeon/AreaLook.hpp"
#include "dungeon/FieldLook.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve::testing {
namespace {

TEST(AreaLooks, EachAreaOfTenFloorsLooksItsOwnAndTheSpecialFloorsStandApart) {
    for (int area = 0; area < 100; ++area) {
        const int first = 10 * area + 1;
        // Area 10 starts on special floor 101, which does not match the rest of its area.
        if (first != 101) {
            EXPECT_EQ(AreaLookOf(first), AreaLookOf(first + 9)) << "area " << area;
        }
        // Second floors are compared, 102 instead of 101, to keep clear of the special floor.
        // After area 99 comes 1002, which is already an endless floor.
        if (area < 99) {
            const AreaLook here = AreaLookOf(first + 1);
            const AreaLook next = AreaLookOf(first + 11);
            EXPECT_NE(here.wallTint, next.wallTint) << "areas " << area << " and " << area + 1;
        }
    }
    for (int special : {101, 1001}) {
        EXPECT_NE(AreaLookOf(special), AreaLookOf(special - 1)) << special;
        EXPECT_NE(AreaLookOf(special), AreaLookOf(special + 1)) << special;
    }
    EXPECT_EQ(AreaLookOf(1002), AreaLookOf(54321)) << "the endless floors share one look";
}

class FieldLooks : public DungeonScene {};

TEST_F(FieldLooks, TheFieldTakesTheLookOfTheFloorItIsOn) {
    Start();
    FieldLook& look = *scene().FindObjectOfType<FieldLook>();
    ASSERT_FALSE(look.walls.empty());
    // Two neighbouring areas, both special floors and one endless floor.
    for (int floor : {1, 11, 101, 1001, 1500}) {
        GameMgr::Inst()->dataCommon.crntFloor = floor;
        step();
        const AreaLook want = AreaLookOf(floor);
        EXPECT_EQ(look.shownFloor(), floor);
        for (const auto& wall : look.walls) {
            EXPECT_EQ(wall->sprite().name, want.wall);
            EXPECT_EQ(wall->color, want.wallTint);
        }
        EXPECT_EQ(look.grounds.front()->sprite().name, want.ground);
        EXPECT_EQ(look.camera->backgroundColor, want.background);
        for (std::size_t i = 0; i < look.spots.size(); ++i) {
            // Spot i shows piece i, so the look must have at least as many pieces as the field has
            // spots.
            const WallPiece piece = want.pieces[i];
            const FieldLook::Spot& spot = look.spots[i];
            // A torch has its own object, while other pieces share one. The glow goes with torches
            // and crystals, and an empty spot shows none of the three.
            EXPECT_EQ(spot.torch->gameObject().activeSelf(), piece == WallPiece::torch);
            EXPECT_EQ(spot.piece->gameObject().activeSelf(),
                      piece != WallPiece::torch && piece != WallPiece::none);
            EXPECT_EQ(spot.glow->gameObject().activeSelf(),
                      piece == WallPiece::torch || piece == WallPiece::crystal);
        }
    }
}

}  // namespace
}  // namespace delve::testing
