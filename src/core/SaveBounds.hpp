#pragma once

#include <string>
#include <vector>

#include "save/StoredGame.hpp"
#include "save/records/itemSaveData.hpp"
#include "save/records/otherSaveData.hpp"

namespace delve {

// The bounds the rules keep saved values in. A file edited by hand or damaged in a way that
// still parses can hold anything; these bring it back before the game runs on it.
namespace save_bounds {

// Highest current floor: deeper than any run goes, low enough that a step down never wraps.
inline constexpr int kMaxFloor = 999999999;
// Best and restart floors: 1001 stands for beyond floor 1000.
inline constexpr int kMaxBestFloor = 1001;
// An item stack, and any saved count.
inline constexpr int kMaxCount = 999;
// Health, stomach and other running counters.
inline constexpr int kMaxCounter = 999999999;
// Worn-slot codes (1 weapon, 2 shield, 3..5 rings) and shortcut slots (1..5).
inline constexpr int kMaxEquipFlg = 5;
inline constexpr int kMaxShortcutFlg = 5;

}  // namespace save_bounds

// Brings every value of `game` into the rules' bounds, `topLevel` being the highest hero
// level; one line for each value changed, naming the key, field, old value and new value.
std::vector<std::string> ClampStoredGame(StoredGame& game, int topLevel);
// The same for the legacy inventory records.
std::vector<std::string> ClampLegacyItems(std::vector<itemSaveData>& items);
// The same for the legacy hero and game-state record.
std::vector<std::string> ClampLegacyOther(otherSaveData& record);

}  // namespace delve
