#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace delve {

// The hero and game state as the legacy "other" file stores it. Built as otherSaveData{}
// (numbers 0, switches off, empty cause of death) or with all thirteen values in order.
struct otherSaveData {
    int heroLv = 0;            // the hero's level; written, never read back
    int heroHp = 0;            // the hero's health
    int heroCoin = 0;          // the hero's coins
    int heroExp = 0;           // the hero's experience
    int heroStomach = 0;       // the hero's stomach
    int heroStone = 0;         // the crystal count
    int currentFloor = 0;      // the current floor, written clamped to 0..999
    int bestFloor = 0;         // the best floor
    int restartFloor = 0;      // the restart floor
    bool reviewFlg = false;    // whether the review page was opened
    std::string causeOfDeath;  // always written as "none"; never read back
    bool bgmFlg = false;       // music on
    bool soundFlg = false;     // sound effects on

    // Field-by-field equality.
    bool operator==(const otherSaveData&) const = default;
};

// Visits every stored field of an otherSaveData in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, otherSaveData>
void visitFields(Self& r, Visit&& visit) {
    visit("heroLv", r.heroLv);
    visit("heroHp", r.heroHp);
    visit("heroCoin", r.heroCoin);
    visit("heroExp", r.heroExp);
    visit("heroStomach", r.heroStomach);
    visit("heroStone", r.heroStone);
    visit("currentFloor", r.currentFloor);
    visit("bestFloor", r.bestFloor);
    visit("restartFloor", r.restartFloor);
    visit("reviewFlg", r.reviewFlg);
    visit("causeOfDeath", r.causeOfDeath);
    visit("bgmFlg", r.bgmFlg);
    visit("soundFlg", r.soundFlg);
}

}  // namespace delve
