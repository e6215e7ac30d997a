#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/Item.hpp"
#include "save/DamagedSave.hpp"
#include "save/SaveBackups.hpp"
#include "save/records/DataCommon.hpp"
#include "save/records/DataHero.hpp"

namespace delve {

// The values that make up one save of the game, written and read together.
struct StoredGame {
    std::vector<ItemPtr> items;  // "ITEM_LIST"
    int stone = 0;               // "DATA_STONE"
    DataHero hero;               // "DATA_HERO"
    DataCommon common;           // "DATA_COMMON"
};

// Where a loaded game came from.
enum class GameSource {
    live,     // the live save, whole
    backup,   // the newest whole backup, because the live save was damaged or incomplete
    partial,  // the readable part of a save that has no whole copy anywhere
    none,     // nothing at all: a new game, unless the legacy files hold one
};

// The outcome of loading the game from the save store.
struct GameLoad {
    GameSource source = GameSource::none;
    StoredGame game;                    // what was read, defaults where nothing was
    std::optional<SaveBackup> backup;   // the backup the game came from
    std::vector<DamagedSave> setAside;  // damaged files of the live save, moved aside
};

}  // namespace delve
