/*
 * Pulls loaded save values back into range in place and returns one note for each value it had to
 * change, so an empty list means nothing was touched. Each of the three functions makes its own
 * note list and a Clamp that writes to it, then passes the fields through one by one. Ordinary
 * numbers move to the nearest bound, while slot codes fall back to 0. The current and legacy
 * formats share the limits in save_bounds, so a limit changed there applies to both.
 */
#include "core/SaveBounds.hpp"

#include <algorithm>
#include <limits>

#include "core/GameMgr.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {
namespace {

using namespace save_bounds;

// Clamps one value and notes the change as "<where> <field> <old> is outside <lo>..<hi>; now
// <new>".
class Clamp {
  public:
    // Keeps a reference, not a copy: the list must outlive this object, which is why callers
    // declare `notes` first.
    explicit Clamp(std::vector<std::string>& notes) : notes_(notes) {}

    void operator()(const std::string& where, const char* field, int& value, int lo, int hi) {
        // std::clamp requires lo <= hi, so callers must pass ordered bounds. A stack of 1500 with
        // 0..999 becomes 999, and a count of -4 becomes 0.
        const int fixed = std::clamp(value, lo, hi);
        if (fixed == value) return;
        // Written before the assignment below, because the note needs the old value.
        notes_.push_back(where + " " + field + " " + std::to_string(value) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; now " +
                         std::to_string(fixed));
        value = fixed;
    }
    // A slot code outside its range means no slot at all.
    void slot(const std::string& where, const char* field, int& value, int hi) {
        // The nearest bound would be wrong here: code 7 clamped to 5 would put the item in a real
        // slot it never held.
        if (value >= 0 && value <= hi) return;
        notes_.push_back(where + " " + field + " " + std::to_string(value) +
                         " is not a slot; now 0");
        value = 0;
    }

  private:
    std::vector<std::string>& notes_;
};

}  // namespace

std::vector<std::string> ClampStoredGame(StoredGame& game, int topLevel) {
    std::vector<std::string> notes;
    Clamp clamp(notes);
    for (std::size_t i = 0; i < game.items.size(); ++i) {
        Item* item = game.items[i].get();
        // An empty entry is skipped but still counts in `i`, so the index in a note is the
        // position in the list.
        if (item == nullptr) continue;
        const std::string where = "ITEM_LIST[" + std::to_string(i) + "]";
        clamp(where, "Num", item->Num, 0, kMaxCount);
        // With the largest int as the top, only a negative level can change.
        clamp(where, "Lv", item->Lv, 0, std::numeric_limits<int>::max());
        clamp.slot(where, "EquipFlg", item->EquipFlg, kMaxEquipFlg);
        clamp.slot(where, "ShortcutFlg", item->ShortcutFlg, kMaxShortcutFlg);
    }
    clamp("DATA_STONE", "value", game.stone, 0, GameMgr::MAXStone);
    DataHero& hero = game.hero;
    // A `topLevel` of 0 or less would put the upper bound below the lower one; std::max turns that
    // into the valid range 1..1.
    clamp("DATA_HERO", "heroLv", hero.heroLv, 1, std::max(1, topLevel));
    clamp("DATA_HERO", "heroHp", hero.heroHp, 0, kMaxCounter);
    clamp("DATA_HERO", "heroCoin", hero.heroCoin, 0, GameMgr::MAXMoney);
    clamp("DATA_HERO", "heroExp", hero.heroExp, 0, HeroMgr::MAXExp);
    clamp("DATA_HERO", "heroStomach", hero.heroStomach, 0, kMaxCounter);
    clamp("DATA_HERO", "restartFloor", hero.restartFloor, 1, kMaxBestFloor);
    clamp("DATA_COMMON", "crntFloor", game.common.crntFloor, 1, kMaxFloor);
    clamp("DATA_COMMON", "bestFloor", game.common.bestFloor, 1, kMaxBestFloor);
    return notes;
}

std::vector<std::string> ClampLegacyItems(std::vector<itemSaveData>& items) {
    std::vector<std::string> notes;
    Clamp clamp(notes);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where = "itemSaveData[" + std::to_string(i) + "]";
        clamp(where, "itemNum", items[i].itemNum, 0, kMaxCount);
        clamp(where, "itemLv", items[i].itemLv, 0, std::numeric_limits<int>::max());
        clamp.slot(where, "itemEqp", items[i].itemEqp, kMaxEquipFlg);
        clamp.slot(where, "itemSc", items[i].itemSc, kMaxShortcutFlg);
    }
    return notes;
}

// A restart floor below 1 is kept here, unlike in ClampStoredGame: for -3 the lower bound is
// itself -3, so nothing changes and no note appears, while 1500 still becomes 1001.
std::vector<std::string> ClampLegacyOther(otherSaveData& record) {
    std::vector<std::string> notes;
    Clamp clamp(notes);
    const std::string where = "otherSaveData";
    clamp(where, "heroHp", record.heroHp, 0, kMaxCounter);
    clamp(where, "heroCoin", record.heroCoin, 0, GameMgr::MAXMoney);
    clamp(where, "heroExp", record.heroExp, 0, HeroMgr::MAXExp);
    clamp(where, "heroStomach", record.heroStomach, 0, kMaxCounter);
    clamp(where, "heroStone", record.heroStone, 0, GameMgr::MAXStone);
    clamp(where, "currentFloor", record.currentFloor, 1, kMaxFloor);
    clamp(where, "bestFloor", record.bestFloor, 1, kMaxBestFloor);
    // A restart floor below 2 reads as 1 by the rules themselves; only the top is new.
    clamp(where, "restartFloor", record.restartFloor, std::min(record.restartFloor, 1),
          kMaxBestFloor);
    return notes;
}

}  // namespace delve
