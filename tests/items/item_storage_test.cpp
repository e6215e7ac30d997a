/*
 * Pins down the JSON form of an Item: the names and order of its fields, and that a list of shared
 * items survives a trip through text. Both tests write with toJson; the second also parses the
 * dumped text and reads it back with fromJsonOver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/Item.hpp"
#include "save/RecordJson.hpp"

namespace delve {
namespace {

TEST(ItemStorage, EveryFieldByNameInDeclaredOrder) {
    Item item;
    item.Name = "Potion";
    item.Id = 1;
    item.Type = ItemType::ring;
    const OrderedJson j = toJson(item);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items())
        keys.push_back(key);
    // The order is compared as well as the names, so adding, renaming or moving a field fails here
    // until this list is changed with it.
    const std::vector<std::string> expected{
        "Name",    "Id",       "Des",       "Sort",     "Image",       "Fx1",      "Fx2",
        "Type",    "Rare",     "Lv",        "Num",      "Price",       "Hp",       "Exp",
        "Food",    "Lmt",      "Evo",       "AtkFrq",   "AtkLow",      "AtkHigh",  "DefLow",
        "DefHigh", "MenuType", "Countable", "EquipFlg", "ShortcutFlg", "ActiveFlg"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(j["Type"], 7);  // the enumeration is stored by value
}

TEST(ItemStorage, ListRoundTripsEveryFieldAndKeepsSharedEntriesApart) {
    auto sword = std::make_shared<Item>();
    sword->Name = "Épée";
    sword->Id = 57;
    sword->Des = "tranchante";
    sword->Type = ItemType::weapon;
    sword->Lv = 3;
    sword->AtkFrq = 0.75f;
    sword->EquipFlg = 1;
    sword->MenuType = 3;
    auto potion = std::make_shared<Item>();
    potion->Id = 1;
    potion->Num = 0;
    potion->ShortcutFlg = 2;
    const std::vector<ItemPtr> list{sword, potion};

    // Reading over an empty list means both entries must be created from the text alone, with
    // nothing left over from an earlier value.
    const std::vector<ItemPtr> back =
        fromJsonOver(OrderedJson::parse(toJson(list).dump()), std::vector<ItemPtr>{});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(toJson(*back[0]), toJson(*sword));
    EXPECT_EQ(toJson(*back[1]), toJson(*potion));
    EXPECT_EQ(back[0]->Name, "Épée");
    EXPECT_EQ(back[0]->Type, ItemType::weapon);
    // This compares pointers: the two entries must be separate objects.
    EXPECT_NE(back[0], back[1]);
}

}  // namespace
}  // namespace delve
