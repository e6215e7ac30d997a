/*
 * Checks crafting, where a base item takes on the levels of a material that is used up, paid for
 * in stones. GetCraftResult works out the outcome as a separate preview item, whose Num holds the
 * price rather than a count; DoCraft then takes that preview, consumes the material and changes
 * the base in place. The other cases cover refusals, worn items and the lists of possible bases
 * and materials.
 */
#include <gtest/gtest.h>

#include <climits>

#include "items/ItemWorld.hpp"

namespace delve::testing {
namespace {

class Crafting : public ItemWorld {
  protected:
    // Brings the stones to exactly 1000 whatever a new game starts with, so that prices can be
    // paid until a test spends them on purpose.
    void SetUp() override { game().addStone(1000 - game().stoneNum); }
};

struct PreviewCase {
    const char* what;
    int base;
    int baseLv;
    int mat;
    int matLv;
    int id;
    int lv;
    int cost;
};

TEST_F(Crafting, PreviewOfEveryKindOfCraft) {
    // Levels add up: JSword 8 + 5 = 13 passes the limit of 10, and an evolution takes 11 (limit +
    // 1), leaving JSword2 at 2. With no evolution, the Sword's 3 + 5 stops at 5 and costs just the
    // 2 levels gained. The chain gives up 10 × 11 = 110 levels and stops one link before its end.
    // In the INT_MAX case the 110 has to come off before the clamp: clamping the sum first would
    // give INT_MAX − 110.
    const PreviewCase cases[] = {
        {"capped without evolution", fx::Sword, 3, fx::Sword, 5, fx::Sword, 5, 2},
        {"evolves and carries on", fx::JSword, 8, fx::Sword, 5, fx::JSword2, 2, 5},
        {"one past the limit is level 0", fx::JSword, 10, fx::Sword, 1, fx::JSword2, 0, 1},
        {"stays below the limit", fx::JSword, 2, fx::Sword, 3, fx::JSword, 5, 3},
        {"a level-0 material is free", fx::JSword, 2, fx::Sword, 0, fx::JSword, 2, 0},
        // Ten evolutions along the chain, then the rest as it stands, past the limit.
        {"stops after ten evolutions", fx::Chain0, 0, fx::Sword, 20000, fx::Chain0 + 10,
         20000 - 10 * 11, 20000},
        {"levels loaded past every bound saturate", fx::Chain0, INT_MAX, fx::Sword, INT_MAX,
         fx::Chain0 + 10, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPtr base = give(c.base, 1, c.baseLv);
        ItemPtr mat = give(c.mat, 1, c.matLv);
        // Set by hand, without equipping, just to see the preview carry the flag over.
        base->EquipFlg = 1;
        const std::size_t before = items().itemList.size();
        ItemPtr preview = items().GetCraftResult(*base, *mat);
        EXPECT_EQ(preview->Id, c.id);
        EXPECT_EQ(preview->Lv, c.lv);
        EXPECT_EQ(preview->Num, c.cost);
        EXPECT_EQ(preview->EquipFlg, 1);
        EXPECT_EQ(items().itemList.size(), before) << "a preview changes nothing";
        EXPECT_EQ(base->Lv, c.baseLv);
        items().discardAllItem();
    }
}

struct CraftCase {
    const char* what;
    int base;
    int baseLv;
    int matLv;
    std::string message;
};

TEST_F(Crafting, ResultMessages) {
    const CraftCase cases[] = {
        {"reaches the limit", fx::Sword, 3, 5, "UI_ReachedLimit Sword +5"},
        {"evolves", fx::JSword, 8, 5, "UI_ItemEvolved JSword2 +2"},
        {"grows", fx::JSword, 2, 3, "UI_GotItem JSword +5"},
        {"a free craft still consumes", fx::JSword, 2, 0, "UI_GotItem JSword +2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPtr base = give(c.base, 1, c.baseLv);
        ItemPtr mat = give(fx::Sword, 1, c.matLv);
        ItemPtr preview = items().GetCraftResult(*base, *mat);
        // Read before the craft: the preview's Num must be exactly what is taken, which is 0 in
        // the free case.
        const int stones = game().stoneNum;
        clearRecords();
        EXPECT_TRUE(items().DoCraft(base, mat, *preview));
        EXPECT_EQ(messages(), (std::vector<std::string>{"UI_DiscardItem Sword", c.message}));
        EXPECT_EQ(game().stoneNum, stones - preview->Num);
        EXPECT_EQ(items().itemList, std::vector<ItemPtr>{base}) << "the material is gone";
        EXPECT_EQ(base->Id, preview->Id);
        EXPECT_EQ(base->Lv, preview->Lv);
        // The next case compares the whole list with its own base, so nothing may be left over.
        items().discardAllItem();
    }
}

// One cause for each refusal: the Sword stands at its limit of 5 with no evolution, OldBlade has
// limit 0, and the last craft costs 2 stones with 1 left. The same material is offered all three
// times, so it must survive the earlier refusals.
TEST_F(Crafting, RefusalsChangeNothing) {
    ItemPtr capped = give(fx::Sword, 1, 5);
    ItemPtr never = give(fx::OldBlade, 1, 0);
    ItemPtr mat = give(fx::Sword, 1, 2);

    EXPECT_FALSE(items().DoCraft(capped, mat, *items().GetCraftResult(*capped, *mat)));
    EXPECT_FALSE(items().DoCraft(never, mat, *items().GetCraftResult(*never, *mat)));
    ItemPtr base = give(fx::JSword, 1, 1);
    game().CnsmStone(game().stoneNum - 1, false);
    EXPECT_FALSE(items().DoCraft(base, mat, *items().GetCraftResult(*base, *mat)));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"UI_NoMoreForge Sword +5", "UI_CannotForge OldBlade",
                                        "UI_NotEnoughStone"}));
    EXPECT_EQ(items().ITEM_COUNT(), 4);
    EXPECT_EQ(base->Lv, 1);
    EXPECT_EQ(game().stoneNum, 1);
}

TEST_F(Crafting, WornBaseStaysWornAndAWornRingMaterialComesOffFirst) {
    ItemPtr sword = give(fx::JSword, 1, 1);
    items().EquipItem(sword, false);
    ItemPtr spare = give(fx::Sword, 1, 3);
    EXPECT_TRUE(items().DoCraft(sword, spare, *items().GetCraftResult(*sword, *spare)));
    // The same object is still worn, since the craft changes the base itself; its level is now 1 +
    // 3 = 4 and the totals must follow.
    EXPECT_EQ(eqp().weapon, sword);
    EXPECT_EQ(sword->EquipFlg, 1);
    // jsword 10..14 at level 4: 14 × 1.42 = 19.88 and 18 × 1.42 = 25.56.
    EXPECT_EQ(eqp().TOTAL_ATK_MIN, 20);
    EXPECT_EQ(eqp().TOTAL_ATK_MAX, 26);

    // Here the worn ring is the material and the base is not worn; the result does not take over
    // the place that falls empty.
    ItemPtr ring = give(fx::HpRing, 1, 1);
    ItemPtr wornRing = give(fx::HpRing, 1, 2);
    items().EquipAcc(wornRing, 0, false);
    clearRecords();
    EXPECT_TRUE(items().DoCraft(ring, wornRing, *items().GetCraftResult(*ring, *wornRing)));
    EXPECT_EQ(messages(), (std::vector<std::string>{"UI_RemoveItem HpRing", "UI_DiscardItem HpRing",
                                                    "UI_GotItem HpRing +3"}));
    EXPECT_FALSE(eqp().acc[0]->IsSet());
    EXPECT_FALSE(hero().HasAcc(AccType::maxHp));
}

// The craft panel hands over the inventory's own elements; consuming the material shifts them.
TEST_F(Crafting, BaseNamedByItsPlaceInTheListIsTheOneCrafted) {
    ItemPtr spare = give(fx::Sword, 1, 3);
    ItemPtr base = give(fx::JSword, 1, 2);
    // The material stands in front of the base: once it is removed, the base moves from index 1 to
    // 0 and index 1 is past the end. The levels must still land on the right item, 2 + 3 = 5.
    const ItemPtr preview = items().GetCraftResult(*items().itemList[1], *items().itemList[0]);
    EXPECT_TRUE(items().DoCraft(items().itemList[1], items().itemList[0], *preview));
    EXPECT_EQ(items().itemList, std::vector<ItemPtr>{base});
    EXPECT_EQ(base->Lv, 5);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"UI_DiscardItem Sword", "UI_GotItem JSword +5"}));
}

TEST_F(Crafting, CandidateLists) {
    EXPECT_TRUE(items().GetCraftBaseList().empty());
    ItemPtr sword = give(fx::Sword);
    ItemPtr old = give(fx::OldBlade);
    ItemPtr ring = give(fx::AtkRing);
    ItemPtr wornSword = give(fx::JSword);
    items().EquipItem(wornSword, false);
    give(fx::Potion, 2);
    // OldBlade cannot be a base because of its limit 0, yet it serves as a material below.
    // Materials share the base's type and leave out the base itself; worn items appear in both
    // lists.
    EXPECT_EQ(items().GetCraftBaseList(), (std::vector<ItemPtr>{sword, ring, wornSword}));
    EXPECT_EQ(items().GetCraftMatList(sword), (std::vector<ItemPtr>{old, wornSword}));
    // The only ring has no partner. This empty list and the one at the start post the same
    // message.
    EXPECT_TRUE(items().GetCraftMatList(ring).empty());
    EXPECT_EQ(messages(), (std::vector<std::string>{"UI_NoCraftBaseItem", "UI_NoCraftBaseItem"}));
}

}  // namespace
}  // namespace delve::testing
