#pragma once

#include <array>
#include <string_view>

#include "lang/EnumNames.hpp"

namespace delve {

// Category of an item; the item records name it by member name.
enum class ItemType {
    potion = 0,
    food = 1,
    book = 2,
    wand = 3,
    arrow = 4,
    weapon = 5,
    shield = 6,
    ring = 7,
    coin = 8,
    stone = 9,
    ad = 10,
    review = 11,
    tweet = 12,
};

template <>
struct EnumNames<ItemType> {
    static constexpr std::array<std::string_view, 13> names{
        "potion", "food", "book",  "wand", "arrow",  "weapon", "shield",
        "ring",   "coin", "stone", "ad",   "review", "tweet"};
    static constexpr std::string_view typeName = "ItemType";
};

// What came of using an item; the inventory spends a piece only on Success.
enum class ItemResult {
    Success = 0,
    NoStock = 1,
    PotionFailed = 2,
    FoodFailed = 3,
    WeaponBookFailed = 4,
    ShieldBookFailed = 5,
    AdFailed = 6,
};

}  // namespace delve
