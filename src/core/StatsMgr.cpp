/*
 * Keeps the running totals of the statistics record in memory. Reports from play go through Add,
 * which ignores amounts of 0 or less and stops at the top of the range. load replaces the whole
 * record when a save manager exists, so it has to come before the first report or those counts are
 * lost.
 */
#include "core/StatsMgr.hpp"

#include <algorithm>
#include <limits>

#include "save/SaveMgrValues.hpp"

namespace delve {

namespace {

void Add(long long& counter, long long n) {
    if (n <= 0) return;
    // Compares before adding, since signed overflow is undefined. With n = 5 and a counter 3 below
    // the maximum, the result is the maximum.
    counter = counter > std::numeric_limits<long long>::max() - n
                  ? std::numeric_limits<long long>::max()
                  : counter + n;
}

}  // namespace

void StatsMgr::load(int crntFloor) {
    if (SaveMgr* save = SaveMgr::Inst()) data = save->loadData(SaveKey, DataStats{});
    // Runs even without a save manager, so the deepest floor is never below the floor the game
    // stands on.
    data.deepestFloor = std::max(data.deepestFloor, crntFloor);
}

void StatsMgr::Update() {
    data.playSeconds += static_cast<double>(time().unscaledDeltaTime);
}

void StatsMgr::floorEntered(int floor) {
    Add(data.floorsDescended, 1);
    data.deepestFloor = std::max(data.deepestFloor, floor);
}

void StatsMgr::died(const std::string& cause) {
    Add(data.deaths, 1);
    // A death of unknown cause is still in the total, so `deaths` can exceed the sum of the cause
    // counts.
    if (cause.empty()) return;
    auto it = std::ranges::find(data.causes, cause, &DeathCause::cause);
    if (it == data.causes.end()) {
        data.causes.push_back({cause, 1});
    } else {
        Add(it->count, 1);
    }
}

void StatsMgr::enemyDefeated(bool boss) {
    Add(data.enemiesDefeated, 1);
    if (boss) Add(data.bossesDefeated, 1);
}

void StatsMgr::coinsEarned(long long n) {
    Add(data.coinsEarned, n);
}
void StatsMgr::coinsSpent(long long n) {
    Add(data.coinsSpent, n);
}
void StatsMgr::stonesEarned(long long n) {
    Add(data.stonesEarned, n);
}
void StatsMgr::stonesSpent(long long n) {
    Add(data.stonesSpent, n);
}
void StatsMgr::itemFound() {
    Add(data.itemsFound, 1);
}
void StatsMgr::itemCrafted() {
    Add(data.itemsCrafted, 1);
}
void StatsMgr::itemsBought(long long n) {
    Add(data.itemsBought, n);
}

// The result points into `data.causes`; a new cause added by died, or another load, can leave it
// dangling, so use it at once.
const DeathCause* StatsMgr::commonCause() const {
    const DeathCause* best = nullptr;
    for (const DeathCause& c : data.causes) {
        // The strict comparison keeps the earlier entry on a tie: counts 3, 5, 5 give the second.
        if (best == nullptr || c.count > best->count) best = &c;
    }
    return best;
}

}  // namespace delve
