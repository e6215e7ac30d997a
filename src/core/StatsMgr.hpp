#pragma once

#include <string>

#include "core/DataStats.hpp"
#include "core/SingletonComponent.hpp"

namespace delve {

// Counts what happens over the whole game for the statistics page. The managers report to
// it as things happen; it keeps the record saved with the game.
class StatsMgr : public SingletonComponent<StatsMgr> {
  public:
    // The save key of the record, beside the game's own keys.
    static constexpr const char* SaveKey = "DATA_STATS";

    DataStats data;

    // Reads the record from the save store; a game saved before statistics starts from
    // the floor it stands on.
    void load(int crntFloor);

    // The hero went down the stairs to `floor`.
    void floorEntered(int floor);
    // The hero fell to `cause` (empty when nothing is known).
    void died(const std::string& cause);
    void enemyDefeated(bool boss);
    void coinsEarned(long long n);
    void coinsSpent(long long n);
    void stonesEarned(long long n);
    void stonesSpent(long long n);
    void itemFound();
    void itemCrafted();
    void itemsBought(long long n);

    // The cause of the most deaths, the first to get there on a tie; nullptr before any.
    [[nodiscard]] const DeathCause* commonCause() const;

  protected:
    void Update() override;
};

}  // namespace delve
