#pragma once

#include <concepts>
#include <type_traits>

namespace delve {

// One inventory entry as the legacy item file stores it. Built as itemSaveData{} (all 0) or
// itemSaveData{id, num, lv, eqp, sc}.
struct itemSaveData {
    int itemId = 0;   // the item's Id
    int itemNum = 0;  // its Num
    int itemLv = 0;   // its Lv
    int itemEqp = 0;  // its EquipFlg
    int itemSc = 0;   // its ShortcutFlg

    // Field-by-field equality.
    bool operator==(const itemSaveData&) const = default;
};

// Visits every stored field of an itemSaveData in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, itemSaveData>
void visitFields(Self& r, Visit&& visit) {
    visit("itemId", r.itemId);
    visit("itemNum", r.itemNum);
    visit("itemLv", r.itemLv);
    visit("itemEqp", r.itemEqp);
    visit("itemSc", r.itemSc);
}

}  // namespace delve
