#pragma once

#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "ui/menu/ItemBtn.hpp"

namespace engine {
class Button;
}

namespace delve {

// The choice list an empty shortcut slot opens: the usable inventory entries; the chosen
// one goes to the callback the list was opened with.
class ShortcutSelPnl : public engine::Component {
  public:
    engine::Ref<engine::Button> closeBtn;
    // The template, the scrolling container and the pool of list buttons.
    ItemBtnPool itemBtns;

    ShortcutSelPnl();
    ShortcutSelPnl(const ShortcutSelPnl&) = delete;
    ShortcutSelPnl& operator=(const ShortcutSelPnl&) = delete;

    // Holds `callback`, fills the list and shows the panel.
    void Show(std::function<void(const ItemPtr&)> callback);
    // Refills the list from ItemMgr::GetShortcutSelList.
    void Redraw();
    // Forgets the callback, hides every button and the panel.
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // Wired when first shown: the panel starts hidden.
    void Awake() override;

  private:
    std::function<void(const ItemPtr&)> callback;
};

}  // namespace delve
