#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace delve {

// Visits the stored fields of an inventory entry in declared order as visit(name, field), for
// any type that has the item's public fields under their names. The item class uses this for
// its own visitFields, so the save store writes an item without knowing the class.
template <class ItemLike, class Visit>
void visitItemFields(ItemLike& item, Visit&& visit) {
    visit("Name", item.Name);
    visit("Id", item.Id);
    visit("Des", item.Des);
    visit("Sort", item.Sort);
    visit("Image", item.Image);
    visit("Fx1", item.Fx1);
    visit("Fx2", item.Fx2);
    visit("Type", item.Type);
    visit("Rare", item.Rare);
    visit("Lv", item.Lv);
    visit("Num", item.Num);
    visit("Price", item.Price);
    visit("Hp", item.Hp);
    visit("Exp", item.Exp);
    visit("Food", item.Food);
    visit("Lmt", item.Lmt);
    visit("Evo", item.Evo);
    visit("AtkFrq", item.AtkFrq);
    visit("AtkLow", item.AtkLow);
    visit("AtkHigh", item.AtkHigh);
    visit("DefLow", item.DefLow);
    visit("DefHigh", item.DefHigh);
    visit("MenuType", item.MenuType);
    visit("Countable", item.Countable);
    visit("EquipFlg", item.EquipFlg);
    visit("ShortcutFlg", item.ShortcutFlg);
    visit("ActiveFlg", item.ActiveFlg);
}

}  // namespace delve
