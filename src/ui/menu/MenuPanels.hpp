#pragma once

#include <functional>
#include <string>

#include "items/Item.hpp"

namespace engine {
class GameObject;
}

// What the menu manager asks of the panels that hang off it. Each panel of the footer
// menu, each action panel and each panel with a slot chooser implements the one that
// fits and is handed to MenuMgr by the scene builder; until then MenuMgr's reference
// stays empty and every call through it does nothing.
namespace delve {

// A page of the footer menu: the inventory, the store, the forge or the settings.
class IMenuPage {
  public:
    virtual ~IMenuPage() = default;

    // The page is showing.
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A panel holding a slot chooser: the shortcut bar's and the equipment panel's.
class ISlotChooser {
  public:
    virtual ~ISlotChooser() = default;

    // The chooser object, shown and hidden as a whole; nullptr when there is none.
    [[nodiscard]] virtual engine::GameObject* RegisterPnl() const = 0;
};

// The shortcut bar as the inventory's redraws reach it.
class IShortcutBar : public ISlotChooser {
  public:
    // Every slot button redraws from ItemMgr::GetShortcutItem.
    virtual void UpdateScBtns() = 0;
    // The button of slot `slot` (1..5) shows `item`.
    virtual void SetScBtn(int slot, const ItemPtr& item) = 0;
    // The button of slot `slot` (1..5) shows empty.
    virtual void InitScBtn(int slot) = 0;
};

// Whether the equipment action panel offers to put the piece on or to take it off.
enum class EqpMode { Equip = 0, Remove = 1 };

// The action panel of a piece of equipment.
class IEqpActionPage {
  public:
    virtual ~IEqpActionPage() = default;

    virtual void Show(const std::string& des, EqpMode mode) = 0;
};

// The action panel of a store entry.
class IStoreActionPage {
  public:
    virtual ~IStoreActionPage() = default;

    // `withTen`: the buy-ten button can be tapped.
    virtual void Show(const std::string& des, bool withTen) = 0;
};

// What the forge's selection list offers.
enum class CraftMode { Base = 0, Mat = 1 };

// The forge's selection list.
class ICraftSelPage {
  public:
    virtual ~ICraftSelPage() = default;

    // Opens the list of `mode`; the chosen entry goes to `callback`.
    virtual void Show(CraftMode mode, std::function<void(const ItemPtr&)> callback) = 0;
};

}  // namespace delve
