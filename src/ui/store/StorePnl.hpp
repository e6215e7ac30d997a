#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/ItemPanels.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace delve {

// The store page: one list button per stock entry with its price; a tapped entry opens
// the store action panel.
class StorePnl : public engine::Component, public IMenuPage, public IStorePanel {
  public:
    // The template, the scrolling container and the pool of list buttons.
    ItemBtnPool itemBtns;
    // The scroll view of the list, back at the top whenever the page opens.
    engine::Ref<engine::ScrollRect> scroll;
    // The store level at the title's right end.
    engine::Ref<engine::Text> storeLvText;

    StorePnl();
    StorePnl(const StorePnl&) = delete;
    StorePnl& operator=(const StorePnl&) = delete;

    [[nodiscard]] bool IsActive() const override;
    // Fills the list from the current stock and shows the page.
    void Show() override;
    // Hides every button, then the page; nothing when already hidden.
    void Hide() override;
    // Refills the list from the current stock.
    void Redraw();
    // Shows one button per stock entry, each with its price line.
    void SetItemList(const std::vector<ItemPtr>& list);
    // The level label shows `text`.
    void SetStoreTotalText(const std::string& text) override;
};

}  // namespace delve
