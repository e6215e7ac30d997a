#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "items/ItemType.hpp"
#include "save/records/ItemFields.hpp"

namespace delve {

struct ItemDBData;

// One thing the hero can own: an inventory entry, a store entry, a worn piece, a shortcut
// entry or a craft preview. The inventory, the equipment slots and the shortcut slots share
// the very same object, so a change made through one is seen by all of them.
class Item {
  public:
    // Fields in stored order; the save store writes each under its own name.
    std::string Name;   // display name, in the language current when filled
    int Id = 0;         // item id; 0 is the empty item
    std::string Des;    // description
    std::string Sort;   // inventory sort key
    std::string Image;  // icon sprite name
    std::string Fx1;    // weapon swing kind, or wand effect picture
    std::string Fx2;    // ring ability name, empty for none
    ItemType Type = ItemType::potion;
    int Rare = 0;         // rarity class; below 2 shows in the equipment pickers
    int Lv = 0;           // level; the reward size of an ad item
    int Num = 0;          // count held in this entry, 0..999
    int Price = 0;        // coins for one purchase
    int Hp = 0;           // potion: health restored; equipment: highest found level
    int Exp = 0;          // book kind or wand kind
    int Food = 0;         // stomach filled
    int Lmt = 0;          // level limit, 0 for never levelled
    int Evo = 0;          // id it evolves into past its limit, 0 for none
    float AtkFrq = 0.0f;  // weapon: seconds between swings
    int AtkLow = 0;
    int AtkHigh = 0;
    int DefLow = 0;
    int DefHigh = 0;
    int MenuType = 0;     // 1 usable, 2 equipment, 3 equipment worn
    int Countable = 0;    // 1 when entries of this id stack
    int EquipFlg = 0;     // 0 not worn, 1 weapon, 2 shield, 3..5 accessory slots 0..2
    int ShortcutFlg = 0;  // 0 none, 1..5 shortcut slot
    int ActiveFlg = 0;    // carried from the record; no rule reads it

    // The largest count an entry holds.
    static constexpr int MaxNum = 999;

    // The empty item.
    Item() = default;

    // A real item, not the empty one.
    [[nodiscard]] bool IsSet() const { return Id > 0; }
    [[nodiscard]] bool IsEquiped() const { return EquipFlg > 0; }
    [[nodiscard]] bool IsShortcut() const { return ShortcutFlg > 0; }

    // Fills every field from the record, names in the game's current language.
    void setItem(const ItemDBData& item);
    // Fills every field from the record, names at language index `langIndex`.
    void setItem(const ItemDBData& item, int langIndex);

    // Adds n to the count, kept within 0..999.
    void addNum(int n);
    // Adds n levels up to Lmt; true when the request went past the limit.
    bool addLv(int n);

    [[nodiscard]] const std::string& GetName() const { return Name; }
    // The name followed by " +" and the level, from level 1 up.
    [[nodiscard]] std::string GetNameWithLv() const;

    // Effective values at the current level: base + Lv, or 0 when the base is 0.
    [[nodiscard]] int GetAtkMin() const;
    [[nodiscard]] int GetAtkMax() const;
    [[nodiscard]] int GetDefMin() const;
    [[nodiscard]] int GetDefMax() const;
    // Attack multiplier of the weapon kind named by Fx1 (exact, case-sensitive match).
    [[nodiscard]] float GetWeaponTypeCoef() const;

    // Takes over only Id, Lv, EquipFlg and ShortcutFlg of `other`.
    void Copy(const Item& other);
    // A new item with every field copied.
    [[nodiscard]] std::shared_ptr<Item> Clone() const;
};

// How the inventory, the slots and the panels hold an item: shared, never copied.
using ItemPtr = std::shared_ptr<Item>;

// The stored fields of an Item, in declared order, for the save store.
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, Item>
void visitFields(Self& item, Visit&& visit) {
    visitItemFields(item, visit);
}

}  // namespace delve
