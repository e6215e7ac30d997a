#pragma once

#include <string>

#include "items/ItemType.hpp"

namespace delve {

// A companion record with the attribute fields of an item and whether its id names a
// record of the data set. Nothing else in the game depends on it.
class ItemAttr {
  public:
    int Id = 0;
    std::string Name;
    std::string Des;
    std::string Sort;
    std::string Image;
    std::string Fx1;
    std::string Fx2;
    ItemType Type = ItemType::potion;
    int Rare = 0;
    int Lv = 0;
    int Num = 0;
    int Price = 0;
    int Hp = 0;
    int Exp = 0;
    int Food = 0;
    int Lmt = 0;
    int Evo = 0;
    float AtkFrq = 0.0f;
    int AtkLow = 0;
    int AtkHigh = 0;
    int DefLow = 0;
    int DefHigh = 0;
    int MenuType = 0;
    int Countable = 0;
    int EquipFlg = 0;
    int ShortcutFlg = 0;
    int ActiveFlg = 0;
    bool isSet = false;

    // Same as restoreAttr.
    void setAttr() { restoreAttr(); }
    // Marks the record as set when the data set has "item" + Id; copies no field.
    void restoreAttr();
    // A field-by-field copy.
    [[nodiscard]] ItemAttr Clone() const { return *this; }
};

}  // namespace delve
