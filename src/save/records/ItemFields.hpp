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

// The stored form of one inventory entry, field for field as an item keeps it, for code that
// needs the saved values without the live item (tools, reports, migrations).
struct ItemFields {
    std::string Name;     // display name in the language it was filled in
    int Id = 0;           // item id; 0 is the empty item
    std::string Des;      // description
    std::string Sort;     // sort key of the inventory
    std::string Image;    // icon sprite name
    std::string Fx1;      // weapon swing effect or wand effect
    std::string Fx2;      // ring ability name
    int Type = 0;         // the ItemType member's value
    int Rare = 0;         // rarity class
    int Lv = 0;           // level
    int Num = 0;          // count in this entry
    int Price = 0;        // store price
    int Hp = 0;           // health restored, or highest level of a found piece
    int Exp = 0;          // which book or which magic
    int Food = 0;         // stomach filled
    int Lmt = 0;          // level limit
    int Evo = 0;          // id this item evolves into
    float AtkFrq = 0.0f;  // seconds between swings
    int AtkLow = 0;       // base lower attack
    int AtkHigh = 0;      // base upper attack
    int DefLow = 0;       // base lower defence
    int DefHigh = 0;      // base upper defence
    int MenuType = 0;     // 1 usable, 2 equipment, 3 worn
    int Countable = 0;    // 1 when entries stack
    int EquipFlg = 0;     // slot where it is worn, 0 none
    int ShortcutFlg = 0;  // shortcut slot, 0 none
    int ActiveFlg = 0;    // copied from the record, unused by the rules

    // Field-by-field equality.
    bool operator==(const ItemFields&) const = default;
};

// Visits every stored field of an ItemFields in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, ItemFields>
void visitFields(Self& r, Visit&& visit) {
    visitItemFields(r, visit);
}

}  // namespace delve
