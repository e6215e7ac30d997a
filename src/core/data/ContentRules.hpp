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

// How many item and enemy records the game expects: ids 0..count-1.
inline constexpr int kItemCount = 381;
inline constexpr int kEnemyCount = 421;
// Rows the floor table needs (areas 0..100) and the highest hero level.
inline constexpr int kFloorRows = 101;
inline constexpr int kTopLevel = 1000;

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
