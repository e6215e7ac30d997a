#pragma once

#include <vector>

namespace delve {

// Which enemies live in each ten-floor area; row k serves floors 10k+1 to 10k+10.
struct floorDatabase {
    struct Param {
        int lv = 0;     // area label, not read
        int low = 0;    // lowest normal enemy id
        int high = 0;   // highest normal enemy id, inclusive
        int boss1 = 0;  // boss met with chance 0.7
        int boss2 = 0;  // boss met otherwise
    };
    std::vector<Param> param;
};

// Items that enemies drop, one row per band of 100 enemy levels. Negative ids drop nothing.
struct dropItemDatabase {
    struct Param {
        int floor = 0;  // band label, not read
        int potion1 = 0;
        int potion2 = 0;  // not read
        int food1 = 0;
        int food2 = 0;
        int food3 = 0;
        int wand1 = 0;
        int wand2 = 0;
        int wand3 = 0;
        int dmgbook = 0;
        int arrow = 0;
        int book1 = 0;
        int book2 = 0;
        int mat1 = 0;
        int mat2 = 0;
        int mat3 = 0;
    };
    std::vector<Param> param;
};

// The hero's numbers per level; row L holds level L.
struct statusDatabase {
    struct Param {
        int lv = 0;   // level label, not read
        int exp = 0;  // total experience at which level L is left
        int hp = 0;   // maximum health
        int atk = 0;  // base attack
        int def = 0;  // base defence
    };
    std::vector<Param> param;
};

// The three row tables as the game holds them.
struct RowTables {
    dropItemDatabase dropItemDB;
    floorDatabase floorDB;
    statusDatabase statusDB;
};

}  // namespace delve
