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

// Which kind of piece the selection list offers.
enum class EqpSelMode { Weapon = 0, Shield = 1, Acc = 2 };

// The list a slot of the equipment panel opens: the inventory's weapons, shields or
// rings; the chosen one goes to the action the list was opened with.
class EqpSelPnl : public engine::Component {
  public:
    engine::Ref<engine::Button> closeBtn;
    // The template, the scrolling container and the pool of list buttons, kept for reuse.
    ItemBtnPool itemBtns;

    EqpSelPnl();
    EqpSelPnl(const EqpSelPnl&) = delete;
    EqpSelPnl& operator=(const EqpSelPnl&) = delete;

    // Holds the mode and the action, fills the list and shows the panel.
    void Show(EqpSelMode mode, std::function<void(const ItemPtr&)> callback);
    // Refills the list from ItemMgr::GetEqpSelList for the mode.
    void Redraw();
    // Forgets the action, hides every button and the panel.
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // Wired when first shown: the panel starts hidden.
    void Awake() override;

  private:
    EqpSelMode crntMode = EqpSelMode::Weapon;
    std::function<void(const ItemPtr&)> callback;
};

}  // namespace delve
