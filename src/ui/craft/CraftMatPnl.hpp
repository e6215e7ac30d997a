#pragma once

#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
}

namespace delve {

class CraftPnl;

// The forge's selection list: the bases that can still grow, or the materials that fit
// the chosen base, computed afresh each time it opens; the chosen one goes to the callback.
class CraftMatPnl : public engine::Component, public ICraftSelPage {
  public:
    engine::Ref<engine::Button> closeBtn;
    // The template, the scrolling container and the pool of list buttons.
    ItemBtnPool itemBtns;
    // The forge page whose base the material list is for.
    engine::Ref<CraftPnl> craftPnl;

    CraftMatPnl();
    CraftMatPnl(const CraftMatPnl&) = delete;
    CraftMatPnl& operator=(const CraftMatPnl&) = delete;

    // Remembers the mode and the callback, fills the list and shows the panel.
    void Show(CraftMode mode, std::function<void(const ItemPtr&)> callback) override;
    // Refills the list for the current mode.
    void Redraw();
    // Forgets the callback, hides every button and the panel.
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // Wired when first shown: the panel starts hidden.
    void Awake() override;

  private:
    CraftMode crntMode = CraftMode::Base;
    std::function<void(const ItemPtr&)> callback;
};

}  // namespace delve
