#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace delve {

// How often one cause has killed the hero.
struct DeathCause {
    // An enemy key ("enm12"), "starving" or "gaveUp".
    std::string cause;
    long long count = 0;

    bool operator==(const DeathCause&) const = default;
};

// The statistics of the whole game, saved under "DATA_STATS" beside the game's own keys.
// Every counter saturates instead of wrapping.
struct DataStats {
    // Seconds of real time the game has run.
    double playSeconds = 0.0;
    // Floors gone down by the stairs.
    long long floorsDescended = 0;
    // The deepest floor ever entered.
    int deepestFloor = 1;
    long long deaths = 0;
    // Deaths by cause, in the order the causes first came.
    std::vector<DeathCause> causes;
    long long enemiesDefeated = 0;
    long long bossesDefeated = 0;
    long long coinsEarned = 0;
    long long coinsSpent = 0;
    long long stonesEarned = 0;
    long long stonesSpent = 0;
    // Finds from chests and gifts, crafts that went through, and pieces bought.
    long long itemsFound = 0;
    long long itemsCrafted = 0;
    long long itemsBought = 0;

    bool operator==(const DataStats&) const = default;
};

// Visits every stored field of a DeathCause in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, DeathCause>
void visitFields(Self& r, Visit&& visit) {
    visit("cause", r.cause);
    visit("count", r.count);
}

// Visits every stored field of a DataStats in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, DataStats>
void visitFields(Self& r, Visit&& visit) {
    visit("playSeconds", r.playSeconds);
    visit("floorsDescended", r.floorsDescended);
    visit("deepestFloor", r.deepestFloor);
    visit("deaths", r.deaths);
    visit("causes", r.causes);
    visit("enemiesDefeated", r.enemiesDefeated);
    visit("bossesDefeated", r.bossesDefeated);
    visit("coinsEarned", r.coinsEarned);
    visit("coinsSpent", r.coinsSpent);
    visit("stonesEarned", r.stonesEarned);
    visit("stonesSpent", r.stonesSpent);
    visit("itemsFound", r.itemsFound);
    visit("itemsCrafted", r.itemsCrafted);
    visit("itemsBought", r.itemsBought);
}

}  // namespace delve
