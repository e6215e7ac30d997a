#pragma once

#include <concepts>
#include <type_traits>

namespace delve {

// The game-state record: where the run stands and whether music and sound are on.
struct DataCommon {
    int crntFloor = 0;      // current floor, 1 being the first basement floor
    int bestFloor = 0;      // deepest floor reached; 1001 stands for beyond floor 1000
    bool bgmFlg = false;    // music on
    bool soundFlg = false;  // sound effects on

    // Field-by-field equality.
    bool operator==(const DataCommon&) const = default;
};

// Visits every stored field of a DataCommon in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, DataCommon>
void visitFields(Self& r, Visit&& visit) {
    visit("crntFloor", r.crntFloor);
    visit("bestFloor", r.bestFloor);
    visit("bgmFlg", r.bgmFlg);
    visit("soundFlg", r.soundFlg);
}

}  // namespace delve
