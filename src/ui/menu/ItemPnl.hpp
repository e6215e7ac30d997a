#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class ScrollRect;
}

namespace delve {

// The inventory page: one list button per inventory entry, sorted when the page opens.
// A tapped piece of equipment opens its equipment action panel, a usable item the item
// action panel.
class ItemPnl : public engine::Component, public IMenuPage {
  public:
    // The template, the scrolling container and the pool of list buttons.
    ItemBtnPool itemBtns;
    // The scroll view of the list, back at the top whenever the page opens.
    engine::Ref<engine::ScrollRect> scroll;

    ItemPnl();
    ItemPnl(const ItemPnl&) = delete;
    ItemPnl& operator=(const ItemPnl&) = delete;

    [[nodiscard]] bool IsActive() const override;
    // Sorts the inventory (dropping emptied entries), fills the list and shows the page.
    void Show() override;
    // Hides every button, then the page; nothing when already hidden.
    void Hide() override;
    // Refills the list from the inventory in its current order.
    void Redraw();
    // Shows one button per entry of `list`, creating buttons as needed.
    void SetItemList(const std::vector<ItemPtr>& list);
    // A new list button at the end of the pool, its tap wired.
    ItemBtn& CreateBtn();
};

}  // namespace delve
