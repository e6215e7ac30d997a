#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace delve {

// The languages of every name, description and text list, in list order.
inline constexpr std::array<std::string_view, 5> kLanguageNames = {"ja", "en", "zhcn", "zhtw",
                                                                   "ko"};
// Position of English in those lists: the source the translations are compared with.
inline constexpr std::size_t kEnglish = 1;

// Member names of ItemType, at their numbers.
inline constexpr std::array<std::string_view, 13> kItemTypeNames = {
    "potion", "food", "book",  "wand", "arrow",  "weapon", "shield",
    "ring",   "coin", "stone", "ad",   "review", "tweet"};

// Member names of AccType at their numbers 0..19 ("none", -1, is never written in content).
inline constexpr std::array<std::string_view, 20> kAccTypeNames = {
    "maxStomach",     "coinToFood",   "savingStomach",   "maxHp",        "coinToHp",
    "autoHeal",       "coinToExp",    "bigHero",         "smallHero",    "multiHit",
    "multiHitItem",   "dropLvUpOnly", "manyMoney",       "manyExp",      "manyCrystal",
    "dropPotionOnly", "dropFoodOnly", "dropDmgItemOnly", "dropRateZero", "dropRateUp"};

// The swing kinds a weapon's fx1 may name (SwordFxType without "none").
inline constexpr std::array<std::string_view, 3> kSwingKinds = {"sword", "wsword", "jsword"};

// How many item and enemy records the game expects: ids 0..count-1.
inline constexpr int kItemCount = 381;
inline constexpr int kEnemyCount = 421;
// Rows the floor table needs (areas 0..100) and the highest hero level.
inline constexpr int kFloorRows = 101;
inline constexpr int kTopLevel = 1000;

// The store's stock by store level 1..10, in display order.
inline const std::array<std::vector<int>, 10>& StoreLists() {
    static const std::array<std::vector<int>, 10> lists = {{
        {1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 40, 50, 70, 80, 90, 290, 200, 230, 270},
        {1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 41, 51, 70, 80, 90, 291, 201, 231, 271},
        {2, 3, 20, 110, 140, 170, 210, 250, 260, 30, 42, 52, 70, 80, 90, 292, 202, 232, 272},
        {3, 4, 20, 33, 43, 53, 73, 83, 93, 293, 203, 233, 273},
        {4, 5, 21, 33, 44, 54, 73, 83, 93, 294, 204, 234, 274},
        {5, 6, 21, 33, 45, 55, 73, 83, 93, 295, 205, 235, 275},
        {6, 7, 21, 36, 46, 56, 76, 86, 96, 296, 206, 236, 276},
        {7, 8, 22, 36, 47, 57, 76, 86, 96, 297, 207, 237, 277},
        {7, 8, 22, 36, 48, 58, 76, 86, 96, 298, 208, 238, 278},
        {7, 8, 22, 36, 49, 59, 76, 86, 96, 299, 209, 239, 279},
    }};
    return lists;
}

// Id of the special ring that carries the ability with AccType number i.
inline constexpr int kFirstSpecialRing = 310;
// Crafting materials the debug tools hand out: a weapon, a shield and a ring.
inline constexpr int kWeaponMaterial = 200;
inline constexpr int kShieldMaterial = 230;
inline constexpr int kRingMaterial = 270;
// Items that floor events, the chicken and the debug tools name.
inline constexpr std::array<int, 6> kRareItems = {360, 361, 362, 363, 364, 370};
// The wand effect picture that thunder wands may name to skip the random flip.
inline constexpr std::string_view kThunderFx3 = "wandThunderFx3";

// Picture families item icons and enemy animations are named from ("<family>_<n>").
inline constexpr std::array<std::string_view, 18> kItemImageFamilies = {
    "potion", "food", "sword", "wsword", "jsword", "shield", "ring",     "book", "wand",
    "arrow",  "egg",  "gem",   "ad",     "review", "tweet",  "material", "key",  "misc"};
inline constexpr std::array<std::string_view, 23> kEnemyImageFamilies = {
    "slime",  "bat",   "rat",   "snake",  "spider",  "goblin", "skeleton", "ghost",
    "zombie", "orc",   "wolf",  "golem",  "mage",    "knight", "lizard",   "eye",
    "plant",  "mimic", "demon", "dragon", "chicken", "angel",  "king"};

}  // namespace delve
