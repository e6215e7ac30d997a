#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lang/EnumNames.hpp"

namespace delve {

// The special ability a ring can carry; a ring names it by member name in its Fx2 text.
enum class AccType {
    none = -1,
    maxStomach = 0,
    coinToFood = 1,
    savingStomach = 2,
    maxHp = 3,
    coinToHp = 4,
    autoHeal = 5,
    coinToExp = 6,
    bigHero = 7,
    smallHero = 8,
    multiHit = 9,
    multiHitItem = 10,
    dropLvUpOnly = 11,
    manyMoney = 12,
    manyExp = 13,
    manyCrystal = 14,
    dropPotionOnly = 15,
    dropFoodOnly = 16,
    dropDmgItemOnly = 17,
    dropRateZero = 18,
    dropRateUp = 19,
};

// Names of the twenty real abilities (none, at −1, is never written by a ring).
template <>
struct EnumNames<AccType> {
    static constexpr std::array<std::string_view, 20> names{
        "maxStomach",     "coinToFood",   "savingStomach",   "maxHp",        "coinToHp",
        "autoHeal",       "coinToExp",    "bigHero",         "smallHero",    "multiHit",
        "multiHitItem",   "dropLvUpOnly", "manyMoney",       "manyExp",      "manyCrystal",
        "dropPotionOnly", "dropFoodOnly", "dropDmgItemOnly", "dropRateZero", "dropRateUp"};
    static constexpr std::string_view typeName = "AccType";
};

// One row of the hero's ability table: whether some worn ring has it, and the summed level.
struct AccAbility {
    bool isActive = false;
    int Lv = 0;

    // Back to inactive at level 0.
    void Reset() {
        isActive = false;
        Lv = 0;
    }
};

// What the ring in one accessory slot brings. Only ability and abilityLv feed the table;
// the numbers are kept as a record of the ring.
struct AccStatus {
    int weaponAtkMin = 0;
    int weaponAtkMax = 0;
    int weaponAtkLv = 0;
    int shieldDefMin = 0;
    int shieldDefMax = 0;
    int shieldDefLv = 0;
    std::string ability;  // an AccType member name, or empty for none
    int abilityLv = 0;
};

}  // namespace delve
