#pragma once

#include <array>
#include <string>
#include <vector>

namespace delve {

// One item kind of the keyed data set ("item" + index). Field names are the stored names.
struct ItemDBData {
    std::string key;  // "item" + index, unique in the whole data set
    int index = 0;    // the item id that the game keeps
    int rare = 0;     // rarity class; below 2 shows in the equipment pickers
    int lv = 0;       // level of a new item; the reward size of an ad item
    int num = 0;      // count of a new item; the pack size in the store
    int price = 0;    // store price in coins
    int hp = 0;       // potion: health restored; equipment: highest level when found
    int exp = 0;      // book kind (1 attack, 2 defence, else damage) or wand kind
    int food = 0;     // stomach filled
    int lvuplmt = 0;  // level limit for forging and crafting (0: never levelled)
    int evoto = 0;    // item it evolves into past its limit, 0 for none
    int atkl = 0;
    int atkh = 0;
    int defl = 0;
    int defh = 0;
    int menu = 0;       // 1 usable, 2 equipment, other values: shown only
    int countable = 0;  // 1 when pieces stack
    int eqflg = 0;
    int scflg = 0;
    int actv = 0;
    float atkf = 0.0f;  // seconds between swings of a weapon
    std::string tag;
    std::string cat;
    std::string sort;               // inventory sort key
    std::string img;                // icon sprite name
    std::string fx1;                // weapon swing kind, or wand effect picture
    std::string fx2;                // ring ability (an AccType member name) or empty
    std::string type;               // ItemType member name
    std::vector<std::string> name;  // one entry per language
    std::vector<std::string> des;   // one entry per language

    friend bool operator==(const ItemDBData&, const ItemDBData&) = default;
};

// Positions of EnemyDBData::stats.
enum EnemyStat {
    kStatLv,
    kStatHp,
    kStatExp,
    kStatCoin,
    kStatPow,
    kStatAtk,
    kStatDef,
    kStatDropItem
};
// Positions of EnemyDBData::rate.
enum EnemyRate { kRateAtkFrq, kRateDrop };

// One enemy kind of the keyed data set ("enm" + index).
struct EnemyDBData {
    std::string key;  // "enm" + index
    int index = 0;
    std::string tag;
    std::string image;              // animation set that draws it
    std::array<int, 8> stats{};     // Lv, Hp, Exp, Coin, Pow, Atk, Def, dropItem
    std::array<float, 2> rate{};    // AtkFrq, Drop
    std::vector<std::string> name;  // one entry per language

    friend bool operator==(const EnemyDBData&, const EnemyDBData&) = default;
};

// One localised text of the keyed data set, keyed by its text id.
struct LangDBData {
    std::string key;
    std::vector<std::string> lang;  // ja, en, zhcn, zhtw, ko

    friend bool operator==(const LangDBData&, const LangDBData&) = default;
};

}  // namespace delve
