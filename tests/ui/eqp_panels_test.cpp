/*
 * Checks that the equipment slots, the list they open, the inventory's action panel and the ring
 * slot chooser stay in step with what the hero wears. The tests fill the inventory, act mostly
 * through taps, then compare the worn items, the slot texts and the journal's messages. Slot
 * button 0 stands for the weapon, 1 for the shield and 2 to 4 for acc[0] to acc[2]. List and
 * inventory buttons are picked by position, so the order in which items are given matters, as does
 * the sorting when the inventory opens.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Graphic.hpp"
#include "items/FixtureContent.hpp"
#include "ui/PanelWorld.hpp"
#include "ui/eqp/EqpBtn.hpp"
#include "ui/eqp/EqpSelPnl.hpp"

namespace delve::testing {
namespace {

class EqpPanels : public PanelWorld {
  protected:
    EqpPanels() : PanelWorld(FixtureContent()) { Start(); }

    EqpBtn& slot(int index) { return component<EqpBtn>("eqpBtn" + std::to_string(index)); }
    std::string slotName(int index) { return slot(index).nameText->text; }
    bool slotIcon(int index) { return slot(index).iconImg->gameObject().activeSelf(); }
    EqpSelPnl& list() { return component<EqpSelPnl>("eqpSelPnl"); }
    std::string caption() {
        return find("eqpActionPnl/eqpBtn/Text")->GetComponent<engine::Text>()->text;
    }
    // The journal is compared as a whole list, so whatever earlier steps wrote has to go before
    // the step under test.
    void clearMessages() { journal().messages.clear(); }
};

using Strings = std::vector<std::string>;

TEST_F(EqpPanels, AnEmptyListSaysSoAndShowsNoButton) {
    // A shield does not belong in the weapon slot tapped below, so the list comes out empty though
    // the bag is not.
    give(fx::Shield);
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("eqpBtn0"));
    EXPECT_EQ(messages(), Strings{"UI_NoEqpSelItem"});
    EXPECT_TRUE(shown("eqpSelPnl"));
    EXPECT_EQ(list().itemBtns.VisibleCount(), 0);
    ASSERT_TRUE(Tap("eqpSelPnl/closeBtn"));
    EXPECT_FALSE(shown("eqpSelPnl"));
}

TEST_F(EqpPanels, TheWornWeaponPickedAgainComesOffAnotherOneReplacesIt) {
    const ItemPtr sword = give(fx::Sword, 1, 0);
    const ItemPtr jsword = give(fx::JSword, 1, 2);
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(slotName(0), slot(0).placeholder);
    EXPECT_FALSE(slotIcon(0));

    ASSERT_TRUE(Tap("eqpBtn0"));
    ASSERT_EQ(list().itemBtns.VisibleCount(), 2);
    ASSERT_TRUE(Tap("eqpSelPnl/itemBtn0"));
    EXPECT_EQ(eqp().weapon, sword);
    EXPECT_FALSE(shown("eqpSelPnl"));
    EXPECT_EQ(slotName(0), "Sword");
    EXPECT_TRUE(slotIcon(0));

    clearMessages();
    ASSERT_TRUE(Tap("eqpBtn0"));
    // Wearing the sword has not moved it in the list: it is still entry 0, and the JSword entry 1.
    ASSERT_TRUE(Tap("eqpSelPnl/itemBtn1"));
    EXPECT_EQ(eqp().weapon, jsword);
    EXPECT_EQ(sword->EquipFlg, 0);
    EXPECT_EQ(messages(), Strings{"UI_EquipItem JSword"}) << "a swap is one put-on, no take-off";
    EXPECT_EQ(slotName(0), "JSword +2");

    clearMessages();
    ASSERT_TRUE(Tap("eqpBtn0"));
    ASSERT_TRUE(Tap("eqpSelPnl/itemBtn1"));
    // An empty slot holds an item with Id 0, not a null pointer, so the Id is what tells that
    // nothing is worn.
    EXPECT_EQ(eqp().weapon->Id, 0);
    EXPECT_EQ(jsword->EquipFlg, 0);
    EXPECT_EQ(messages(), Strings{"UI_RemoveItem JSword"});
    EXPECT_EQ(slotName(0), slot(0).placeholder);
    EXPECT_FALSE(slotIcon(0));
}

struct RingPick {
    const char* name;
    int wornIn;  // the ring's slot before the pick, −1 for none
    // Indexed by ring slot: whether the picked ring sits there afterwards.
    std::array<bool, 3> wornAfter;
    Strings messages;
};

class RingPicks : public EqpPanels, public ::testing::WithParamInterface<RingPick> {};

// The button tapped is eqpBtn3, which is ring slot 1, as the ring buttons start at 2. A ring worn
// there comes off, one worn in slot 0 is taken off first and then put on in slot 1, and an unworn
// one is just put on.
TEST_P(RingPicks, FromTheListOfRingSlotOne) {
    const RingPick& c = GetParam();
    const ItemPtr ring = give(fx::HpRing, 1, 0);
    give(fx::BigRing, 1, 0);
    if (c.wornIn >= 0) items().EquipAcc(ring, c.wornIn, false);
    ASSERT_TRUE(Tap("footerBtn1"));
    clearMessages();
    ASSERT_TRUE(Tap("eqpBtn3"));
    ASSERT_TRUE(Tap("eqpSelPnl/itemBtn0")) << "the rings are listed in inventory order";

    EXPECT_EQ(messages(), c.messages);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("ring slot " + std::to_string(i));
        // Pointers are compared, so another ring of the same kind would not pass for this one.
        EXPECT_EQ(eqp().acc[static_cast<std::size_t>(i)] == ring, c.wornAfter[i]);
        EXPECT_EQ(slot(2 + i).crntItem == ring, c.wornAfter[i]);
        EXPECT_EQ(slotName(2 + i), c.wornAfter[i] ? "HpRing" : slot(2 + i).placeholder);
    }
}

// gtest takes only letters, digits and underscores in these names.
std::string RingPickName(const ::testing::TestParamInfo<RingPick>& p) {
    return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RingPicks,
    ::testing::Values(RingPick{"WornHere", 1, {false, false, false}, {"UI_RemoveItem HpRing"}},
                      RingPick{"WornInSlot0",
                               0,
                               {false, true, false},
                               {"UI_RemoveItem HpRing", "UI_EquipItem HpRing"}},
                      RingPick{"NotWorn", -1, {false, true, false}, {"UI_EquipItem HpRing"}}),
    RingPickName);

TEST_F(EqpPanels, TheListKeepsItsButtonsForTheNextOpening) {
    const std::array<int, 12> rings = {fx::AtkRing,   fx::HpRing,        fx::BigRing,
                                       fx::SmallRing, fx::MoneyRing,     fx::CoinExpRing,
                                       fx::ExpRing,   fx::MultiItemRing, fx::CrystalRing,
                                       fx::AtkRing,   fx::HpRing,        fx::BigRing};
    for (std::size_t i = 0; i < 3; ++i)
        give(rings[i], 1, 0);
    ASSERT_TRUE(Tap("footerBtn1"));
    struct Opening {
        int rings;
        std::size_t buttons;
    };
    // Buttons are added when a longer list needs them and kept for a shorter one: 3 rings make 3,
    // 12 make 12, and back at 3 rings there are still 12, of which 3 show.
    for (const Opening o : {Opening{3, 3}, Opening{12, 12}, Opening{3, 12}}) {
        SCOPED_TRACE(std::to_string(o.rings) + " rings");
        // The count doubles as the index of the next ring, so each give must add a new entry; if
        // one went onto a stack, the count would stand still and the loop would not end.
        while (items().ITEM_COUNT() < o.rings)
            give(rings[static_cast<std::size_t>(items().ITEM_COUNT())], 1, 0);
        // Taken from the back, so the first three rings are the ones left.
        while (items().ITEM_COUNT() > o.rings)
            items().discardItem(items().itemList.back(), false);
        ASSERT_TRUE(Tap("eqpBtn2"));
        EXPECT_EQ(list().itemBtns.VisibleCount(), o.rings);
        EXPECT_EQ(list().itemBtns.itemBtnList.size(), o.buttons);
        ASSERT_TRUE(Tap("eqpSelPnl/closeBtn"));
        EXPECT_EQ(list().itemBtns.VisibleCount(), 0) << "closing hides the buttons";
    }
}

TEST_F(EqpPanels, TheActionPanelTakesOffWhatIsWornAndPutsOnTheRest) {
    const ItemPtr shield = give(fx::Shield, 1, 0);
    items().EquipItem(shield, false);
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(slotName(1), "Shield");

    ASSERT_TRUE(Tap("itemPnl/itemBtn0"));
    EXPECT_EQ(caption(), "UI_Remove");
    clearMessages();
    ASSERT_TRUE(Tap("eqpActionPnl/eqpBtn"));
    EXPECT_FALSE(shown("eqpActionPnl"));
    EXPECT_EQ(shield->EquipFlg, 0);
    EXPECT_EQ(messages(), Strings{"UI_RemoveItem Shield"});
    EXPECT_EQ(slotName(1), slot(1).placeholder);

    // No footer tap is needed here, since taking off leaves the inventory open, unlike putting on.
    ASSERT_TRUE(Tap("itemPnl/itemBtn0"));
    EXPECT_EQ(caption(), "UI_Equip");
    ASSERT_TRUE(Tap("eqpActionPnl/eqpBtn"));
    EXPECT_EQ(eqp().shield, shield);
    EXPECT_EQ(slotName(1), "Shield");
    EXPECT_FALSE(shown("itemPnl")) << "putting on from the inventory closes it";
}

TEST_F(EqpPanels, ARingFromTheInventoryGoesIntoTheChosenSlotAndADiscardTakesItOff) {
    const ItemPtr old = give(fx::AtkRing, 1, 0);
    const ItemPtr ring = give(fx::HpRing, 1, 0);
    items().EquipAcc(old, 2, false);
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("itemPnl/itemBtn1"));
    ASSERT_EQ(items().crntItem, ring);
    // A ring does not go on at once: the inventory closes and a panel asks which ring slot it is
    // for.
    ASSERT_TRUE(Tap("eqpActionPnl/eqpBtn"));
    EXPECT_TRUE(shown("accRegisterPnl"));
    EXPECT_EQ(menuOpen(), "");
    EXPECT_EQ(find("accRegisterBtn2/Text")->GetComponent<engine::Text>()->text,
              slot(4).placeholder + "\n<size=80%>AtkRing")
        << "each choice names what it would replace";

    clearMessages();
    ASSERT_TRUE(Tap("accRegisterBtn2"));
    EXPECT_FALSE(shown("accRegisterPnl"));
    EXPECT_EQ(eqp().acc[2], ring);
    EXPECT_EQ(old->EquipFlg, 0);
    EXPECT_EQ(messages(), Strings{"UI_EquipItem HpRing"});

    // The inventory is sorted when it opens: the worn ring comes second.
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(slotName(4), "HpRing");
    ASSERT_TRUE(Tap("itemPnl/itemBtn1"));
    ASSERT_EQ(items().crntItem, ring);
    EXPECT_EQ(caption(), "UI_Remove");
    ASSERT_TRUE(Tap("eqpActionPnl/discardBtn"));
    EXPECT_FALSE(shown("eqpActionPnl"));
    // A discard has to empty the slot as well as the bag, or the hero would go on wearing an item
    // that is gone.
    EXPECT_EQ(eqp().acc[2]->Id, 0);
    EXPECT_EQ(items().CheckItemExist(fx::HpRing), 0);
    EXPECT_EQ(slotName(4), slot(4).placeholder);
}

TEST_F(EqpPanels, SlotButtonsShowTheLevelAfterForgingAndCrafting) {
    const ItemPtr sword = give(fx::Sword, 1, 0);
    items().EquipItem(sword, false);
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(slotName(0), "Sword") << "what was put on before the panel first showed";

    items().UseItem(give(fx::AtkBook, 1));
    // Were the level still 0, the name would be plain "Sword" as before and the next check would
    // prove nothing.
    ASSERT_GT(sword->Lv, 0);
    // The page has stayed open, so the slot must renew its text without being shown again.
    EXPECT_EQ(slotName(0), sword->GetNameWithLv());

    const ItemPtr mat = give(fx::Sword, 1, 1);
    const ItemPtr result = items().GetCraftResult(*sword, *mat);
    ASSERT_TRUE(items().DoCraft(sword, mat, *result));
    // Read from the weapon slot and not from sword, so the check follows whichever entry the craft
    // leaves worn.
    EXPECT_EQ(eqp().weapon->Lv, result->Lv);
    EXPECT_EQ(slotName(0), eqp().weapon->GetNameWithLv());
}

}  // namespace
}  // namespace delve::testing
