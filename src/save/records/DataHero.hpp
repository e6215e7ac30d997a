#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

namespace delve {

// The hero's saved numbers. Several fields only ride along in the record: the rules keep
// crystals, floors and switches elsewhere, but old saves carry them, so they are kept.
struct DataHero {
    int heroLv = 1;                           // current level, row of the status table
    int heroHp = 10;                          // current health
    int heroCoin = 0;                         // coins held
    int heroExp = 0;                          // total experience
    int heroStomach = 100;                    // current stomach
    int heroStone = 0;                        // carried only; crystals are the game manager's
    int currentFloor = 1;                     // carried only; floors live in DataCommon
    int bestFloor = 1;                        // carried only
    int restartFloor = 1;                     // floor the hero goes back to after death
    bool reviewFlg = false;                   // carried only
    std::optional<std::string> causeOfDeath;  // carried only; absent (null) in a new record
    bool bgmFlg = false;                      // carried only
    bool soundFlg = false;                    // carried only

    // Field-by-field equality.
    bool operator==(const DataHero&) const = default;
};

// Visits every stored field of a DataHero in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, DataHero>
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
